/*
 * Turns the rows read for the table reports into each report's items. Hall utilization pairs each
 * matched exam's seat ranges with their halls, and hall analytics joins each hall with its seat
 * figures. Both college reports share one tally that merges colleges by display name. Seats are
 * counted by the stored pattern over each range, and each call builds its id lookups once as
 * hashes.
 */
#include "features/reports/data/usage_statistics.h"

#include <QHash>

#include "core/seating/seat_pattern.h"

namespace {

// Running totals for one college name, summed from every CollegeExams row that maps to that name.
struct CollegeTally {
    QString name;
    int exams = 0;
    int students = 0;
};

// A range's seats are counted by its stored pattern, so the same start and end can give different
// figures under different patterns.
int seatsOf(const LocalSeatAllocation& allocation)
{
    return patternSeatCount(SeatPattern::fromStored(allocation.pattern), int(allocation.startSeat),
                            int(allocation.endSeat));
}

// Percentage of the seats the hall offered across its exams. For example, 120 students over 3
// exams in a 50-seat hall gives 120 × 100 ÷ 150 = 80. No exams or no seats gives 0 rather than
// dividing by zero.
double averageUtilization(const LocalHall& hall, int exams, int students)
{
    if (exams < 1 || hall.totalSeats < 1)
        return 0.0;
    return double(students) * 100.0 / (double(exams) * double(hall.totalSeats));
}

// The pointers point into rows.halls, so the map is usable only while those rows live unchanged.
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
        // Every college id missing from the names falls under notSpecifiedText, so all such
        // colleges merge into one group.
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
            // An allocation whose hall id matches no hall is dropped, not reported under another
            // name.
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
    QHash<QString, const HallSeatFigures*> seatsByHall;
    seatsByHall.reserve(qsizetype(rows.seatsByHall.size()));
    for (const HallSeatFigures& seats : rows.seatsByHall)
        seatsByHall.insert(seats.hallId, &seats);
    std::vector<HallAnalyticsItem> items;
    items.reserve(rows.halls.size());
    for (const LocalHall& hall : rows.halls) {
        // A hall absent from the figures gets zero exams, zero students and zero utilization. If
        // two figures share a hall id, the later insert wins.
        const HallSeatFigures* seats = seatsByHall.value(hall.id);
        const int exams = seats ? int(seats->exams) : 0;
        const int students = seats ? int(seats->seats) : 0;
        items.push_back({hall.name, exams, students, averageUtilization(hall, exams, students)});
    }
    return items;
}

std::vector<CollegeDistributionItem> collegeDistributionOf(const ReportSourceRows& rows)
{
    const std::vector<CollegeTally> colleges = collegeTallies(rows);
    const int totalExams = examCountOf(colleges);
    std::vector<CollegeDistributionItem> items;
    for (const CollegeTally& college : colleges) {
        // Share of the summed exams: tallies of 3 and 1 exams give 0.75 and 0.25. With no exams
        // every share is 0.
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
