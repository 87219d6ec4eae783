/*
 * Passes touched table names on to listeners, skipping empty sets so no signal fires for a change
 * that touched nothing.
 */
#include "database/table_change_hub.h"

void TableChangeHub::announce(const QSet<QString>& tables)
{
    if (!tables.isEmpty())
        emit tablesChanged(tables);
}

QSet<QString> allTableNames()
{
    return {QStringLiteral("colleges"),      QStringLiteral("courses"),         QStringLiteral("exam_types"),
            QStringLiteral("profiles"),      QStringLiteral("exams"),           QStringLiteral("halls"),
            QStringLiteral("hall_sections"), QStringLiteral("seat_allocations")};
}
