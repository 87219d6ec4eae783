#include "features/exams/domain/schedule_exam_request.h"

#include <stdexcept>

QDateTime bookingDayFromText(const QString& text)
{
    const QDate day = QDate::fromString(text.section(u'T', 0, 0), Qt::ISODate);
    if (!day.isValid())
        throw std::invalid_argument("Invalid date format: " + text.toStdString());
    // Not 00:00: on a day whose clock jumps over midnight that moment does not exist.
    return day.startOfDay();
}
