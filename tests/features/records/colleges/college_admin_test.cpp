/*
 * Tests the college administration repository wired as in the program. It covers the name length
 * and duplicate rules, the update and delete refusals with their kinds, codes and Arabic messages,
 * and the counted list's order with its user and exam counts. It also covers the live list's
 * deliveries, its cancellation and its recovery after a database swap. A data source that throws
 * when asked to watch checks how the repository handles a live list that cannot start. The last
 * test checks the model's map and row conversions. Table-driven cases run under SCOPED_TRACE so
 * that a failing case names itself.
 */
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/exceptions.h"
#include "features/records/colleges/college_admin_fixture.h"
#include "features/records/colleges/data/college_admin_data_source.h"
#include "features/records/colleges/data/college_admin_repository_impl.h"
#include "features/records/colleges/data/college_management_model.h"

using namespace Qt::StringLiterals;

namespace {

// The three parts of a Failure that a test checks: kind, machine code and user-facing message.
struct Refusal {
    Failure::Kind kind;
    QString code;
    QString message;
};

void expectRefusal(const Failure& failure, const Refusal& expected)
{
    // All three parts are checked even if one differs; the failure's full text is printed beside a
    // kind mismatch to show what actually came back.
    EXPECT_EQ(failure.kind(), expected.kind) << failure.toString().toStdString();
    EXPECT_EQ(failure.code(), expected.code);
    EXPECT_EQ(failure.message(), expected.message);
}

class CollegeAdminTest : public ::testing::Test, protected CollegeAdminFixture {
protected:
    // Reads through the repository. A failure is recorded as a test failure and then becomes an
    // empty vector, so callers can still search the result.
    [[nodiscard]] std::vector<CollegeManagement> counted() const
    {
        const CollegeListResult colleges = repository->getColleges();
        EXPECT_TRUE(colleges.has_value());
        return colleges.value_or(std::vector<CollegeManagement>{});
    }
    [[nodiscard]] std::optional<CollegeManagement> countedById(const QString& id) const
    {
        // Linear search of the counted list. It gives nullopt when no college has the id, so
        // callers that dereference it assume the id is stored.
        for (const CollegeManagement& college : counted())
            if (college.id == id)
                return college;
        return std::nullopt;
    }
};

TEST_F(CollegeAdminTest, nameRuleCountsTheTrimmedNameAndStoresItAsGiven)
{
    struct Case {
        QString name;
        std::optional<Refusal> refusal;
    };
    // Length is judged on the trimmed name. '  a  ' trims to one letter and is refused, while 100
    // letters padded with spaces pass. Blank and null names get required_field instead.
    const QString tooShort = u"اسم الكلية يجب أن يكون حرفين على الأقل"_s;
    const QString tooLong = u"اسم الكلية يجب أن يكون أقل من 100 حرف"_s;
    const Case cases[] = {
        {u"ab"_s, std::nullopt},
        {QString(100, u'ك'), std::nullopt},
        {u"  هن  "_s, std::nullopt},
        {u"a"_s, Refusal{Failure::Kind::Validation, u"invalid_length"_s, tooShort}},
        {u"  a  "_s, Refusal{Failure::Kind::Validation, u"invalid_length"_s, tooShort}},
        {QString(101, u'x'), Refusal{Failure::Kind::Validation, u"invalid_length"_s, tooLong}},
        {u" "_s + QString(100, u'x') + u" "_s, std::nullopt},
        {u"   "_s, Refusal{Failure::Kind::Validation, u"required_field"_s, u"اسم الكلية مطلوب"_s}},
        {QString(), Refusal{Failure::Kind::Validation, u"required_field"_s, u"اسم الكلية مطلوب"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const Result<CollegeManagement> added = repository->addCollege({{}, c.name, {}, 0, 0});
        if (c.refusal) {
            ASSERT_FALSE(added);
            expectRefusal(added.error(), *c.refusal);
            continue;
        }
        ASSERT_TRUE(added) << added.error().toString().toStdString();
        // The stored name keeps its padding, so trimming is used only for the length check.
        EXPECT_EQ(countedById(added->id)->name, c.name);
    }
    // Four names pass: 'ab', the 100 letters, the padded two-letter name and the padded 100-letter
    // name.
    EXPECT_EQ(counted().size(), 4u);

    const QString id = addCollege(u"Science"_s);
    // The same rule guards renames, and a refused rename leaves the stored name untouched.
    const Result<CollegeManagement> renamed = repository->updateCollege({id, u"b"_s, {}, 0, 0});
    ASSERT_FALSE(renamed);
    expectRefusal(renamed.error(), {Failure::Kind::Validation, u"invalid_length"_s, tooShort});
    EXPECT_EQ(countedById(id)->name, u"Science"_s);
}

TEST_F(CollegeAdminTest, addStoresANewUuidWithNoCountsAndRefusesOnlyExactDuplicates)
{
    // Truncated to whole seconds. The stored creation time has zero milliseconds, so a 'before'
    // with milliseconds could compare later than it.
    const QDateTime before = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    const Result<CollegeManagement> added = repository->addCollege({{}, u"Science Faculty"_s, {}, 7, 9});
    ASSERT_TRUE(added);
    // The id must be a lowercase version 4 UUID whose variant nibble is 8, 9, a or b.
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"_s)
                    .match(added->id)
                    .hasMatch());
    // The counts 7 and 9 passed in are ignored; a new college starts at zero users and exams.
    EXPECT_EQ(added->activeUsers, 0);
    EXPECT_EQ(added->activeExams, 0);
    EXPECT_GE(added->createdAt, before);
    EXPECT_EQ(added->createdAt.time().msec(), 0);
    EXPECT_EQ(countedById(added->id), *added);

    // Duplicates match exactly. A change of case, a doubled inner space or a leading space each
    // count as a new name, which gives four rows together with the original.
    for (const QString& name : {u"science faculty"_s, u"Science  Faculty"_s, u" Science Faculty"_s})
        EXPECT_TRUE(repository->addCollege({{}, name, {}, 0, 0})) << name.toStdString();

    const Result<CollegeManagement> duplicate = repository->addCollege({{}, u"Science Faculty"_s, {}, 0, 0});
    ASSERT_FALSE(duplicate);
    expectRefusal(duplicate.error(), {Failure::Kind::Conflict, u"duplicate_college"_s, u"اسم الكلية موجود بالفعل"_s});
    EXPECT_EQ(counted().size(), 4u);
}

TEST_F(CollegeAdminTest, updateChecksTheNameOfOthersBeforeTheIdAndKeepsWhatWasStored)
{
    const QString science = addCollege(u"Science"_s);
    addCollege(u"Arts"_s);
    const CollegeManagement stored = *countedById(science);
    // Renaming into another college's name is a Conflict, while an unknown id is reported as a
    // Server failure with its own code.
    const Refusal nameTaken{Failure::Kind::Conflict, u"duplicate_college"_s, u"اسم الكلية الجديد مستخدم بالفعل"_s};
    const Refusal unknown{Failure::Kind::Server, u"college_not_found"_s, u"الكلية المراد تعديلها غير موجودة"_s};

    struct Case {
        const char* what;
        QString id;
        QString name;
        std::optional<Refusal> refusal;
    };
    // The name check comes first. An unknown id with a name already in use is refused as a name
    // conflict, and only a free name reaches the id lookup. Keeping a college's own name is not a
    // duplicate.
    const Case cases[] = {
        {"its own name", science, u"Science"_s, std::nullopt},
        {"another college's name", science, u"Arts"_s, nameTaken},
        {"unknown id, a name in use", u"missing"_s, u"Arts"_s, nameTaken},
        {"unknown id, a free name", u"missing"_s, u"Medicine"_s, unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<CollegeManagement> updated = repository->updateCollege({c.id, c.name, {}, 0, 0});
        if (c.refusal) {
            ASSERT_FALSE(updated);
            expectRefusal(updated.error(), *c.refusal);
        } else {
            EXPECT_TRUE(updated);
        }
    }

    // The caller's counts and a wrong creation time: the stored time comes back, the counts as given.
    const Result<CollegeManagement> renamed =
        repository->updateCollege({science, u"Sciences"_s, QDateTime::fromSecsSinceEpoch(1), 5, 6});
    ASSERT_TRUE(renamed);
    // The returned value echoes the caller's counts 5 and 6 but carries the stored creation time.
    // The counted list shows the real counts, 0 and 0, because no users or exams point at the
    // college.
    EXPECT_EQ(*renamed, (CollegeManagement{science, u"Sciences"_s, stored.createdAt, 5, 6}));
    EXPECT_EQ(*countedById(science), (CollegeManagement{science, u"Sciences"_s, stored.createdAt, 0, 0}));
}

TEST_F(CollegeAdminTest, deleteRefusesCollegesInUseAndNamesWhatUsesThem)
{
    const QString both = addCollege(u"Both"_s);
    addProfile(u"u1"_s, both);
    addExam(u"e1"_s, both);
    const QString examsOnly = addCollege(u"Exams only"_s);
    addExam(u"e2"_s, examsOnly);
    const QString unused = addCollege(u"Unused"_s);
    const QString withCourse = addCollege(u"With course"_s);
    addCourse(u"k1"_s, withCourse);

    // Users are reported ahead of exams: 'Both' has one of each and gets the users message. A
    // course alone also blocks deletion.
    const QString users = u"لا يمكن حذف الكلية لوجود مستخدمين مرتبطين بها"_s;
    const QString exams = u"لا يمكن حذف الكلية لوجود امتحانات نشطة مرتبطة بها"_s;
    const QString courses = u"لا يمكن حذف الكلية لوجود مقررات دراسية مرتبطة بها"_s;
    struct Case {
        QString id;
        std::optional<Refusal> refusal;
    };
    const Case cases[] = {
        {both, Refusal{Failure::Kind::BusinessLogic, u"dependency_exists"_s, users}},
        {examsOnly, Refusal{Failure::Kind::BusinessLogic, u"dependency_exists"_s, exams}},
        {withCourse, Refusal{Failure::Kind::BusinessLogic, u"dependency_exists"_s, courses}},
        {QString(), Refusal{Failure::Kind::Validation, u"required_field"_s, u"معرف الكلية مطلوب"_s}},
        {unused, std::nullopt},
        {u"never-stored"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const Result<void> deleted = repository->deleteCollege(c.id);
        if (c.refusal) {
            ASSERT_FALSE(deleted);
            expectRefusal(deleted.error(), *c.refusal);
        } else {
            EXPECT_TRUE(deleted);
        }
    }
    EXPECT_FALSE(countedById(unused));
    EXPECT_TRUE(countedById(both));
    EXPECT_TRUE(countedById(withCourse));
    // The refused delete left the course row in place.
    EXPECT_EQ(db().customSelect(u"SELECT COUNT(*) FROM courses"_s).front().value(0).toInt(), 1);
}

TEST_F(CollegeAdminTest, countedListIsInCodePointOrderWithEveryUserAndExamCounted)
{
    const QString arabic = addCollege(u"هندسة"_s);
    const QString lower = addCollege(u"alpha"_s);
    const QString upper = addCollege(u"Zeta"_s);
    addProfile(u"u1"_s, arabic);
    addProfile(u"u2"_s, arabic);
    addExam(u"e1"_s, arabic);
    addExam(u"e2"_s, upper);

    // Order is by code point, not by locale: uppercase 'Zeta' comes before lowercase 'alpha', and
    // both come before the Arabic name.
    const std::vector<CollegeManagement> colleges = counted();
    ASSERT_EQ(colleges.size(), 3u);
    EXPECT_EQ(colleges[0].id, upper);
    EXPECT_EQ(colleges[1].id, lower);
    EXPECT_EQ(colleges[2].id, arabic);
    // Every profile and exam row counts toward its college, so the Arabic college shows 2 users
    // and 1 exam.
    EXPECT_EQ(std::pair(colleges[0].activeUsers, colleges[0].activeExams), std::pair(qint64{0}, qint64{1}));
    EXPECT_EQ(std::pair(colleges[1].activeUsers, colleges[1].activeExams), std::pair(qint64{0}, qint64{0}));
    EXPECT_EQ(std::pair(colleges[2].activeUsers, colleges[2].activeExams), std::pair(qint64{2}, qint64{1}));
}

TEST_F(CollegeAdminTest, liveListMatchesTheCountedListAndRecountsOnlyWhenCollegesChange)
{
    const QString science = addCollege(u"Science"_s);
    addCollege(u"Arts"_s);
    addProfile(u"u1"_s, science);

    std::vector<CollegeListResult> delivered;
    Subscription live = repository->watchColleges([&](const CollegeListResult& list) { delivered.push_back(list); });
    settle();
    // Exactly one delivery arrives after settling, and it equals a fresh counted read.
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_TRUE(delivered.back());
    EXPECT_EQ(*delivered.back(), counted());

    // A new profile changes the counts but causes no delivery; only a change to colleges triggers
    // a recount, so the new count is seen only by a fresh read.
    addProfile(u"u2"_s, science);
    settle();
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(countedById(science)->activeUsers, 2);

    addCollege(u"Medicine"_s);
    settle();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(*delivered.back(), counted());

    // After cancel, adding a college delivers nothing.
    live.cancel();
    addCollege(u"Law"_s);
    settle();
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(CollegeAdminTest, storageErrorsBecomeFailuresAndTheLiveListGoesOnAfterASwap)
{
    addCollege(u"Science"_s);
    std::vector<CollegeListResult> delivered;
    Subscription live = repository->watchColleges([&](const CollegeListResult& list) { delivered.push_back(list); });
    settle();

    // Closing the current database makes reads and writes fail. Each becomes a Server failure with
    // code server_error and a fixed Arabic prefix naming the operation, followed by the storage
    // error's text.
    const std::shared_ptr<LocalDatabase> old = handle->database();
    old->close();
    const CollegeListResult failed = repository->getColleges();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind(), Failure::Kind::Server);
    EXPECT_EQ(failed.error().code(), u"server_error"_s);
    EXPECT_TRUE(failed.error().message().startsWith(u"حدث خطأ أثناء جلب الكليات محلياً: "_s));
    const Result<CollegeManagement> added = repository->addCollege({{}, u"Arts"_s, {}, 0, 0});
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error().code(), u"server_error"_s);
    EXPECT_TRUE(added.error().message().startsWith(u"حدث خطأ أثناء إضافة الكلية محلياً: "_s));

    // A read error of the live list is not one of the program's exceptions: unknown, with its text.
    handle->hub().announce({u"colleges"_s});
    settle();
    ASSERT_EQ(delivered.size(), 2u);
    ASSERT_FALSE(delivered.back());
    EXPECT_EQ(delivered.back().error().code(), u"unknown_error"_s);
    EXPECT_FALSE(delivered.back().error().message().isEmpty());

    // Swapping in a new database file restarts the live list on it. The new, empty table is
    // delivered as a success.
    handle->swap(std::make_shared<LocalDatabase>(openConnection(folder.file(u"restored.db"_s))));
    settle();
    ASSERT_EQ(delivered.size(), 3u);
    ASSERT_TRUE(delivered.back());
    EXPECT_TRUE(delivered.back()->empty());
}

// A data source whose live list cannot be started.
class UnstartableDataSource : public CollegeAdminDataSource {
public:
    std::vector<CollegeManagementModel> getColleges() override { return {}; }
    // Throws instead of returning a subscription, so the repository's handling of a failed start
    // is what gets tested. The other operations do nothing or echo their input.
    Subscription watchColleges(CollegeModelsListener, CollegeWatchErrorListener) override
    {
        throw std::runtime_error("no live list");
    }
    CollegeManagementModel addCollege(const CollegeManagementModel& model) override { return model; }
    CollegeManagementModel updateCollege(const CollegeManagementModel& model) override { return model; }
    void deleteCollege(const QString&) override {}
};

TEST(CollegeAdminRepository, aLiveListThatCannotStartDeliversOneUnknownFailureUnlessCancelled)
{
    CollegeAdminRepositoryImpl repository(std::make_shared<UnstartableDataSource>());
    std::vector<CollegeListResult> delivered;
    Subscription live = repository.watchColleges([&](const CollegeListResult& list) { delivered.push_back(list); });
    // The failure is not delivered from inside watchColleges; it arrives only once the event loop
    // runs.
    EXPECT_TRUE(delivered.empty());
    CollegeAdminFixture::settle();
    ASSERT_EQ(delivered.size(), 1u);
    // The expected value is an UnknownFailure with code unknown_error, built from userErrorText of
    // a runtime_error.
    EXPECT_EQ(delivered.front(),
              CollegeListResult(fail(UnknownFailure(userErrorText(std::runtime_error("")), u"unknown_error"_s))));

    Subscription cancelled =
        repository.watchColleges([&](const CollegeListResult& list) { delivered.push_back(list); });
    // Cancelling before the loop runs means the queued failure of this second subscription is
    // never delivered.
    cancelled.cancel();
    CollegeAdminFixture::settle();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST(CollegeManagementModel, readsItsMapWithZeroForMissingCountsAndMatchesTheRowRoad)
{
    const QDateTime created = QDateTime::fromSecsSinceEpoch(1780000000);
    const LocalCollege row{u"c1"_s, u"علوم"_s, created};
    const CollegeManagementModel fromRow = CollegeManagementModel::fromRow(row, 3, 4);
    // The map round-trips to an equal model, and created_at is written in ISO form with
    // milliseconds.
    EXPECT_EQ(CollegeManagementModel::fromJson(fromRow.toJson()), fromRow);
    EXPECT_EQ(fromRow.toJson().value(u"created_at"_s).toString(), created.toString(Qt::ISODateWithMs));

    // A null active_users_count and an absent active_exams_count both read as zero. An ISO time
    // without milliseconds reads to the same moment, because the source time has whole seconds.
    const CollegeManagementModel partial =
        CollegeManagementModel::fromJson({{u"id"_s, u"c1"_s},
                                          {u"name"_s, u"علوم"_s},
                                          {u"created_at"_s, created.toString(Qt::ISODate)},
                                          {u"active_users_count"_s, QVariant()}});
    EXPECT_EQ(partial, CollegeManagementModel::fromRow(row, 0, 0));
    EXPECT_EQ(partial.toString(), u"CollegeManagement(id: c1, name: علوم, activeUsers: 0, activeExams: 0)"_s);
}

} // namespace
