#include "features/reports/data/student_movement_builder.h"

#include <algorithm>

#include <QHash>
#include <QSet>

#include "core/exam_day.h"
#include "features/reports/data/usage_statistics.h"

namespace {

// Groups in the order of their first member.
template <class Key, class Member> class FirstSeenGroups {
public:
    void add(const Key& key, Member member)
    {
        auto found = m_index.constFind(key);
        if (found == m_index.constEnd()) {
            found = m_index.insert(key, m_groups.size());
            m_groups.push_back({key, {}});
        }
        m_groups[found.value()].second.push_back(std::move(member));
    }
    [[nodiscard]] const std::vector<std::pair<Key, std::vector<Member>>>& groups() const { return m_groups; }

private:
    QHash<Key, size_t> m_index;
    std::vector<std::pair<Key, std::vector<Member>>> m_groups;
};

struct Lookups {
    QHash<QString, const LocalHall*> halls;
    const QHash<QString, QString>* collegeNames;
    AllocationsByExam allocations;
};

using SeatedExam = std::pair<const LocalExam*, const LocalSeatAllocation*>;

QString orUnknown(const QString& text, const QString& unknown)
{
    return text.isEmpty() ? unknown : text;
}

MovementHall movementHallOf(const QString& hallId, const std::vector<SeatedExam>& seated, const Lookups& lookups)
{
    const LocalHall* stored = lookups.halls.value(hallId);
    MovementHall hall{hallId,
                      stored ? orUnknown(stored->name, unknownHallName) : unknownHallName,
                      stored ? int(stored->totalSeats) : 0,
                      {},
                      0};
    for (const auto& [exam, allocation] : seated) {
        hall.exams.push_back({exam->id, lookups.collegeNames->value(exam->collegeId, notSpecifiedText),
                              orUnknown(exam->subjectName, notSpecifiedText), int(exam->studentCount),
                              int(allocation->startSeat), int(allocation->endSeat), exam->endTime,
                              SeatPattern::fromStored(allocation->pattern)});
        hall.occupiedSeats += hall.exams.back().seats();
    }
    return hall;
}

MovementPeriod periodOf(const std::vector<const LocalExam*>& exams, const Lookups& lookups)
{
    MovementPeriod period{exams.front()->startTime, exams.front()->endTime, {}, 0};
    FirstSeenGroups<QString, SeatedExam> byHall;
    for (const LocalExam* exam : exams)
        for (const LocalSeatAllocation* allocation : lookups.allocations.of(exam->id))
            byHall.add(allocation->hallId, {exam, allocation});
    for (const auto& [hallId, seated] : byHall.groups()) {
        period.halls.push_back(movementHallOf(hallId, seated, lookups));
        period.totalStudents += period.halls.back().occupiedSeats;
    }
    std::ranges::stable_sort(period.halls, {}, &MovementHall::hallName);
    return period;
}

// The distinct exams and halls seated in the periods.
struct SeatedIds {
    QSet<QString> exams;
    QSet<QString> halls;

    void add(const std::vector<MovementPeriod>& periods)
    {
        for (const MovementPeriod& period : periods)
            for (const MovementHall& hall : period.halls) {
                halls.insert(hall.hallId);
                for (const MovementExam& exam : hall.exams)
                    exams.insert(exam.examId);
            }
    }
};

MovementDay dayOf(const QDate& date, const std::vector<const LocalExam*>& exams, const Lookups& lookups)
{
    MovementDay day{date, {}, {}};
    FirstSeenGroups<QString, const LocalExam*> byStart;
    for (const LocalExam* exam : exams)
        byStart.add(exam->startTime, exam);
    for (const auto& group : byStart.groups())
        day.periods.push_back(periodOf(group.second, lookups));
    std::ranges::stable_sort(day.periods, {}, &MovementPeriod::startTime);

    SeatedIds seated;
    seated.add(day.periods);
    day.summary.totalExams = int(seated.exams.size());
    day.summary.hallsCount = int(seated.halls.size());
    day.summary.periodsCount = int(day.periods.size());
    for (const MovementPeriod& period : day.periods)
        day.summary.totalStudents += period.totalStudents;
    return day;
}

} // namespace

StudentMovementReport buildStudentMovementReport(const ReportSourceRows& rows)
{
    Lookups lookups{{}, &rows.collegeNames, AllocationsByExam(rows.allocations)};
    for (const LocalHall& hall : rows.halls)
        lookups.halls.insert(hall.id, &hall);

    FirstSeenGroups<QDate, const LocalExam*> byDay;
    for (const LocalExam& exam : rows.exams)
        byDay.add(examDayOf(exam.examDate), &exam);

    StudentMovementReport report;
    SeatedIds seated;
    for (const auto& [date, exams] : byDay.groups()) {
        report.days.push_back(dayOf(date, exams, lookups));
        const MovementDay& day = report.days.back();
        seated.add(day.periods);
        report.summary.totalExams += day.summary.totalExams;
        report.summary.totalStudents += day.summary.totalStudents;
        report.summary.periodsCount += day.summary.periodsCount;
    }
    report.summary.daysCount = int(report.days.size());
    report.summary.hallsCount = int(seated.halls.size());
    return report;
}
