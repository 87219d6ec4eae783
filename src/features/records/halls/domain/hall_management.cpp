/*
 * Text forms of a hall and the utilization formula.
 */
#include "features/records/halls/domain/hall_management.h"

using namespace Qt::StringLiterals;

QString HallManagement::utilizationText() const
{
    // One decimal place, so 1.25 gives "125.0%".
    return QString::number(utilizationRate * 100.0, 'f', 1) + u'%';
}

QString HallManagement::toString() const
{
    return u"HallManagement(id: "_s + id + u", name: "_s + name + u", seats: "_s + QString::number(totalSeats) +
           u", utilization: "_s + utilizationText() + u')';
}

double utilizationRateOf(int activeExamsCount, int totalSeats)
{
    // Zero seats returns 0.0 instead of dividing. For example, 30 ranges over 120 seats gives
    // 0.25.
    return totalSeats == 0 ? 0.0 : double(activeExamsCount) / double(totalSeats);
}
