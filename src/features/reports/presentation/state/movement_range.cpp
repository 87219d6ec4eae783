/*
 * Decides the range notice and whether the movement report may be generated, and gives a hall's
 * occupied share with its colour role.
 */
#include "features/reports/presentation/state/movement_range.h"

using namespace Qt::StringLiterals;

namespace movement_range {

std::optional<RangeNotice> noticeOf(const std::optional<QDate>& from, const std::optional<QDate>& to)
{
    if (!from || !to || *to < *from)
        return std::nullopt;
    // Calendar days, so a clock change never shortens the range.
    const qint64 days = from->daysTo(*to);
    // The notice counts days inclusively: the 1st to the 31st is a difference of 30 and reads 31
    // days. A difference of up to 31 stays informative; anything above it warns.
    if (days <= largestQuietSpan)
        return RangeNotice{u"النطاق الزمني: %1 يوم"_s.arg(days + 1), false};
    return RangeNotice{u"تحذير: النطاق الزمني %1 يوم (الحد الأقصى 31 يوم)"_s.arg(days + 1), true};
}

bool canGenerate(const std::optional<QDate>& from, const std::optional<QDate>& to)
{
    // Allows at most a difference of 30, so a 32-day range shows a plain notice yet cannot be
    // generated.
    return from && to && *from <= *to && from->daysTo(*to) <= largestGeneratedSpan;
}

double occupancyShare(const MovementHall& hall)
{
    // A capacity of zero or less gives 0 instead of being divided by.
    return hall.capacity >= 1 ? double(hall.occupiedSeats) / hall.capacity * 100.0 : 0.0;
}

QString shareRole(double share)
{
    if (share > 75)
        return u"danger"_s;
    if (share > 40)
        return u"warning"_s;
    return u"success"_s;
}

} // namespace movement_range
