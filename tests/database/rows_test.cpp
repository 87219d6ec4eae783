/*
 * Tests the row classes and their companion value sets: text forms, column maps, JSON, equality
 * and hashing, and copyWith. It also tests reading rows from QVariantMaps or SqliteStatements
 * through the tables of a DatabaseFixture. Date-times are stored as whole seconds since the epoch
 * and read back in local time. A null in a NOT NULL column, or a time outside the accepted range,
 * makes the read throw RowReadError. The last tests check that table descriptors are equal only
 * for the same table of the same database, and that companions work with designated initializers.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include <QJsonValue>
#include <QTimeZone>

#include "database/read_texts.h"
#include "database/read_times.h"
#include "database_fixture.h"

namespace {

// fromSecsSinceEpoch without a zone gives local time, the same spec readRow produces, so rows
// built here compare equal to rows read back.
QDateTime local(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds);
}

// Fields print in column order. Local times print with milliseconds and no suffix, UTC times end
// in Z, nullopt prints as null, and the password hash and salt are always redacted.
TEST(RowTypes, textFormsListEveryFieldInColumnOrder)
{
    const QDateTime created = QDateTime(QDate(2026, 3, 8), QTime(16, 53, 14));
    struct Case {
        QString actual;
        QString expected;
    };
    const Case cases[] = {
        {LocalCollege{QStringLiteral("c1"), QStringLiteral("Science"), created}.toString(),
         QStringLiteral("LocalCollege(id: c1, name: Science, createdAt: 2026-03-08 16:53:14.000)")},
        {LocalCollege{QStringLiteral("c1"), QStringLiteral("Science"), created.toUTC()}.toString(),
         QStringLiteral("LocalCollege(id: c1, name: Science, createdAt: %1Z)")
             .arg(created.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))},
        {LocalCourse{QStringLiteral("k"), QStringLiteral("C1"), QStringLiteral("N"), QStringLiteral("L1"), std::nullopt,
                     QStringLiteral("P"), std::nullopt}
             .toString(),
         QStringLiteral("LocalCourse(id: k, courseCode: C1, name: N, levelName: L1, collegeId: null, programName: P, "
                        "createdAt: null)")},
        {LocalSeatAllocation{7, QStringLiteral("e"), QStringLiteral("h"), 1, 20, created, QStringLiteral("odd")}
             .toString(),
         QStringLiteral("LocalSeatAllocation(id: 7, examId: e, hallId: h, startSeat: 1, endSeat: 20, createdAt: "
                        "2026-03-08 16:53:14.000, pattern: odd)")},
        {LocalProfile{QStringLiteral("p"), QStringLiteral("a@b.cd"), QStringLiteral("HASH"), QStringLiteral("SALT"),
                      std::nullopt, QStringLiteral("admin"), std::nullopt, std::nullopt, created}
             .toString(),
         QStringLiteral("LocalProfile(id: p, email: a@b.cd, passwordHash: <redacted>, passwordSalt: <redacted>, "
                        "fullName: null, role: admin, "
                        "collegeId: null, updatedAt: null, createdAt: 2026-03-08 16:53:14.000)")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

// Each companion field is either absent or present. toString shows Value(x) or Value.absent(), and
// toColumns writes only present fields, keyed by column name.
TEST(ValueSets, textFormsShowPresentAndAbsentFields)
{
    LocalExamTypesCompanion type;
    type.id = QStringLiteral("t");
    type.name = QStringLiteral("Final");
    EXPECT_EQ(type.toString(), QStringLiteral("LocalExamTypesCompanion(id: Value(t), name: Value(Final), createdAt: "
                                              "Value.absent(), rowid: Value.absent())"));
    const QVariantMap columns = type.toColumns();
    EXPECT_EQ(columns.keys(), (QStringList{QStringLiteral("id"), QStringLiteral("name")}));

    LocalCoursesCompanion course;
    // A present nullopt prints as Value(null) and becomes an invalid QVariant, that is SQL NULL,
    // in the column map. Leaving the field absent would drop the key altogether.
    course.collegeId = std::nullopt;
    EXPECT_TRUE(course.toString().contains(QStringLiteral("collegeId: Value(null)")));
    EXPECT_TRUE(course.toColumns().contains(QStringLiteral("college_id")));
    EXPECT_FALSE(course.toColumns().value(QStringLiteral("college_id")).isValid());

    LocalProfilesCompanion profile;
    profile.passwordHash = QStringLiteral("HASH");
    EXPECT_EQ(
        profile.toString(),
        QStringLiteral(
            "LocalProfilesCompanion(id: Value.absent(), email: Value.absent(), passwordHash: <redacted>, passwordSalt: "
            "Value.absent(), "
            "fullName: Value.absent(), role: Value.absent(), collegeId: Value.absent(), updatedAt: Value.absent(), "
            "createdAt: Value.absent(), rowid: Value.absent())"));

    // For seat allocations, a present id still stays out of toColumns, so only exam_id is written,
    // while toString shows the id and has no rowid field.
    LocalSeatAllocationsCompanion allocation;
    allocation.id = 5;
    allocation.examId = QStringLiteral("e");
    EXPECT_EQ(allocation.toColumns().keys(), QStringList{QStringLiteral("exam_id")});
    EXPECT_TRUE(allocation.toString().startsWith(
        QStringLiteral("LocalSeatAllocationsCompanion(id: Value(5), examId: Value(e), ")));
    EXPECT_FALSE(allocation.toString().contains(QStringLiteral("rowid")));
}

// toColumns(false) keeps all seven columns and writes nulls as invalid QVariants. toColumns(true)
// drops the two null columns, leaving five. toJson writes those nulls as JSON null.
TEST(RowTypes, toColumnsWritesNullsOrLeavesThemOut)
{
    const LocalCourse course{QStringLiteral("k"), QStringLiteral("C1"), QStringLiteral("N"), QStringLiteral("L1"),
                             std::nullopt,        QStringLiteral("P"),  std::nullopt};
    const QVariantMap withNulls = course.toColumns(false);
    EXPECT_EQ(withNulls.size(), 7);
    EXPECT_TRUE(withNulls.contains(QStringLiteral("college_id")));
    EXPECT_FALSE(withNulls.value(QStringLiteral("college_id")).isValid());
    const QVariantMap withoutNulls = course.toColumns(true);
    EXPECT_EQ(withoutNulls.size(), 5);
    EXPECT_FALSE(withoutNulls.contains(QStringLiteral("college_id")));
    EXPECT_FALSE(withoutNulls.contains(QStringLiteral("created_at")));
    const QJsonObject json = course.toJson();
    EXPECT_TRUE(json.value(QStringLiteral("collegeId")).isNull());
    EXPECT_TRUE(json.value(QStringLiteral("createdAt")).isNull());
    EXPECT_EQ(json.value(QStringLiteral("courseCode")).toString(), QStringLiteral("C1"));
}

// The same instant takes two forms: JSON uses milliseconds (1772988794000), while the column map
// uses the stored seconds (1772988794).
TEST(RowTypes, toJsonGivesDateTimesInMilliseconds)
{
    const LocalSeatAllocation allocation{1, QStringLiteral("e"), QStringLiteral("h"),  1,
                                         2, local(1772988794),   QStringLiteral("all")};
    EXPECT_EQ(allocation.toJson().value(QStringLiteral("createdAt")).toInteger(), 1772988794000LL);
    EXPECT_EQ(allocation.toColumns().value(QStringLiteral("created_at")).toLongLong(), 1772988794LL);
}

// a and b differ only in their last field, priority (1 against 2). The set needs a std::hash
// specialisation and drops the duplicate a, so it holds 2.
TEST(RowTypes, equalityAndHashCoverEveryField)
{
    const LocalHall a{QStringLiteral("h"), QStringLiteral("Hall"), 40, local(100), 1};
    const LocalHall b{QStringLiteral("h"), QStringLiteral("Hall"), 40, local(100), 2};
    LocalHall c = a;
    EXPECT_NE(a, b);
    EXPECT_EQ(a, c);
    EXPECT_EQ(qHash(a), qHash(c));
    c.createdAt = local(100).toUTC();
    // Equality compares the time spec too, so the same instant in local time and in UTC differs.
    EXPECT_NE(a, c) << "same instant, but one local and one UTC";
    std::unordered_set<LocalHall> set{a, b, a};
    EXPECT_EQ(set.size(), 2u);
}

// copyWith takes a designated-initializer struct, and any field not named keeps its old value.
TEST(RowTypes, copyWithChangesOnlyTheGivenFields)
{
    const LocalProfile profile{QStringLiteral("p"),
                               QStringLiteral("a@b.cd"),
                               QStringLiteral("H"),
                               QStringLiteral("S"),
                               QStringLiteral("Name"),
                               QStringLiteral("college_rep"),
                               QStringLiteral("c1"),
                               std::nullopt,
                               local(10)};
    const LocalProfile changed = profile.copyWith({.email = QStringLiteral("new@b.cd"), .updatedAt = local(20)});
    EXPECT_EQ(changed.email, QStringLiteral("new@b.cd"));
    EXPECT_EQ(changed.updatedAt, local(20));
    EXPECT_EQ(changed.passwordHash, QStringLiteral("H"));
    EXPECT_EQ(changed.passwordSalt, QStringLiteral("S"));
    EXPECT_EQ(changed.createdAt, local(10));
    EXPECT_EQ(changed.fullName, QStringLiteral("Name"));
    EXPECT_EQ(changed.collegeId, QStringLiteral("c1"));
    // Passing an empty optional for a nullable field clears it, which is different from leaving
    // the field unnamed; so the argument must tell "not given" apart from "given as null".
    const LocalProfile cleared = profile.copyWith({.collegeId = std::optional<QString>()});
    EXPECT_EQ(cleared.collegeId, std::nullopt);
    EXPECT_EQ(cleared.role, profile.role);

    const LocalHall hall{QStringLiteral("h"), QStringLiteral("Hall"), 40, local(100), 1};
    EXPECT_EQ(hall.copyWith({.totalSeats = 50}).totalSeats, 50);
    EXPECT_EQ(hall.copyWith({.totalSeats = 50}).name, QStringLiteral("Hall"));
    const LocalCollege college{QStringLiteral("c"), QStringLiteral("A"), local(1)};
    EXPECT_EQ(college.copyWith({.name = QStringLiteral("B")}),
              (LocalCollege{QStringLiteral("c"), QStringLiteral("B"), local(1)}));
}

// With a prefix, readRow looks up keys of the form table.column, as a join returns them. A
// nullable column whose key is missing reads as nullopt.
TEST(ReadRow, readsUnprefixedAndPrefixedKeys)
{
    DatabaseFixture f;
    const QVariantMap plain{{QStringLiteral("id"), QStringLiteral("e1")},
                            {QStringLiteral("name"), QStringLiteral("Type")},
                            {QStringLiteral("created_at"), qint64(1772988794)}};
    const LocalExamType type = f.db->examTypes().readRow(plain);
    EXPECT_EQ(type, (LocalExamType{QStringLiteral("e1"), QStringLiteral("Type"), local(1772988794)}));
    const QVariantMap prefixed{{QStringLiteral("exam_types.id"), QStringLiteral("e1")},
                               {QStringLiteral("exam_types.name"), QStringLiteral("Type")}};
    const LocalExamType fromJoin = f.db->examTypes().readRow(prefixed, QStringLiteral("exam_types"));
    EXPECT_EQ(fromJoin.id, QStringLiteral("e1"));
    EXPECT_EQ(fromJoin.createdAt, std::nullopt);
}

TEST(ReadRow, handlesNullsKindsAndRanges)
{
    DatabaseFixture f;
    const QVariantMap course{
        {QStringLiteral("id"), QStringLiteral("k")},   {QStringLiteral("course_code"), qint64(101)},
        {QStringLiteral("name"), QStringLiteral("N")}, {QStringLiteral("level_name"), QStringLiteral("L")},
        {QStringLiteral("college_id"), QVariant()},    {QStringLiteral("program_name"), QStringLiteral("P")},
        {QStringLiteral("created_at"), QVariant()}};
    const LocalCourse row = f.db->courses().readRow(course);
    // Text columns accept other stored kinds by converting them, so 101 reads as "101".
    EXPECT_EQ(row.courseCode, QStringLiteral("101")) << "an integer in a text column reads as its digits";
    EXPECT_EQ(row.collegeId, std::nullopt);
    EXPECT_EQ(row.createdAt, std::nullopt);

    const QVariantMap college{{QStringLiteral("id"), QStringLiteral("c")},
                              {QStringLiteral("name"), QStringLiteral("N")},
                              {QStringLiteral("created_at"), QVariant()}};
    // colleges.created_at is NOT NULL, so a null there throws instead of reading as a default.
    EXPECT_THROW((void)f.db->colleges().readRow(college), RowReadError);

    const QVariantMap epoch{{QStringLiteral("id"), QStringLiteral("c")},
                            {QStringLiteral("name"), QStringLiteral("N")},
                            {QStringLiteral("created_at"), qint64(0)}};
    const QDateTime zero = f.db->colleges().readRow(epoch).createdAt;
    EXPECT_EQ(zero.toMSecsSinceEpoch(), 0);
    // Epoch 0 is a valid time, not treated as missing, and it reads in local time.
    EXPECT_EQ(zero.timeSpec(), Qt::LocalTime);

    const QVariantMap real{{QStringLiteral("id"), QStringLiteral("h")},
                           {QStringLiteral("name"), QStringLiteral("N")},
                           {QStringLiteral("total_seats"), 12.9},
                           {QStringLiteral("created_at"), qint64(5)},
                           {QStringLiteral("priority"), qint64(0)}};
    // A real value in an integer column is truncated, so 12.9 becomes 12.
    EXPECT_EQ(f.db->halls().readRow(real).totalSeats, 12);

    const QVariantMap outOfRange{{QStringLiteral("id"), QStringLiteral("c")},
                                 {QStringLiteral("name"), QStringLiteral("N")},
                                 {QStringLiteral("created_at"), qint64(8'640'000'000'001LL)}};
    // The range limit is inclusive: 8'640'000'000'000 reads, and one more throws.
    EXPECT_THROW((void)f.db->colleges().readRow(outOfRange), RowReadError);
    const QVariantMap atLimit{{QStringLiteral("id"), QStringLiteral("c")},
                              {QStringLiteral("name"), QStringLiteral("N")},
                              {QStringLiteral("created_at"), qint64(8'640'000'000'000LL)}};
    EXPECT_NO_THROW((void)f.db->colleges().readRow(atLimit));
}

// Every reader of a statement's row, the one a list shares its texts and times through included,
// reads the same row from the same columns.
TEST(ReadRow, everyStatementReaderReadsTheWholeRowAlike)
{
    // The exam has several nullable fields left null, covering both present and null columns.
    DatabaseFixture f;
    const LocalExamsTable& exams = f.db->exams();
    const LocalExam stored{QStringLiteral("e1"),
                           QStringLiteral("C++"),
                           30,
                           std::nullopt,
                           local(1772928000),
                           QStringLiteral("09:00"),
                           QStringLiteral("11:00"),
                           QStringLiteral("c1"),
                           QStringLiteral("2"),
                           std::nullopt,
                           std::nullopt,
                           local(1772988794),
                           QStringLiteral("A"),
                           std::nullopt,
                           QStringLiteral("2025-2026"),
                           QStringLiteral("odd_even")};
    // Foreign keys are switched off so the exam can be inserted without the college, profile and
    // exam type it refers to.
    f.db->customStatement(QStringLiteral("PRAGMA foreign_keys = OFF"));
    f.db->insert(exams, stored.toCompanion());
    std::vector<LocalExam> read;
    ReadTimes times;
    ReadTexts texts;
    // The leading SELECT 0 shifts every column by one, so readRow's second argument acts as a
    // column offset. Each of the three overloads reads from offset 1 and must rebuild the stored
    // exam exactly.
    f.db->forEachRow(QStringLiteral("SELECT 0, ") + exams.selectColumnList() + QStringLiteral(" FROM exams"), {},
                     [&](const SqliteStatement& row) {
                         read.push_back(exams.readRow(row, 1));
                         read.push_back(exams.readRow(row, 1, times));
                         read.push_back(exams.readRow(row, 1, times, texts));
                     });
    ASSERT_EQ(read.size(), 3u);
    for (const LocalExam& exam : read)
        EXPECT_EQ(exam, stored) << exam.toString().toStdString();
}

// Each case builds one row at offset 0, with %1 as the hall and %2 as created_at. Times on either
// side of the range, and a NULL in the NOT NULL hall_id, must all throw even through the shared
// readers.
TEST(ReadRow, aListsSharedReaderRefusesWhatTheSchemaCannotHold)
{
    DatabaseFixture f;
    const LocalSeatAllocationsTable& ranges = f.db->seatAllocations();
    struct Case {
        const char* what;
        QString createdAt;
        QString hallId;
    };
    const Case cases[] = {
        {"a date-time past the range", QStringLiteral("8640000000001"), QStringLiteral("'h1'")},
        {"a date-time before the range", QStringLiteral("-8640000000001"), QStringLiteral("'h1'")},
        {"no hall", QStringLiteral("0"), QStringLiteral("NULL")},
    };
    for (const Case& c : cases) {
        // Fresh readers for each case stop a cache filled by one case from affecting the next.
        ReadTimes times;
        ReadTexts texts;
        const QString row = QStringLiteral("SELECT 1, 'e1', %1, 1, 20, %2, 'all'").arg(c.hallId, c.createdAt);
        EXPECT_THROW(
            f.db->forEachRow(
                row, {}, [&](const SqliteStatement& statement) { (void)ranges.readRow(statement, 0, times, texts); }),
            RowReadError)
            << c.what;
    }
}

// 1772988794807 ms in UTC is stored as 1772988794 seconds, so the 807 ms are dropped. It reads
// back as 1772988794000 ms in local time.
TEST(ReadRow, aDateTimeIsStoredAsWholeSecondsAndReadBackLocal)
{
    DatabaseFixture f;
    LocalCollegesCompanion c;
    c.id = QStringLiteral("c");
    c.name = QStringLiteral("N");
    c.createdAt = QDateTime::fromMSecsSinceEpoch(1772988794807LL, QTimeZone::utc());
    f.db->insert(f.db->colleges(), c);
    EXPECT_EQ(f.scalar(QStringLiteral("SELECT created_at FROM colleges")), 1772988794LL);
    const LocalCollege row = f.db->select(f.db->colleges()).get().front();
    EXPECT_EQ(row.createdAt.toMSecsSinceEpoch(), 1772988794000LL);
    EXPECT_EQ(row.createdAt.timeSpec(), Qt::LocalTime);
}

// Descriptors compare by table and owning database. The DAO hands out the very same colleges
// object, and two fixtures never compare equal.
TEST(Descriptors, areEqualOnlyForTheSameTableOfTheSameDatabase)
{
    DatabaseFixture a;
    DatabaseFixture b;
    EXPECT_TRUE(a.db->colleges() == a.db->colleges());
    EXPECT_EQ(&a.db->colleges(), &a.db->collegesHallsDao().colleges());
    EXPECT_FALSE(a.db->colleges() == b.db->colleges());
    EXPECT_FALSE(static_cast<const TableDescriptor&>(a.db->colleges()) ==
                 static_cast<const TableDescriptor&>(a.db->halls()));
    EXPECT_EQ(qHash(a.db->colleges()), qHash(a.db->colleges()));
    // The three exam constraints match the three CHECK clauses in the exams schema.
    EXPECT_EQ(a.db->exams().tableConstraints().size(), 3);
    EXPECT_TRUE(a.db->colleges().tableConstraints().isEmpty());
    EXPECT_EQ(a.db->seatAllocations().primaryKey(), QStringList{QStringLiteral("id")});
    // fieldName is the C++ name, not the column name course_code.
    EXPECT_EQ(a.db->courses().courseCode().fieldName, QStringLiteral("courseCode"));
}

} // namespace

namespace {

TEST(ValueSets, readWellWithDesignatedInitializers)
{
    // Fields not named in the initializer stay absent.
    const LocalCollegesCompanion college{.id = QStringLiteral("c"), .name = QStringLiteral("N")};
    EXPECT_TRUE(college.id.present());
    EXPECT_FALSE(college.createdAt.present());
    // Naming a nullable field with nullopt makes it present, holding nullopt.
    const LocalCoursesCompanion course{.collegeId = std::nullopt};
    EXPECT_TRUE(course.collegeId.present());
    EXPECT_EQ(course.collegeId.value(), std::nullopt);
    // A default-constructed Value equals absent(). valueOr gives the held value when one is
    // present.
    EXPECT_EQ(Value<QString>::absent(), Value<QString>());
    EXPECT_EQ(Value<QString>(QStringLiteral("x")).valueOr(QStringLiteral("y")), QStringLiteral("x"));
}

} // namespace
