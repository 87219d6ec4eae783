#include <functional>

#include <gtest/gtest.h>

#include "core/elided_text.h"
#include "core/exceptions.h"
#include "features/reports/data/reports_data_source.h"
#include "features/reports/domain/reports_repository.h"
#include "features/reports/reports_test_database.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

// Every figure of the four table reports over one read of every table.
struct UsageStatistics {
    int totalExams = 0;
    std::vector<HallUtilizationItem> hallUtilization;
    std::vector<HallAnalyticsItem> hallAnalytics;
    std::vector<CollegeDistributionItem> collegeDistribution;
    std::vector<EExamStatItem> eExamStats;
};

// Every table any report reads.
constexpr ReportReads everyRead{
    .exams = true, .examsByCollege = true, .allocations = true, .seatsByHall = true, .halls = true, .colleges = true};

UsageStatistics statisticsOf(ReportsTestDatabase& database, const UsageStatisticsFilter& filter)
{
    const ReportSourceRows rows = database.get<ReportsDataSource>()->getUsageStatistics(filter, everyRead);
    return {int(rows.exams.size()), hallUtilizationOf(rows), hallAnalyticsOf(rows), collegeDistributionOf(rows),
            eExamStatsOf(rows)};
}

TEST(ReportStatistics, countsEveryFigureOfThePeriodByHand)
{
    SmallCentre centre;
    const UsageStatistics statistics = statisticsOf(centre, {.startDate = day1, .endDate = day1.addDays(3)});

    EXPECT_EQ(statistics.totalExams, 5);
    // The gone hall's range is left out; odd and even ranges count every other seat.
    const std::vector<HallUtilizationItem> utilization{
        {u"h2"_s, u"قاعة ب"_s, 100, 10, u"رياضيات"_s, u"الهندسة"_s},
        {u"h1"_s, u"قاعة أ"_s, 50, 50, u"رياضيات"_s, u"الهندسة"_s},
        {u"h2"_s, u"قاعة ب"_s, 100, 40, u"تشريح"_s, u"الطب"_s},
        {u"h1"_s, u"قاعة أ"_s, 50, 22, u"فيزياء"_s, u"الهندسة"_s},
        {u"h2"_s, u"قاعة ب"_s, 100, 10, u"كيمياء"_s, u"الهندسة"_s},
        {u"h2"_s, u"قاعة ب"_s, 100, 10, u"كيمياء"_s, u"الهندسة"_s},
    };
    EXPECT_EQ(statistics.hallUtilization, utilization);
    // h1: 72 seats over 2 exams of 50 seats; h2: 70 over 3 distinct exams of 100 (e4's two
    // ranges are one exam).
    ASSERT_EQ(statistics.hallAnalytics.size(), 3u);
    EXPECT_EQ(statistics.hallAnalytics[0], (HallAnalyticsItem{u"قاعة أ"_s, 2, 72, 72.0}));
    EXPECT_EQ(statistics.hallAnalytics[1].totalExams, 3);
    EXPECT_EQ(statistics.hallAnalytics[1].totalStudents, 70);
    EXPECT_NEAR(statistics.hallAnalytics[1].avgUtilization, 70.0 / 3.0, 1e-9);
    EXPECT_EQ(statistics.hallAnalytics[2], (HallAnalyticsItem{u"قاعة ج"_s, 0, 0, 0.0}));
    // Two colleges named alike are one group; a gone college counts as "غير محدد".
    const std::vector<CollegeDistributionItem> distribution{
        {u"الهندسة"_s, 3, 125, 0.6}, {u"الطب"_s, 1, 40, 0.2}, {u"غير محدد"_s, 1, 10, 0.2}};
    EXPECT_EQ(statistics.collegeDistribution, distribution);
    const std::vector<EExamStatItem> eExams{{u"الهندسة"_s, 3, 125}, {u"الطب"_s, 1, 40}, {u"غير محدد"_s, 1, 10}};
    EXPECT_EQ(statistics.eExamStats, eExams);
}

TEST(ReportStatistics, filtersByDaysAndColleges)
{
    SmallCentre centre;
    struct Case {
        const char* name;
        UsageStatisticsFilter filter;
        int exams;
        int engineeringExams;
    };
    const Case cases[] = {
        {"no filter: every exam", {}, 5, 3},
        {"one day, the exam stored off its midnight included", {.startDate = day1, .endDate = day1}, 3, 2},
        {"the second day alone", {.startDate = day1.addDays(1), .endDate = day1.addDays(1)}, 1, 1},
        {"a day without exams", {.startDate = day1.addDays(3), .endDate = day1.addDays(3)}, 0, 0},
        {"from a day on", {.startDate = day1.addDays(1)}, 2, 1},
        {"up to a day", {.endDate = day1}, 3, 2},
        {"one college", {.collegeId = u"c1"_s}, 2, 2},
        {"a list of colleges", {.collegeIds = QStringList{u"c2"_s, u"c3"_s}, .collegeId = u"c1"_s}, 2, 1},
        {"an empty list leaves the one college", {.collegeIds = QStringList{}, .collegeId = u"c2"_s}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UsageStatistics statistics = statisticsOf(centre, c.filter);
        EXPECT_EQ(statistics.totalExams, c.exams);
        int engineering = 0;
        for (const CollegeDistributionItem& item : statistics.collegeDistribution)
            engineering += item.collegeName == u"الهندسة"_s ? item.examCount : 0;
        EXPECT_EQ(engineering, c.engineeringExams);
        // Every hall is listed whatever the filter.
        EXPECT_EQ(statistics.hallAnalytics.size(), 3u);
    }
}

// A report names a college as far as a cell shows it, marked where it goes on, so neither its page
// nor its print holds a name of millions of characters once an exam.
TEST(ReportStatistics, aCollegeIsNamedAsFarAsACellShowsIt)
{
    ReportsTestDatabase centre;
    centre.addCollege(u"c1"_s, QString(5'000'000, u'م'));
    centre.addHall(u"h1"_s, u"قاعة أ"_s, 50);
    centre.addExam(u"e1"_s, day1, u"09:00"_s, u"11:00"_s, u"c1"_s, u"رياضيات"_s, 20);
    centre.addSeats(u"e1"_s, u"h1"_s, 1, 20);
    const QString shown = QString(shownCellLength, u'م') + u"…"_s;

    const UsageStatistics statistics = statisticsOf(centre, {});
    ASSERT_EQ(statistics.collegeDistribution.size(), 1u);
    EXPECT_EQ(statistics.collegeDistribution.front().collegeName, shown);
    ASSERT_EQ(statistics.hallUtilization.size(), 1u);
    EXPECT_EQ(statistics.hallUtilization.front().collegeName, shown);
}

TEST(ReportStatistics, anEmptyCentreListsEveryHallWithZeros)
{
    ReportsTestDatabase database;
    database.addHall(u"h1"_s, u"قاعة أ"_s, 50);
    const UsageStatistics statistics = statisticsOf(database, {});
    EXPECT_EQ(statistics.totalExams, 0);
    EXPECT_TRUE(statistics.hallUtilization.empty());
    EXPECT_TRUE(statistics.collegeDistribution.empty());
    EXPECT_TRUE(statistics.eExamStats.empty());
    EXPECT_EQ(statistics.hallAnalytics, (std::vector<HallAnalyticsItem>{{u"قاعة أ"_s, 0, 0, 0.0}}));
}

TEST(ReportStatistics, theRepositoryHandsEachReportItsPart)
{
    SmallCentre centre;
    const auto repository = centre.get<ReportsRepository>();
    const auto daily = repository->getDailyHallUtilization(day1, u"c2"_s);
    ASSERT_TRUE(daily.has_value());
    EXPECT_EQ(*daily, (std::vector<HallUtilizationItem>{{u"h2"_s, u"قاعة ب"_s, 100, 40, u"تشريح"_s, u"الطب"_s}}));
    const auto emptyDay = repository->getDailyHallUtilization(day1.addDays(3), std::nullopt);
    ASSERT_TRUE(emptyDay.has_value());
    EXPECT_TRUE(emptyDay->empty());
    const auto analytics = repository->getHallAnalytics(day1.addDays(1), day1.addDays(1), std::nullopt);
    ASSERT_TRUE(analytics.has_value());
    EXPECT_EQ((*analytics)[1], (HallAnalyticsItem{u"قاعة ب"_s, 1, 20, 20.0}));
    const auto eExams = repository->getEExamStats(std::nullopt, std::nullopt, QStringList{u"c2"_s});
    ASSERT_TRUE(eExams.has_value());
    EXPECT_EQ(*eExams, (std::vector<EExamStatItem>{{u"الطب"_s, 1, 40}}));
}

// The college reports count each college id's exams apart and then group the ids by name: a group
// keeps the place of its earliest exam in storage, whatever order the ids sort in.
TEST(ReportStatistics, collegeGroupsKeepTheirFirstExamsPlaceAndTheTypedStudentCounts)
{
    ReportsTestDatabase centre;
    centre.addCollege(u"a"_s, u"الآداب"_s);
    centre.addCollege(u"b"_s, u"العلوم"_s);
    centre.addCollege(u"c"_s, u"العلوم"_s);
    centre.addCollege(u"x1"_s, u"محذوفة"_s);
    centre.addCollege(u"x2"_s, u"محذوفة"_s);
    struct Exam {
        const char* id;
        const char* collegeId;
        int students;
    };
    const Exam exams[] = {{"e1", "c", 10}, {"e2", "x2", 5}, {"e3", "a", 7}, {"e4", "b", 20},
                          {"e5", "x1", 3}, {"e6", "a", 8},  {"e7", "b", 1}};
    for (const Exam& exam : exams)
        centre.addExam(QString::fromLatin1(exam.id), day1, u"09:00"_s, u"10:00"_s, QString::fromLatin1(exam.collegeId),
                       u"رياضيات"_s, exam.students);
    // Counts stored as reals by an older program count their whole parts, as the exam rows read them
    // (7 and 8, not 15.5 cut to 16).
    centre.db().customStatement(u"UPDATE exams SET student_count = student_count + 0.5 WHERE college_id = 'a'"_s);
    centre.removeReferencedRow(u"colleges"_s, u"x1"_s);
    centre.removeReferencedRow(u"colleges"_s, u"x2"_s);

    const auto repository = centre.get<ReportsRepository>();
    const auto distribution = repository->getCollegeDistribution(std::nullopt, std::nullopt);
    const auto eExams = repository->getEExamStats(std::nullopt, std::nullopt, std::nullopt);
    ASSERT_TRUE(distribution.has_value());
    ASSERT_TRUE(eExams.has_value());
    // "العلوم" from e1 (c) with b's two exams, the two gone ids as one "غير محدد" from e2, "الآداب" from e3.
    EXPECT_EQ(*distribution,
              (std::vector<CollegeDistributionItem>{
                  {u"العلوم"_s, 3, 31, 3.0 / 7}, {u"غير محدد"_s, 2, 8, 2.0 / 7}, {u"الآداب"_s, 2, 15, 2.0 / 7}}));
    EXPECT_EQ(*eExams, (std::vector<EExamStatItem>{{u"العلوم"_s, 3, 31}, {u"غير محدد"_s, 2, 8}, {u"الآداب"_s, 2, 15}}));
}

// Hall analytics adds up each hall's ranges as they are read, those SQLite finds for chosen days
// and every stored range matched to its exam when no day bounds the report: halls are told apart
// by their whole ids (a prefix, another case, Arabic letters), an exam counts once in each hall it
// is seated in however its ranges are stored, and only ranges of matched exams in existing halls
// count.
TEST(ReportStatistics, hallAnalyticsCountsEachHallsDistinctMatchedExamsAndPatternSeats)
{
    ReportsTestDatabase centre;
    centre.addCollege(u"c1"_s, u"الهندسة"_s);
    centre.addCollege(u"c2"_s, u"الطب"_s);
    centre.addHall(u"h"_s, u"قاعة ١"_s, 40);
    centre.addHall(u"h1"_s, u"قاعة ٢"_s, 30);
    centre.addHall(u"ق٣"_s, u"قاعة ٣"_s, 20);
    centre.addHall(u"H"_s, u"قاعة ٤"_s, 10);
    centre.addHall(u"gone"_s, u"قاعة محذوفة"_s, 50);
    for (const char* id : {"x1", "x2", "x3", "x4", "x6"})
        centre.addExam(QString::fromLatin1(id), day1, u"09:00"_s, u"10:00"_s, u"c1"_s, u"رياضيات"_s, 10);
    centre.addExam(u"x5"_s, day1.addDays(5), u"09:00"_s, u"10:00"_s, u"c1"_s, u"رياضيات"_s, 10);
    centre.addExam(u"x7"_s, day1, u"09:00"_s, u"10:00"_s, u"c2"_s, u"تشريح"_s, 10);
    centre.addSeats(u"x1"_s, u"h"_s, 1, 10, u"odd"_s);
    centre.addSeats(u"x1"_s, u"h1"_s, 1, 10);
    centre.addSeats(u"x2"_s, u"h"_s, 1, 10, u"even"_s);
    // x1 again in h, stored after x2's range.
    centre.addSeats(u"x1"_s, u"h"_s, 11, 20);
    centre.addSeats(u"x4"_s, u"ق٣"_s, 1, 20, u"odd"_s);
    centre.addSeats(u"x4"_s, u"gone"_s, 1, 5);
    centre.addSeats(u"x5"_s, u"h"_s, 1, 40);
    centre.addSeats(u"x6"_s, u"h1"_s, 1, 30);
    centre.addSeats(u"x7"_s, u"h1"_s, 21, 30);
    centre.removeReferencedRow(u"halls"_s, u"gone"_s);
    centre.removeReferencedRow(u"exams"_s, u"x6"_s);

    struct Case {
        const char* name;
        std::optional<QDate> startDate;
        std::optional<QDate> endDate;
        std::optional<QString> collegeId;
        std::vector<HallAnalyticsItem> items;
    };
    const std::vector<HallAnalyticsItem> medicineOnly{{u"قاعة ١"_s, 0, 0, 0.0},
                                                      {u"قاعة ٢"_s, 1, 10, 1000.0 / 30},
                                                      {u"قاعة ٣"_s, 0, 0, 0.0},
                                                      {u"قاعة ٤"_s, 0, 0, 0.0}};
    const Case cases[] = {
        {"the first two days: x5 is left out",
         day1,
         day1.addDays(1),
         std::nullopt,
         {{u"قاعة ١"_s, 2, 20, 25.0},
          {u"قاعة ٢"_s, 2, 20, 2000.0 / 60},
          {u"قاعة ٣"_s, 1, 10, 50.0},
          {u"قاعة ٤"_s, 0, 0, 0.0}}},
        {"every day",
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {{u"قاعة ١"_s, 3, 60, 50.0},
          {u"قاعة ٢"_s, 2, 20, 2000.0 / 60},
          {u"قاعة ٣"_s, 1, 10, 50.0},
          {u"قاعة ٤"_s, 0, 0, 0.0}}},
        {"the first two days of one college", day1, day1.addDays(1), u"c2"_s, medicineOnly},
        {"every day of one college", std::nullopt, std::nullopt, u"c2"_s, medicineOnly},
    };
    const auto repository = centre.get<ReportsRepository>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto analytics = repository->getHallAnalytics(c.startDate, c.endDate, c.collegeId);
        ASSERT_TRUE(analytics.has_value());
        EXPECT_EQ(*analytics, c.items);
    }
}

// Each report reads only the tables its own figures come from.
TEST(ReportStatistics, eachReportReadsOnlyTheTablesItShows)
{
    SmallCentre centre;
    const auto repository = centre.get<ReportsRepository>();
    struct Case {
        const char* name;
        std::function<bool()> run;
        QStringList tablesRead;
    };
    const Case cases[] = {
        {"distribution: exams and colleges",
         [&] { return repository->getCollegeDistribution(std::nullopt, std::nullopt).has_value(); },
         {u"exams"_s, u"colleges"_s}},
        {"e-exams: exams and colleges",
         [&] { return repository->getEExamStats(std::nullopt, std::nullopt, std::nullopt).has_value(); },
         {u"exams"_s, u"colleges"_s}},
        {"hall analytics of chosen days: the matched exams' ids, every range and the halls",
         [&] { return repository->getHallAnalytics(day1, day1, std::nullopt).has_value(); },
         {u"exams"_s, u"seat_allocations"_s, u"halls"_s}},
        {"hall analytics of every day: the matched exams' ids, every range and the halls",
         [&] { return repository->getHallAnalytics(std::nullopt, std::nullopt, u"c1"_s).has_value(); },
         {u"exams"_s, u"seat_allocations"_s, u"halls"_s}},
        {"daily occupancy: all four",
         [&] { return repository->getDailyHallUtilization(day1, std::nullopt).has_value(); },
         {u"exams"_s, u"seat_allocations"_s, u"halls"_s, u"colleges"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table each statement reads first, after its FROM.
        QStringList read;
        centre.db().setStatementObserver([&](const QString& sql) {
            const QString from = sql.section(u" FROM "_s, 1).section(u' ', 0, 0).remove(u'"');
            if (!from.isEmpty())
                read << from;
        });
        EXPECT_TRUE(c.run());
        centre.db().setStatementObserver({});
        EXPECT_EQ(read, c.tablesRead);
    }
}

TEST(ReportStatistics, aStorageErrorIsAServerFailure)
{
    SmallCentre centre;
    centre.db().close();
    const auto refused = centre.get<ReportsRepository>()->getCollegeDistribution(std::nullopt, std::nullopt);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind(), Failure::Kind::Server);
    EXPECT_EQ(refused.error().code(), u"server_error"_s);
    EXPECT_TRUE(refused.error().message().startsWith(u"حدث خطأ أثناء جلب إحصائيات الاستخدام محلياً: "_s));
    EXPECT_EQ(refused.error().userMessage(), u"حدث خطأ في الخادم. يرجى المحاولة لاحقاً."_s);

    const auto movement = centre.get<ReportsRepository>()->getStudentMovementReport(day1, day1);
    ASSERT_FALSE(movement.has_value());
    EXPECT_TRUE(movement.error().message().startsWith(u"حدث خطأ أثناء جلب بيانات حركة الطلاب محلياً: "_s));
}

} // namespace
