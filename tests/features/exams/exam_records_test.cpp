#include <stdexcept>

#include <gtest/gtest.h>

#include "database/exams_dao.h"
#include "features/exams/data/exam_model.h"
#include "features/exams/data/schedule_exam_request_model.h"
#include "features/exams/domain/exam.h"
#include "features/exams/domain/exam_texts.h"

using namespace Qt::StringLiterals;

namespace {

QVariantMap examMap()
{
    return {{"id", "e1"},
            {"subject_name", "رياضيات"},
            {"student_count", 40},
            {"exam_date", QDate::currentDate().addDays(1).startOfDay().toString(Qt::ISODateWithMs)},
            {"start_time", "09:00"},
            {"end_time", "11:00"},
            {"college_id", "c1"},
            {"faculty_year", QVariant()},
            {"program", QVariant()},
            {"created_by", "u1"},
            {"created_at", "2026-01-01T10:00:00.000"},
            {"study_group", "الأولى"}};
}

QVariantMap allocationMap(const QString& hallName, int start, const QString& pattern = "all")
{
    return ExamSeatAllocation{"h", start, start + 9, SeatPattern::fromStored(pattern), hallName}.toJson();
}

ExamModel modelWith(const QString& start, const QVariantList& allocations)
{
    QVariantMap map = examMap();
    map["start_time"] = start;
    map["seat_allocations"] = allocations;
    return ExamModel::fromJson(map);
}

} // namespace

TEST(ExamModel, readsTheExamMapWithItsLookedUpNames)
{
    QVariantMap map = examMap();
    map["colleges"] = QVariantMap{{"name", "الهندسة"}};
    map["profiles"] = QVariantMap{{"full_name", "أحمد"}};
    map["exam_types"] = QVariant();
    map["seat_allocations"] = QVariantList{allocationMap("أ", 1), QString("not a map")};
    const ExamModel model = ExamModel::fromJson(map);
    EXPECT_EQ(model.collegeName, "الهندسة");
    EXPECT_EQ(model.creatorName, "أحمد");
    EXPECT_EQ(model.examTypeName, std::nullopt);
    EXPECT_EQ(model.seatingMode, SeatingMode::Sequential);
    ASSERT_EQ(model.seatAllocations.size(), 1);
    EXPECT_EQ(model.seatAllocations.first().hallName, "أ");
    EXPECT_EQ(ExamModel::fromJson(model.toJson()), model);
}

TEST(ExamModel, theRowAndItsExamMapGiveTheSameModel)
{
    const QDateTime day = QDate(2026, 12, 20).startOfDay();
    const QDateTime createdAt(QDate(2026, 1, 1), QTime(10, 0));
    const ExamWithDetails row{LocalExam{u"e1"_s, u"رياضيات"_s, 40, 5, day, u"09:00"_s, u"11:00"_s, u"c1"_s, u"الأولى"_s,
                                        std::nullopt, std::nullopt, createdAt, u"G1"_s, u"t1"_s, std::nullopt,
                                        u"odd_even"_s},
                              LocalCollege{u"c1"_s, u"الهندسة"_s, createdAt},
                              std::nullopt, // the creator's profile is gone
                              LocalExamType{u"t1"_s, u"نهائي"_s, createdAt},
                              {LocalSeatAllocation{1, u"e1"_s, u"h1"_s, 1, 39, createdAt, u"odd"_s},
                               LocalSeatAllocation{2, u"e1"_s, u"gone"_s, 5, 9, createdAt, u"odd"_s}}};
    const QHash<QString, QString> hallNames{{u"h1"_s, u"أ"_s}};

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
    EXPECT_EQ(fromRow.createdBy, u""_s);
}

TEST(ExamModel, aMissingCreatorReadsAsEmpty)
{
    QVariantMap map = examMap();
    map["created_by"] = QVariant();
    EXPECT_EQ(ExamModel::fromJson(map).createdBy, "");
}

TEST(ExamModel, refusesMissingOrMistypedRequiredKeys)
{
    for (const char* key :
         {"id", "subject_name", "student_count", "exam_date", "college_id", "created_at", "study_group"}) {
        QVariantMap map = examMap();
        map.remove(key);
        EXPECT_THROW((void)ExamModel::fromJson(map), std::invalid_argument) << key;
    }
    QVariantMap map = examMap();
    map["student_count"] = "40";
    EXPECT_THROW((void)ExamModel::fromJson(map), std::invalid_argument);
}

TEST(ExamModel, textFormKeepsItsSpacing)
{
    const ExamModel model = ExamModel::fromJson(examMap());
    EXPECT_EQ(model.toString(), "ExamModel(id: e1, subjectName: رياضيات, studentCount: 40, examDate: " +
                                    model.examDate + ", timeRange: 09:00-11:00, collegeId: c1,studyGroup: الأولى )");
}

TEST(Exam, theModelReadsUnparsableTimesAsMidnight)
{
    QVariantMap map = examMap();
    map["start_time"] = "nine";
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
    const Case cases[] = {{"09:30", true}, {"09:29", false}, {"17:00", true}, {"17:01", false}, {"08:00", false}};
    for (const Case& c : cases) {
        QVariantMap map = examMap();
        map["end_time"] = c.end;
        EXPECT_EQ(ExamModel::fromJson(map).toEntity().isValid(), c.valid) << c.end.toStdString();
    }
}

TEST(Exam, isInvalidWithoutIdsOrWithAnEmptyOptionalText)
{
    const Exam valid = ExamModel::fromJson(examMap()).toEntity();
    ASSERT_TRUE(valid.isValid());
    Exam noCreator = valid;
    noCreator.createdBy.clear();
    Exam emptyProgram = valid;
    emptyProgram.program = RequiredText("  ");
    Exam pastDay = valid;
    pastDay.examDate = ExamDate(QDate::currentDate().addDays(-1));
    for (const Exam& exam : {noCreator, emptyProgram, pastDay})
        EXPECT_FALSE(exam.isValid()) << exam.toString().toStdString();
}

TEST(Exam, equalityIgnoresLookedUpFields)
{
    const Exam exam = ExamModel::fromJson(examMap()).toEntity();
    Exam named = exam;
    named.collegeName = "x";
    named.seatAllocations = {ExamSeatAllocation{"h", 1, 2, SeatPattern::All, {}}};
    EXPECT_EQ(named, exam);
    named.studyGroup = "other";
    EXPECT_NE(named, exam);
}

TEST(ExamTexts, seatingLabelAndSeatRanges)
{
    Exam exam = modelWith("09:00", {allocationMap("ب", 1, "even")}).toEntity();
    EXPECT_EQ(seatingPatternLabel(exam), "متسلسل");
    exam.seatingMode = SeatingMode::OddEven;
    EXPECT_EQ(seatingPatternLabel(exam), "زوجي");
    exam.seatAllocations.first().pattern = SeatPattern::Odd;
    EXPECT_EQ(seatingPatternLabel(exam), "فردي");
    exam.seatAllocations.append(ExamSeatAllocation{"gone", 5, 9, SeatPattern::Odd, std::nullopt});
    EXPECT_EQ(seatRangesText(exam), "ب: 1 - 10\nقاعة ؟: 5 - 9");
    exam.seatAllocations.clear();
    EXPECT_EQ(seatingPatternLabel(exam), "فردي/زوجي");
    EXPECT_EQ(seatRangesText(exam), "غير محدد");
}

TEST(SortExamModels, ordersByStartThenFirstAllocationAndPutsUnallocatedLast)
{
    QList<ExamModel> models{modelWith("09:00", {}), modelWith("09:00", {allocationMap("ب", 1), allocationMap("أ", 5)}),
                            modelWith("09:00", {allocationMap("أ", 3)}), modelWith("08:30", {})};
    for (int i = 0; i < models.size(); ++i)
        models[i].id = QString::number(i);
    sortExamModels(models);
    QStringList order;
    for (const ExamModel& model : models)
        order.append(model.id);
    EXPECT_EQ(order, (QStringList{"3", "2", "1", "0"}));
}

TEST(ScheduleExamRequest, mapCarriesTheDayAndOnlyPresentOptionalKeys)
{
    ScheduleExamRequest request;
    request.examDate = QDate(2026, 12, 20).startOfDay();
    request.seatPattern = SeatPattern::Odd;
    request.allocationMode = AllocationMode::Manual;
    request.manualAllocations = QList<ManualAllocation>{{"h", 1, 9, std::nullopt}};
    const QVariantMap json = request.toJson();
    EXPECT_EQ(json.value("exam_date"), "2026-12-20");
    EXPECT_EQ(json.value("seat_pattern"), "odd");
    EXPECT_EQ(json.value("allocation_mode"), "manual");
    EXPECT_FALSE(json.contains("exam_type_id"));
    EXPECT_TRUE(json.contains("faculty_year"));
    EXPECT_EQ(json.value("manual_allocations").toList().size(), 1);
    EXPECT_EQ(toRequestModel(request).toJson(), json);
}
