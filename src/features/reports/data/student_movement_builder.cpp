#include "features/reports/data/student_movement_builder.h"

#include <algorithm>
#include <numeric>

#include <QHash>

#include "features/reports/data/usage_statistics.h"

namespace {

// Groups in the order of their first member. A member mostly joins the group of the member before
// it, so that group is tried first; the groups are few (a month's days, a day's periods, a
// period's halls), so the others are searched in turn.
template <class Key, class Member> class FirstSeenGroups {
public:
    using Group = std::pair<Key, std::vector<Member>>;

    void add(const Key& key, Member member) { groupOf(key).push_back(std::move(member)); }
    [[nodiscard]] const std::vector<Group>& groups() const { return m_groups; }

private:
    std::vector<Member>& groupOf(const Key& key)
    {
        if (m_last >= m_groups.size() || m_groups[m_last].first != key) {
            const auto found = std::ranges::find(m_groups, key, &Group::first);
            m_last = size_t(found - m_groups.begin());
            if (found == m_groups.end())
                m_groups.push_back({key, {}});
        }
        return m_groups[m_last].second;
    }

    std::vector<Group> m_groups;
    size_t m_last = 0;
};

QString orUnknown(const QString& text, const QString& unknown)
{
    return text.isEmpty() ? unknown : text;
}

// What a hall of the report shows of a hall the ranges name, and the place of its name among
// those halls' names (equal names share it), so that a period's halls are ordered by name without
// comparing their names again.
struct ShownHall {
    QString name;
    int capacity = 0;
    size_t nameRank = 0;
};

std::vector<ShownHall> shownHallsOf(const std::vector<MovementSourceHall>& halls)
{
    std::vector<ShownHall> shown;
    shown.reserve(halls.size());
    for (const MovementSourceHall& hall : halls)
        shown.push_back(
            {hall.stored ? orUnknown(hall.name, unknownHallName) : unknownHallName, hall.stored ? hall.totalSeats : 0});
    std::vector<size_t> byName(shown.size());
    std::iota(byName.begin(), byName.end(), size_t(0));
    std::ranges::sort(byName, {}, [&](size_t hall) -> const QString& { return shown[hall].name; });
    for (size_t place = 1; place < byName.size(); ++place) {
        const bool sameName = shown[byName[place]].name == shown[byName[place - 1]].name;
        shown[byName[place]].nameRank = shown[byName[place - 1]].nameRank + (sameName ? 0 : 1);
    }
    return shown;
}

struct Lookups {
    std::vector<ShownHall> halls;
    const MovementSourceRows& rows;
};

using SeatedExam = std::pair<const MovementSourceExam*, const MovementSourceRange*>;

MovementHall movementHallOf(size_t number, const std::vector<SeatedExam>& seated, const Lookups& lookups)
{
    const ShownHall& shown = lookups.halls[number];
    MovementHall hall{lookups.rows.halls[number].id, shown.name, shown.capacity, {}, 0};
    hall.exams.reserve(seated.size());
    for (const auto& [exam, range] : seated) {
        hall.exams.push_back({exam->id, lookups.rows.collegeNames.value(exam->collegeId, notSpecifiedText),
                              orUnknown(exam->subjectName, notSpecifiedText), exam->studentCount, range->startSeat,
                              range->endSeat, exam->endTime, range->pattern});
        hall.occupiedSeats += hall.exams.back().seats();
    }
    return hall;
}

MovementPeriod periodOf(const std::vector<const MovementSourceExam*>& exams, const Lookups& lookups)
{
    MovementPeriod period{exams.front()->startTime, exams.front()->endTime, {}, 0};
    FirstSeenGroups<size_t, SeatedExam> byHall;
    for (const MovementSourceExam* exam : exams)
        for (const MovementSourceRange& range : exam->ranges)
            byHall.add(range.hall, {exam, &range});
    // By name, halls of one name in the order of their first range.
    std::vector<const FirstSeenGroups<size_t, SeatedExam>::Group*> byName;
    byName.reserve(byHall.groups().size());
    for (const auto& group : byHall.groups())
        byName.push_back(&group);
    std::ranges::stable_sort(byName, {}, [&](const auto* group) { return lookups.halls[group->first].nameRank; });
    period.halls.reserve(byName.size());
    for (const auto* group : byName) {
        period.halls.push_back(movementHallOf(group->first, group->second, lookups));
        period.totalStudents += period.halls.back().occupiedSeats;
    }
    return period;
}

// The distinct halls seated in the exams, by their numbers.
class SeatedHalls {
public:
    explicit SeatedHalls(size_t halls) : m_seated(halls, false) {}
    void add(const std::vector<const MovementSourceExam*>& exams)
    {
        for (const MovementSourceExam* exam : exams)
            for (const MovementSourceRange& range : exam->ranges)
                if (!m_seated[range.hall]) {
                    m_seated[range.hall] = true;
                    ++m_count;
                }
    }
    [[nodiscard]] int count() const { return m_count; }

private:
    std::vector<bool> m_seated;
    int m_count = 0;
};

// The exams with a seat range; each exam is read once, so each counts once.
int seatedExamCount(const std::vector<const MovementSourceExam*>& exams)
{
    return int(std::ranges::count_if(exams, [](const MovementSourceExam* exam) { return !exam->ranges.empty(); }));
}

MovementDay dayOf(const QDate& date, const std::vector<const MovementSourceExam*>& exams, const Lookups& lookups)
{
    MovementDay day{date, {}, {}};
    FirstSeenGroups<QString, const MovementSourceExam*> byStart;
    for (const MovementSourceExam* exam : exams)
        byStart.add(exam->startTime, exam);
    for (const auto& group : byStart.groups())
        day.periods.push_back(periodOf(group.second, lookups));
    std::ranges::stable_sort(day.periods, {}, &MovementPeriod::startTime);

    SeatedHalls halls(lookups.halls.size());
    halls.add(exams);
    day.summary.totalExams = seatedExamCount(exams);
    day.summary.hallsCount = halls.count();
    day.summary.periodsCount = int(day.periods.size());
    for (const MovementPeriod& period : day.periods)
        day.summary.totalStudents += period.totalStudents;
    return day;
}

} // namespace

StudentMovementReport buildStudentMovementReport(const MovementSourceRows& rows)
{
    const Lookups lookups{shownHallsOf(rows.halls), rows};
    FirstSeenGroups<QDate, const MovementSourceExam*> byDay;
    for (const MovementSourceExam& exam : rows.exams)
        byDay.add(exam.day, &exam);

    StudentMovementReport report;
    SeatedHalls halls(rows.halls.size());
    for (const auto& [date, exams] : byDay.groups()) {
        report.days.push_back(dayOf(date, exams, lookups));
        halls.add(exams);
        const MovementDay& day = report.days.back();
        report.summary.totalExams += day.summary.totalExams;
        report.summary.totalStudents += day.summary.totalStudents;
        report.summary.periodsCount += day.summary.periodsCount;
    }
    report.summary.daysCount = int(report.days.size());
    report.summary.hallsCount = halls.count();
    return report;
}
