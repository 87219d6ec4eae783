/*
 * Tests the exam data models and the domain entity without a database. ExamModel reads and writes
 * maps, and the test checks that it builds the same model from a DAO row and from the matching
 * map, and throws std::invalid_argument for missing or mistyped required keys. The Exam tests
 * cover validity and equality, then come the seat label and range texts, the sortExams order and
 * ScheduleExamRequest's map form. The helpers at the top build a baseline exam map for tomorrow
 * from 09:00 to 11:00, ten-seat allocation maps, and models that differ only in start time and
 * allocations.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "database/exams_dao.h"
#include "features/exams/data/exam_model.h"
#include "features/exams/data/schedule_exam_request_model.h"
#include "features/exams/domain/exam.h"
#include "features/exams/domain/exam_texts.h"

using namespace Qt::StringLiterals;

namespace {

// The date is tomorrow's start, so the entity built from this map passes the not-in-the-past
// check; faculty_year and program are given as null values.
QVariantMap examMap()
{
    return {{u"id"_s, u"e1"_s},
            {u"subject_name"_s, u"رياضيات"_s},
            {u"student_count"_s, 40},
            {u"exam_date"_s, QDate::currentDate().addDays(1).startOfDay().toString(Qt::ISODateWithMs)},
            {u"start_time"_s, u"09:00"_s},
            {u"end_time"_s, u"11:00"_s},
            {u"college_id"_s, u"c1"_s},
            {u"faculty_year"_s, QVariant()},
            {u"program"_s, QVariant()},
            {u"created_by"_s, u"u1"_s},
            {u"created_at"_s, u"2026-01-01T10:00:00.000"_s},
            {u"study_group"_s, u"الأولى"_s}};
}

QVariantMap allocationMap(const QString& hallName, int start, const QString& pattern = u"all"_s)
{
    // Always ten seats, start to start+9, in hall id "h"; a start of 1 gives seats 1–10, which
    // seatRangesText later prints as "1 - 10".
    return ExamSeatAllocation{u"h"_s, start, start + 9, SeatPattern::fromStored(pattern), hallName}.toJson();
}

ExamModel modelWith(const QString& start, const QVariantList& allocations)
{
    // Only the start time and the allocation list change, so the sorting tests differ in nothing
    // else.
    QVariantMap map = examMap();
    map[u"start_time"_s] = start;
    map[u"seat_allocations"_s] = allocations;
    return ExamModel::fromJson(map);
}

} // namespace

TEST(ExamModel, readsTheExamMapWithItsLookedUpNames)
{
    QVariantMap map = examMap();
    // The looked-up names arrive as nested maps under the related table's key; a null exam_types
    // entry reads as no type name.
    map[u"colleges"_s] = QVariantMap{{u"name"_s, u"الهندسة"_s}};
    map[u"profiles"_s] = QVariantMap{{u"full_name"_s, u"أحمد"_s}};
    map[u"exam_types"_s] = QVariant();
    // The entry that is not a map is skipped, which leaves exactly one allocation.
    map[u"seat_allocations"_s] = QVariantList{allocationMap(u"أ"_s, 1), QString(u"not a map"_s)};
    const ExamModel model = ExamModel::fromJson(map);
    EXPECT_EQ(model.collegeName, u"الهندسة"_s);
    EXPECT_EQ(model.creatorName, u"أحمد"_s);
    EXPECT_EQ(model.examTypeName, std::nullopt);
    // No seating_mode key is given, so the model falls back to sequential seating.
    EXPECT_EQ(model.seatingMode, SeatingMode::Sequential);
    ASSERT_EQ(model.seatAllocations.size(), 1);
    EXPECT_EQ(model.seatAllocations.first().hallName, u"أ"_s);
    // Writing the model back with toJson and reading it again gives an equal model.
    EXPECT_EQ(ExamModel::fromJson(model.toJson()), model);
}

TEST(ExamModel, theRowAndItsExamMapGiveTheSameModel)
{
    const QDateTime day = QDate(2026, 12, 20).startOfDay();
    const QDateTime createdAt(QDate(2026, 1, 1), QTime(10, 0));
    // The row has no creator profile, and its second allocation points at hall "gone", which the
    // names table below does not hold.
    const ExamWithDetails row{LocalExam{u"e1"_s, u"رياضيات"_s, 40, 5, day, u"09:00"_s, u"11:00"_s, u"c1"_s, u"الأولى"_s,
                                        std::nullopt, std::nullopt, createdAt, u"G1"_s, u"t1"_s, std::nullopt,
                                        u"odd_even"_s},
                              LocalCollege{u"c1"_s, u"الهندسة"_s, createdAt},
                              std::nullopt, // the creator's profile is gone
                              LocalExamType{u"t1"_s, u"نهائي"_s, createdAt},
                              {LocalSeatAllocation{1, u"e1"_s, u"h1"_s, 1, 39, createdAt, u"odd"_s},
                               LocalSeatAllocation{2, u"e1"_s, u"gone"_s, 5, 9, createdAt, u"odd"_s}}};
    // Only h1 is named, so the row's allocation on "gone" has to end up with the placeholder hall
    // name the map spells out.
    const QHash<QString, QString> hallNames{{u"h1"_s, u"أ"_s}};

    // The hand-built map with the same content: created_by is null, and the creator's name is the
    // placeholder used for a missing profile.
    const QVariantMap map{{u"id"_s, u"e1"_s},
                          {u"subject_name"_s, u"رياضيات"_s},
                          {u"student_count"_s, 40},
                          {u"extra_seats"_s, 5},
                          {u"exam_date"_s, day.toString(Qt::ISODateWithMs)},
                          {u"start_time"_s, u"09:00"_s},
                          {u"end_time"_s, u"11:00"_s},
                          {u"college_id"_s, u"c1"_s},
                          {u"faculty_year"_s, u"الأولى"_s},
                          {u"program"_s, QVariant()},
                          {u"created_by"_s, QVariant()},
                          {u"created_at"_s, createdAt.toString(Qt::ISODateWithMs)},
                          {u"study_group"_s, u"G1"_s},
                          {u"exam_type_id"_s, u"t1"_s},
                          {u"academic_year"_s, QVariant()},
                          {u"seating_mode"_s, u"odd_even"_s},
                          {u"colleges"_s, QVariantMap{{u"name"_s, u"الهندسة"_s}}},
                          {u"profiles"_s, QVariantMap{{u"full_name"_s, u"غير معروف"_s}}},
                          {u"exam_types"_s, QVariantMap{{u"name"_s, u"نهائي"_s}}},
                          {u"seat_allocations"_s,
                           QVariantList{ExamSeatAllocation{u"h1"_s, 1, 39, SeatPattern::Odd, u"أ"_s}.toJson(),
                                        ExamSeatAllocation{u"gone"_s, 5, 9, SeatPattern::Odd, u"قاعة ؟"_s}.toJson()}}};

    const ExamModel fromRow = ExamModel::fromRow(row, hallNames);
    const ExamModel fromMap = ExamModel::fromJson(map);
    EXPECT_EQ(fromRow, fromMap);
    EXPECT_EQ(fromRow.seatAllocations, fromMap.seatAllocations);
    EXPECT_EQ(fromRow.collegeName, fromMap.collegeName);
    EXPECT_EQ(fromRow.creatorName, fromMap.creatorName);
    EXPECT_EQ(fromRow.examTypeName, fromMap.examTypeName);
    // With no creator profile in the row, the creator id reads as empty, just as the null
    // created_by does in the map.
    EXPECT_EQ(fromRow.createdBy, u""_s);
}

TEST(ExamModel, aMissingCreatorReadsAsEmpty)
{
    QVariantMap map = examMap();
    map[u"created_by"_s] = QVariant();
    EXPECT_EQ(ExamModel::fromJson(map).createdBy, u""_s);
}

TEST(ExamModel, refusesMissingOrMistypedRequiredKeys)
{
    // Removing any one of these keys alone must throw; the key is streamed into the message to
    // name the failing case.
    for (const char* key :
         {"id", "subject_name", "student_count", "exam_date", "college_id", "created_at", "study_group"}) {
        QVariantMap map = examMap();
        map.remove(QString::fromLatin1(key));
        EXPECT_THROW((void)ExamModel::fromJson(map), std::invalid_argument) << key;
    }
    QVariantMap map = examMap();
    // A numeric string is not taken for the student count, so the read throws rather than
    // converting it.
    map[u"student_count"_s] = u"40"_s;
    EXPECT_THROW((void)ExamModel::fromJson(map), std::invalid_argument);
}

TEST(ExamModel, textFormKeepsItsSpacing)
{
    const ExamModel model = ExamModel::fromJson(examMap());
    // The expected text pins the exact format, including the missing space before studyGroup and
    // the space before the closing parenthesis.
    EXPECT_EQ(model.toString(), u"ExamModel(id: e1, subjectName: رياضيات, studentCount: 40, examDate: "_s +
                                    model.examDate + u", timeRange: 09:00-11:00, collegeId: c1,studyGroup: الأولى )"_s);
}

TEST(Exam, theModelReadsUnparsableTimesAsMidnight)
{
    QVariantMap map = examMap();
    // An unreadable start time becomes 00:00 instead of failing the read, and the date is still
    // read normally.
    map[u"start_time"_s] = u"nine"_s;
    const Exam exam = ExamModel::fromJson(map).toEntity();
    EXPECT_EQ(exam.startTime, ExamTime(0, 0));
    EXPECT_EQ(exam.examDate.day(), QDate::currentDate().addDays(1));
}

TEST(Exam, isValidAtTheDurationEdges)
{
    struct Case {
        QString end;
        bool valid;
    };
    // With the 09:00 start: 30 minutes is the shortest valid slot (09:30 passes, 09:29 fails), 8
    // hours the longest (17:00 passes, 17:01 fails), and an end before the start fails.
    const Case cases[] = {
        {u"09:30"_s, true}, {u"09:29"_s, false}, {u"17:00"_s, true}, {u"17:01"_s, false}, {u"08:00"_s, false}};
    for (const Case& c : cases) {
        QVariantMap map = examMap();
        map[u"end_time"_s] = c.end;
        EXPECT_EQ(ExamModel::fromJson(map).toEntity().isValid(), c.valid) << c.end.toStdString();
    }
}

TEST(Exam, isInvalidWithoutIdsOrWithAnEmptyOptionalText)
{
    const Exam valid = ExamModel::fromJson(examMap()).toEntity();
    ASSERT_TRUE(valid.isValid());
    // Each copy breaks one rule only: an empty creator id, a program that is present but blank, or
    // a day in the past.
    Exam noCreator = valid;
    noCreator.createdBy.clear();
    Exam emptyProgram = valid;
    emptyProgram.program = RequiredText(u"  "_s);
    Exam pastDay = valid;
    pastDay.examDate = ExamDate(QDate::currentDate().addDays(-1));
    for (const Exam& exam : {noCreator, emptyProgram, pastDay})
        EXPECT_FALSE(exam.isValid()) << exam.toString().toStdString();
}

TEST(Exam, equalityIgnoresLookedUpFields)
{
    const Exam exam = ExamModel::fromJson(examMap()).toEntity();
    Exam named = exam;
    named.collegeName = u"x"_s;
    // Changing only looked-up or derived fields such as the college name and the allocations
    // leaves the exams equal; changing the study group does not.
    named.seatAllocations = {ExamSeatAllocation{u"h"_s, 1, 2, SeatPattern::All, {}}};
    EXPECT_EQ(named, exam);
    named.studyGroup = u"other"_s;
    EXPECT_NE(named, exam);
}

TEST(ExamTexts, seatingLabelAndSeatRanges)
{
    // The single allocation is even, but in sequential mode the label is the sequential one; once
    // the mode is odd/even, the label follows the first allocation's pattern.
    Exam exam = modelWith(u"09:00"_s, {allocationMap(u"ب"_s, 1, u"even"_s)}).toEntity();
    EXPECT_EQ(seatingPatternLabel(exam), u"متسلسل"_s);
    exam.seatingMode = SeatingMode::OddEven;
    EXPECT_EQ(seatingPatternLabel(exam), u"زوجي"_s);
    exam.seatAllocations.first().pattern = SeatPattern::Odd;
    EXPECT_EQ(seatingPatternLabel(exam), u"فردي"_s);
    // An allocation with no hall name prints the placeholder name, and the ranges are joined by a
    // newline.
    exam.seatAllocations.append(ExamSeatAllocation{u"gone"_s, 5, 9, SeatPattern::Odd, std::nullopt});
    EXPECT_EQ(seatRangesText(exam), u"ب: 1 - 10\nقاعة ؟: 5 - 9"_s);
    exam.seatAllocations.clear();
    // With no allocations the label falls back to the combined odd/even text, and the ranges read
    // as not set.
    EXPECT_EQ(seatingPatternLabel(exam), u"فردي/زوجي"_s);
    EXPECT_EQ(seatRangesText(exam), u"غير محدد"_s);
}

namespace {

// Numbers the models' entities by their places, sorts them as a period's read does and gives the
// numbers in their new order.
QStringList positionsAfterSorting(QList<Exam>& exams)
{
    // The ids are overwritten with the list positions, so the sorted ids show where each exam came
    // from.
    for (int i = 0; i < exams.size(); ++i)
        exams[i].id = QString::number(i);
    sortExams(exams);
    QStringList order;
    for (const Exam& exam : exams)
        order.append(exam.id);
    return order;
}

QList<Exam> entitiesOf(const QList<ExamModel>& models)
{
    QList<Exam> exams;
    for (const ExamModel& model : models)
        exams.append(model.toEntity());
    return exams;
}

} // namespace

TEST(SortExams, ordersByStartThenFirstAllocationAndPutsUnallocatedLast)
{
    // Positions: 0 at 09:00 with none, 1 at 09:00 with ب first, 2 at 09:00 with أ, 3 at 08:30 with
    // none; the result 3,2,1,0 puts the earlier start first even without allocations, then أ
    // before ب, then the unallocated one.
    QList<ExamModel> models{modelWith(u"09:00"_s, {}),
                            modelWith(u"09:00"_s, {allocationMap(u"ب"_s, 1), allocationMap(u"أ"_s, 5)}),
                            modelWith(u"09:00"_s, {allocationMap(u"أ"_s, 3)}), modelWith(u"08:30"_s, {})};
    QList<Exam> exams = entitiesOf(models);
    EXPECT_EQ(positionsAfterSorting(exams), (QStringList{u"3"_s, u"2"_s, u"1"_s, u"0"_s}));
}

TEST(SortExams, ordersTheExamsOfEachSlotOfAListReadByDayAndStart)
{
    const auto on = [](const QString& day, const QString& start, const QVariantList& allocations) {
        ExamModel model = modelWith(start, allocations);
        // The date is set by hand to midnight of the given day, so the list spans two days.
        model.examDate = day + u"T00:00:00.000"_s;
        return model;
    };
    const QString first = u"2026-05-28"_s;
    const QString second = u"2026-05-29"_s;
    // Trace: on the first day at 09:00, أ seat 9 beats ب seat 1 (1,0); at 10:00 it is 4 (أ), 3
    // (ب), then 2 with none; on the second day at 08:00 all use ب, so start seat 2 beats 5
    // (6,7,5); 8 comes last.
    QList<ExamModel> models{on(first, u"09:00"_s, {allocationMap(u"ب"_s, 1)}),
                            on(first, u"09:00"_s, {allocationMap(u"أ"_s, 9)}),
                            on(first, u"10:00"_s, {}),
                            on(first, u"10:00"_s, {allocationMap(u"ب"_s, 4)}),
                            on(first, u"10:00"_s, {allocationMap(u"أ"_s, 3), allocationMap(u"ب"_s, 1)}),
                            on(second, u"08:00"_s, {allocationMap(u"ب"_s, 5)}),
                            on(second, u"08:00"_s, {allocationMap(u"ب"_s, 2)}),
                            on(second, u"08:00"_s, {allocationMap(u"ب"_s, 2)}),
                            on(second, u"11:00"_s, {allocationMap(u"أ"_s, 1)})};
    QList<Exam> exams = entitiesOf(models);
    EXPECT_EQ(positionsAfterSorting(exams),
              (QStringList{u"1"_s, u"0"_s, u"4"_s, u"3"_s, u"2"_s, u"6"_s, u"7"_s, u"5"_s, u"8"_s}));
    // Checks that each neighbouring pair is non-decreasing by day and then by start minute.
    for (qsizetype i = 1; i < exams.size(); ++i) {
        const Exam& earlier = exams[i - 1];
        const Exam& later = exams[i];
        EXPECT_LE(std::pair(earlier.examDate.day(), earlier.startTime.minutesOfDay()),
                  std::pair(later.examDate.day(), later.startTime.minutesOfDay()))
            << i;
    }
}

TEST(ScheduleExamRequest, mapCarriesTheDayAndOnlyPresentOptionalKeys)
{
    ScheduleExamRequest request;
    // Only the day goes out as exam_date, with no time part; the map has no exam_type_id since
    // none is set, but it always carries faculty_year.
    request.examDate = QDate(2026, 12, 20).startOfDay();
    request.seatPattern = SeatPattern::Odd;
    request.allocationMode = AllocationMode::Manual;
    request.manualAllocations = QList<ManualAllocation>{{u"h"_s, 1, 9, std::nullopt}};
    const QVariantMap json = request.toJson();
    EXPECT_EQ(json.value(u"exam_date"_s), u"2026-12-20"_s);
    EXPECT_EQ(json.value(u"seat_pattern"_s), u"odd"_s);
    EXPECT_EQ(json.value(u"allocation_mode"_s), u"manual"_s);
    EXPECT_FALSE(json.contains(u"exam_type_id"_s));
    EXPECT_TRUE(json.contains(u"faculty_year"_s));
    EXPECT_EQ(json.value(u"manual_allocations"_s).toList().size(), 1);
    // Turning the request into its request model gives exactly the same map.
    EXPECT_EQ(toRequestModel(request).toJson(), json);
}
