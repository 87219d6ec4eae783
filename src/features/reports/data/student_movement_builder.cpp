#include "features/reports/data/student_movement_builder.h"

#include <algorithm>

#include <QHash>
#include <QSet>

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

using SeatedExam = std::pair<const MovementSourceExam*, const MovementSourceRange*>;

QString orUnknown(const QString& text, const QString& unknown)
{
    return text.isEmpty() ? unknown : text;
}

MovementHall movementHallOf(const QString& hallId, const std::vector<SeatedExam>& seated,
                            const MovementSourceRows& rows)
{
    const auto stored = rows.halls.constFind(hallId);
    const bool known = stored != rows.halls.constEnd();
    MovementHall hall{hallId,
                      known ? orUnknown(stored->name, unknownHallName) : unknownHallName,
                      known ? stored->totalSeats : 0,
                      {},
                      0};
    hall.exams.reserve(seated.size());
    for (const auto& [exam, range] : seated) {
        hall.exams.push_back({exam->id, rows.collegeNames.value(exam->collegeId, notSpecifiedText),
                              orUnknown(exam->subjectName, notSpecifiedText), exam->studentCount, range->startSeat,
                              range->endSeat, exam->endTime, range->pattern});
        hall.occupiedSeats += hall.exams.back().seats();
    }
    return hall;
}

MovementPeriod periodOf(const std::vector<const MovementSourceExam*>& exams, const MovementSourceRows& rows)
{
    MovementPeriod period{exams.front()->startTime, exams.front()->endTime, {}, 0};
    FirstSeenGroups<QString, SeatedExam> byHall;
    for (const MovementSourceExam* exam : exams)
        for (const MovementSourceRange& range : exam->ranges)
            byHall.add(range.hallId, {exam, &range});
    for (const auto& [hallId, seated] : byHall.groups()) {
        period.halls.push_back(movementHallOf(hallId, seated, rows));
        period.totalStudents += period.halls.back().occupiedSeats;
    }
    std::ranges::stable_sort(period.halls, {}, &MovementHall::hallName);
    return period;
}

// The distinct halls seated in the exams.
void addSeatedHalls(const std::vector<const MovementSourceExam*>& exams, QSet<QString>& halls)
{
    for (const MovementSourceExam* exam : exams)
        for (const MovementSourceRange& range : exam->ranges)
            halls.insert(range.hallId);
}

// The exams with a seat range; each exam is read once, so each counts once.
int seatedExamCount(const std::vector<const MovementSourceExam*>& exams)
{
    return int(std::ranges::count_if(exams, [](const MovementSourceExam* exam) { return !exam->ranges.empty(); }));
}

MovementDay dayOf(const QDate& date, const std::vector<const MovementSourceExam*>& exams,
                  const MovementSourceRows& rows)
{
    MovementDay day{date, {}, {}};
    FirstSeenGroups<QString, const MovementSourceExam*> byStart;
    for (const MovementSourceExam* exam : exams)
        byStart.add(exam->startTime, exam);
    for (const auto& group : byStart.groups())
        day.periods.push_back(periodOf(group.second, rows));
    std::ranges::stable_sort(day.periods, {}, &MovementPeriod::startTime);

    QSet<QString> halls;
    addSeatedHalls(exams, halls);
    day.summary.totalExams = seatedExamCount(exams);
    day.summary.hallsCount = int(halls.size());
    day.summary.periodsCount = int(day.periods.size());
    for (const MovementPeriod& period : day.periods)
        day.summary.totalStudents += period.totalStudents;
    return day;
}

} // namespace

StudentMovementReport buildStudentMovementReport(const MovementSourceRows& rows)
{
    FirstSeenGroups<QDate, const MovementSourceExam*> byDay;
    for (const MovementSourceExam& exam : rows.exams)
        byDay.add(exam.day, &exam);

    StudentMovementReport report;
    QSet<QString> halls;
    for (const auto& [date, exams] : byDay.groups()) {
        report.days.push_back(dayOf(date, exams, rows));
        addSeatedHalls(exams, halls);
        const MovementDay& day = report.days.back();
        report.summary.totalExams += day.summary.totalExams;
        report.summary.totalStudents += day.summary.totalStudents;
        report.summary.periodsCount += day.summary.periodsCount;
    }
    report.summary.daysCount = int(report.days.size());
    report.summary.hallsCount = int(halls.size());
    return report;
}
