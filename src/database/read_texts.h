#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUtf8StringView>

#include "database/sqlite_connection.h"

// The texts of one read by their stored bytes: the rows of a list repeat a few texts (a college,
// a level, a time of day, a hall), and turning UTF-8 into a QString costs a decode and an
// allocation. Each distinct text is converted at its first sight and shared by every later row, so
// a list holds one copy of it. Keep one for a read (or a few reads that belong together), not for
// the program's life.
class ReadTexts {
public:
    // The text of the bytes; a null view (a NULL column) gives a null QString.
    [[nodiscard]] QString of(QUtf8StringView bytes);
    // The text of a column of the statement's current row.
    [[nodiscard]] QString of(const SqliteStatement& row, int column) { return of(row.utf8(column)); }

private:
    QHash<QByteArray, QString> m_texts;
};
