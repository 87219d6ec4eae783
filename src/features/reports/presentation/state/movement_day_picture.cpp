/*
 * Turns a movement day into the texts of its painted view. For each period, in report order, it
 * writes a title with the raw start and end times, the student total and the hall count, plus one
 * tile per hall. A tile's share and colour role come from movement_range.
 */
#include "features/reports/presentation/state/movement_day_picture.h"

#include "features/reports/presentation/state/movement_range.h"

using namespace Qt::StringLiterals;

namespace {

MovementHallTile tileOf(const MovementHall& hall)
{
    const double share = movement_range::occupancyShare(hall);
    // The share is written with one decimal, so 45 of 60 seats gives "75.0". A share of exactly 75
    // is still a warning, because the danger threshold is strict.
    return {hall.hallName, QString::number(share, 'f', 1) + u"% إشغال"_s, movement_range::shareRole(share),
            u"السعة: %1 | المشغول: %2"_s.arg(hall.capacity).arg(hall.occupiedSeats),
            u"عدد الامتحانات: "_s + QString::number(hall.examCount())};
}

} // namespace

std::vector<MovementPeriodPicture> movementDayPicture(const MovementDay& day)
{
    std::vector<MovementPeriodPicture> periods;
    periods.reserve(day.periods.size());
    for (const MovementPeriod& period : day.periods) {
        MovementPeriodPicture picture{u"الفترة: "_s + period.startTime + u" - "_s + period.endTime,
                                      u"إجمالي الطلاب: %1"_s.arg(period.totalStudents),
                                      u"عدد القاعات: %1"_s.arg(period.halls.size()),
                                      {}};
        picture.tiles.reserve(period.halls.size());
        for (const MovementHall& hall : period.halls)
            picture.tiles.push_back(tileOf(hall));
        periods.push_back(std::move(picture));
    }
    return periods;
}
