#include "features/reports/data/usage_statistics.h"

#include <QHash>
#include <QSet>

namespace {

struct HallTally {
    const ReportHallRow* hall;
    QSet<QString> exams;
    int students = 0;
};

struct CollegeTally {
    QString name;
    int exams = 0;
    int students = 0;
};

QString collegeNameOf(const ReportSourceRows& rows, const ReportExamRow& exam)
{
    return rows.collegeNames.value(exam.collegeId, notSpecifiedText);
}

double averageUtilization(const HallTally& tally)
{
    const qsizetype exams = tally.exams.size();
    if (exams < 1 || tally.hall->totalSeats < 1)
        return 0.0;
    return double(tally.students) * 100.0 / (double(exams) * tally.hall->totalSeats);
}

} // namespace

UsageStatistics UsageStatistics::of(const ReportSourceRows& rows)
{
    UsageStatistics statistics;
    statistics.totalExams = int(rows.exams.size());

    std::vector<HallTally> halls;
    halls.reserve(rows.halls.size());
    QHash<QString, size_t> hallIndex;
    for (const ReportHallRow& hall : rows.halls) {
        hallIndex.insert(hall.id, halls.size());
        halls.push_back({&hall, {}, 0});
    }

    std::vector<CollegeTally> colleges;
    QHash<QString, size_t> collegeIndex;
    for (const ReportExamRow& exam : rows.exams) {
        const QString collegeName = collegeNameOf(rows, exam);
        for (const ReportAllocationRow& allocation : exam.seatAllocations) {
            const auto found = hallIndex.constFind(allocation.hallId);
            if (found == hallIndex.constEnd())
                continue;
            HallTally& tally = halls[found.value()];
            const int seats = patternSeatCount(allocation.pattern, allocation.startSeat, allocation.endSeat);
            statistics.hallUtilization.push_back(
                {tally.hall->id, tally.hall->name, tally.hall->totalSeats, seats, exam.subjectName, collegeName});
            tally.exams.insert(exam.id);
            tally.students += seats;
        }
        // Colleges that share a name fall into one group.
        auto group = collegeIndex.constFind(collegeName);
        if (group == collegeIndex.constEnd()) {
            group = collegeIndex.insert(collegeName, colleges.size());
            colleges.push_back({collegeName, 0, 0});
        }
        CollegeTally& college = colleges[group.value()];
        ++college.exams;
        college.students += exam.studentCount;
    }

    for (const HallTally& tally : halls)
        statistics.hallAnalytics.push_back(
            {tally.hall->name, int(tally.exams.size()), tally.students, averageUtilization(tally)});
    for (const CollegeTally& college : colleges) {
        const double share = statistics.totalExams > 0 ? double(college.exams) / statistics.totalExams : 0.0;
        statistics.collegeDistribution.push_back({college.name, college.exams, college.students, share});
        statistics.eExamStats.push_back({college.name, college.exams, college.students});
    }
    return statistics;
}
