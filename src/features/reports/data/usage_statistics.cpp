#include "features/reports/data/usage_statistics.h"

#include <QHash>
#include <QSet>

#include "core/seating/seat_pattern.h"

namespace {

struct HallTally {
    const LocalHall* hall;
    QSet<QString> exams;
    int students = 0;
};

struct CollegeTally {
    QString name;
    int exams = 0;
    int students = 0;
};

int seatsOf(const LocalSeatAllocation& allocation)
{
    return patternSeatCount(SeatPattern::fromStored(allocation.pattern), int(allocation.startSeat),
                            int(allocation.endSeat));
}

double averageUtilization(const HallTally& tally)
{
    const qsizetype exams = tally.exams.size();
    if (exams < 1 || tally.hall->totalSeats < 1)
        return 0.0;
    return double(tally.students) * 100.0 / (double(exams) * double(tally.hall->totalSeats));
}

QHash<QString, const LocalHall*> hallsById(const ReportSourceRows& rows)
{
    QHash<QString, const LocalHall*> halls;
    halls.reserve(qsizetype(rows.halls.size()));
    for (const LocalHall& hall : rows.halls)
        halls.insert(hall.id, &hall);
    return halls;
}

// Colleges that share a name fall into one group, in the order of each name's first exam.
std::vector<CollegeTally> collegeTallies(const ReportSourceRows& rows)
{
    std::vector<CollegeTally> colleges;
    QHash<QString, size_t> index;
    for (const CollegeExams& exams : rows.examsByCollege) {
        const QString name = rows.collegeNames.value(exams.collegeId, notSpecifiedText);
        auto group = index.constFind(name);
        if (group == index.constEnd()) {
            group = index.insert(name, colleges.size());
            colleges.push_back({name, 0, 0});
        }
        CollegeTally& college = colleges[group.value()];
        college.exams += int(exams.exams);
        college.students += int(exams.students);
    }
    return colleges;
}

int examCountOf(const std::vector<CollegeTally>& colleges)
{
    int exams = 0;
    for (const CollegeTally& college : colleges)
        exams += college.exams;
    return exams;
}

} // namespace

std::vector<HallUtilizationItem> hallUtilizationOf(const ReportSourceRows& rows)
{
    const QHash<QString, const LocalHall*> halls = hallsById(rows);
    const AllocationsByExam allocations(rows.allocations);
    std::vector<HallUtilizationItem> items;
    for (const LocalExam& exam : rows.exams) {
        const QString collegeName = rows.collegeNames.value(exam.collegeId, notSpecifiedText);
        for (const LocalSeatAllocation* allocation : allocations.of(exam.id)) {
            const LocalHall* hall = halls.value(allocation->hallId);
            if (!hall)
                continue;
            items.push_back(
                {hall->id, hall->name, int(hall->totalSeats), seatsOf(*allocation), exam.subjectName, collegeName});
        }
    }
    return items;
}

std::vector<HallAnalyticsItem> hallAnalyticsOf(const ReportSourceRows& rows)
{
    std::vector<HallTally> halls;
    halls.reserve(rows.halls.size());
    QHash<QString, size_t> index;
    for (const LocalHall& hall : rows.halls) {
        index.insert(hall.id, halls.size());
        halls.push_back({&hall, {}, 0});
    }
    for (const LocalSeatAllocation& allocation : rows.allocations) {
        const auto found = index.constFind(allocation.hallId);
        if (found == index.constEnd())
            continue;
        HallTally& tally = halls[found.value()];
        tally.exams.insert(allocation.examId);
        tally.students += seatsOf(allocation);
    }
    std::vector<HallAnalyticsItem> items;
    items.reserve(halls.size());
    for (const HallTally& tally : halls)
        items.push_back({tally.hall->name, int(tally.exams.size()), tally.students, averageUtilization(tally)});
    return items;
}

std::vector<CollegeDistributionItem> collegeDistributionOf(const ReportSourceRows& rows)
{
    const std::vector<CollegeTally> colleges = collegeTallies(rows);
    const int totalExams = examCountOf(colleges);
    std::vector<CollegeDistributionItem> items;
    for (const CollegeTally& college : colleges) {
        const double share = totalExams > 0 ? double(college.exams) / totalExams : 0.0;
        items.push_back({college.name, college.exams, college.students, share});
    }
    return items;
}

std::vector<EExamStatItem> eExamStatsOf(const ReportSourceRows& rows)
{
    std::vector<EExamStatItem> items;
    for (const CollegeTally& college : collegeTallies(rows))
        items.push_back({college.name, college.exams, college.students});
    return items;
}
