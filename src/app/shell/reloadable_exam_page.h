#pragma once

#include <QDateTime>

#include "core/date_range.h"

// A page that lists exams by period (the overview and the exam management pages). The shell's F5
// calls reloadExamsAroundToday(), which loads examReloadPeriod(now) through the page's
// ExamManagementCubit, shows that period and clears the page's filters.
class ReloadableExamPage {
public:
    virtual ~ReloadableExamPage() = default;

    virtual void reloadExamsAroundToday() = 0;
};

// From 30 calendar days before the moment to 30 after it, keeping its time of day.
struct ExamReloadPeriod {
    static constexpr int daysEachWay = 30;

    QDateTime start;
    QDateTime end;

    [[nodiscard]] static ExamReloadPeriod around(const QDateTime& now)
    {
        return {now.addDays(-daysEachWay), now.addDays(daysEachWay)};
    }
    bool operator==(const ExamReloadPeriod&) const = default;
};
