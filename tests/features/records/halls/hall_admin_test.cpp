/*
 * Exercises hall administration through the repository and use cases against a test database with
 * the accounts and admin modules registered. It covers list order and derived usage figures,
 * validation and duplicate checks on add and update, limits on shrinking seats, dependency-checked
 * deletion, and how storage errors become server failures. Rows are seeded with database helpers
 * or raw SQL. Results are read back through GetHallsUseCase via halls() and stored(), so the
 * assertions see what the listing path returns. Each expected failure is compared on kind, code
 * and message together.
 */
#include <gtest/gtest.h>

#include "features/accounts/accounts_module.h"
#include "features/admin/admin_module.h"
#include "features/admin/data/admin_data_source.h"
#include "features/records/halls/data/hall_management_model.h"
#include "features/records/halls/domain/add_hall_use_case.h"
#include "features/records/halls/domain/delete_hall_use_case.h"
#include "features/records/halls/domain/get_halls_use_case.h"
#include "features/records/halls/domain/hall_admin_repository.h"
#include "features/records/halls/domain/update_hall_use_case.h"
#include "features/records/records_test_database.h"

using namespace Qt::StringLiterals;

namespace {

// Fills only the fields a caller supplies; an empty id lets addHall assign one, and counts, rate
// and sections stay at their defaults.
HallManagement hallNamed(const QString& name, int seats = 40, qint64 priority = 0, const QString& id = {})
{
    HallManagement hall;
    hall.id = id;
    hall.name = name;
    hall.totalSeats = seats;
    hall.priority = priority;
    return hall;
}

class HallAdminTest : public ::testing::Test {
protected:
    RecordsTestDatabase database{&registerAccountsCoreServices, &registerAdminModule};
    std::shared_ptr<HallAdminRepository> repository = database.get<HallAdminRepository>();

    [[nodiscard]] std::vector<HallManagement> halls()
    {
        auto listed = database.get<GetHallsUseCase>()->call();
        // The error text is built only when the listing failed, so a failure report carries the
        // reason.
        EXPECT_TRUE(listed.has_value()) << (listed ? "" : listed.error().toString().toStdString());
        // Falls back to an empty vector so the test keeps running after the non-fatal expectation.
        return listed.value_or(std::vector<HallManagement>{});
    }
    [[nodiscard]] HallManagement stored(const QString& id)
    {
        for (const HallManagement& hall : halls())
            if (hall.id == id)
                return hall;
        // Records the failure but returns a default hall, so the comparisons that follow fail
        // instead of crashing.
        ADD_FAILURE() << "no hall " << id.toStdString();
        return {};
    }
};

void expectFailure(const Failure& failure, Failure::Kind kind, const QString& code, const QString& message)
{
    EXPECT_EQ(failure.kind(), kind);
    EXPECT_EQ(failure.code(), code);
    EXPECT_EQ(failure.message(), message);
}

TEST_F(HallAdminTest, anEmptyTableListsNoHalls)
{
    EXPECT_TRUE(halls().empty());
}

TEST_F(HallAdminTest, listsByPriorityDescendingThenNameWithCountsRatesAndOwnSections)
{
    // h1 and h2 share priority 1, so the name breaks the tie: "A" (h2) comes before "B" (h1),
    // after h3 with priority 5.
    database.addHall(u"h1"_s, u"B"_s, 60, 1);
    database.addHall(u"h2"_s, u"A"_s, 10, 1);
    database.addHall(u"h3"_s, u"C"_s, 40, 5);
    database.addSection(u"s2"_s, u"h1"_s, 31, 60, 1);
    database.addSection(u"x1"_s, u"h3"_s, 1, 10);
    database.addSection(u"s1"_s, u"h1"_s, 1, 30, 0);
    // The three h1 exams have day offsets 0, -1 and -2, and all three count toward h1's active
    // exams.
    for (int i = 0; i < 3; ++i)
        database.addExam(u"e%1"_s.arg(i), u"h1"_s, 1, 5, -i);
    for (int i = 0; i < 12; ++i)
        database.addExam(u"f%1"_s.arg(i), u"h2"_s, 1, 1);

    const std::vector<HallManagement> listed = halls();

    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].id, u"h3"_s);
    EXPECT_EQ(listed[1].id, u"h2"_s);
    EXPECT_EQ(listed[2].id, u"h1"_s);
    struct Case {
        size_t index;
        int count;
        double rate;
        QString text;
        QStringList sectionIds;
    };
    // Rate is active exams over seats: h2 has 12/10 = 1.2, shown as "120.0%"; h1 has 3/60 = 0.05,
    // shown as "5.0%"; h3 has none.
    for (const Case& c : {Case{0, 0, 0.0, u"0.0%"_s, {u"x1"_s}}, Case{1, 12, 1.2, u"120.0%"_s, {}},
                          Case{2, 3, 0.05, u"5.0%"_s, {u"s2"_s, u"s1"_s}}}) {
        const HallManagement& hall = listed[c.index];
        EXPECT_EQ(hall.activeExamsCount, c.count) << hall.toString().toStdString();
        EXPECT_DOUBLE_EQ(hall.utilizationRate, c.rate);
        EXPECT_EQ(hall.utilizationText(), c.text);
        QStringList ids;
        for (const HallSection& section : hall.sections)
            ids << section.id;
        EXPECT_EQ(ids, c.sectionIds) << "sections in the order of the one read";
        for (const HallSection& section : hall.sections)
            EXPECT_EQ(section.hallId, hall.id);
    }
}

TEST_F(HallAdminTest, theListedCreationTimeIsTheStoredOne)
{
    const auto added = repository->addHall(hallNamed(u"Hall A"_s));
    ASSERT_TRUE(added.has_value());
    // Reads the raw stored row so the listed and returned creation times can be compared with what
    // was written.
    const LocalHall row = *database.db()
                               .select(database.db().halls())
                               .where(equals(database.db().halls().id(), added->id))
                               .getSingleOrNull();
    EXPECT_EQ(stored(added->id).createdAt, row.createdAt);
    EXPECT_EQ(added->createdAt, row.createdAt);
}

TEST_F(HallAdminTest, theListModelEqualsItsMapFormReadBack)
{
    database.addHall(u"h1"_s, u"Hall"_s, 60, 3);
    database.addSection(u"s1"_s, u"h1"_s, 1, 30);
    database.addExam(u"e1"_s, u"h1"_s, 1, 5);
    const HallManagementModel model = database.get<AdminDataSource>()->getHalls().front();
    // Sections go to fromJson as a separate argument next to the JSON form, and the rebuilt model
    // must equal the original.
    EXPECT_EQ(HallManagementModel::fromJson(model.toJson(), model.sections), model);
}

TEST_F(HallAdminTest, invalidHallsAreRefusedBeforeAnythingIsWritten)
{
    database.addHall(u"h1"_s, u"Stored"_s, 40);
    struct Case {
        QString name;
        int seats;
        QString code; // empty: accepted
        QString message;
    };
    // A trimmed length of 100 is accepted and 101 is refused; seats 1 and 1000 pass, while 0, -5
    // and 1001 fail.
    const QString longName = QString(100, u'n');
    const std::vector<Case> cases{
        {u""_s, 10, u"required_field"_s, u"اسم القاعة مطلوب"_s},
        {u"   "_s, 10, u"required_field"_s, u"اسم القاعة مطلوب"_s},
        {u" A "_s, 10, u"invalid_length"_s, u"اسم القاعة يجب أن يكون حرفين على الأقل"_s},
        {longName + u'x', 10, u"invalid_length"_s, u"اسم القاعة يجب أن يكون أقل من 100 حرف"_s},
        {u"AB"_s, 0, u"invalid_seats"_s, u"عدد المقاعد يجب أن يكون أكبر من صفر"_s},
        {u"AB"_s, -5, u"invalid_seats"_s, u"عدد المقاعد يجب أن يكون أكبر من صفر"_s},
        {u"AB"_s, 1001, u"invalid_seats"_s, u"عدد المقاعد يجب أن يكون أقل من 1000"_s},
        {u"AB"_s, 1, {}, {}},
        {longName, 1000, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " / " + std::to_string(c.seats));
        const qint64 before = database.count(u"halls"_s);
        const auto added = repository->addHall(hallNamed(c.name, c.seats));
        // Deletes whatever the add wrote, so updating h1 to the same name does not hit the
        // duplicate check.
        database.db().customStatement(u"DELETE FROM halls WHERE id <> 'h1'"_s);
        const auto updated = repository->updateHall(hallNamed(c.name, c.seats, 0, u"h1"_s));
        if (c.code.isEmpty()) {
            EXPECT_TRUE(added.has_value());
            EXPECT_TRUE(updated.has_value());
            continue;
        }
        ASSERT_FALSE(added.has_value());
        ASSERT_FALSE(updated.has_value());
        expectFailure(added.error(), Failure::Kind::Validation, c.code, c.message);
        expectFailure(updated.error(), Failure::Kind::Validation, c.code, c.message);
        // A rejected add or update leaves the table unchanged and h1 keeps its stored name.
        EXPECT_EQ(database.count(u"halls"_s), before);
        EXPECT_EQ(stored(u"h1"_s).name, u"Stored"_s);
    }
}

TEST_F(HallAdminTest, addingStoresTheHallWithANewIdAndNoUse)
{
    const auto added = database.get<AddHallUseCase>()->call(hallNamed(u"قاعة A1"_s, 120, 7));
    ASSERT_TRUE(added.has_value());
    // Generated ids are 36 characters long and all lowercase.
    EXPECT_EQ(added->id.size(), 36);
    EXPECT_EQ(added->id, added->id.toLower());
    EXPECT_EQ(added->activeExamsCount, 0);
    EXPECT_EQ(added->utilizationRate, 0.0);
    EXPECT_TRUE(added->sections.isEmpty());
    HallManagement expected = *added;
    EXPECT_EQ(stored(added->id), expected);
    EXPECT_EQ(stored(added->id).priority, 7);

    // A caller-supplied id is kept as given.
    const auto withId = repository->addHall(hallNamed(u"Given"_s, 10, 0, u"given-id"_s));
    ASSERT_TRUE(withId.has_value());
    EXPECT_EQ(withId->id, u"given-id"_s);
}

TEST_F(HallAdminTest, exactNameRepeatsAreRefusedButOtherLetterCasesPass)
{
    database.addHall(u"h1"_s, u"Hall A"_s, 40);
    const auto repeated = repository->addHall(hallNamed(u"Hall A"_s));
    ASSERT_FALSE(repeated.has_value());
    expectFailure(repeated.error(), Failure::Kind::Conflict, u"duplicate_hall"_s, u"اسم القاعة موجود بالفعل"_s);
    // The duplicate check compares names exactly, so "hall a" is accepted next to "Hall A".
    EXPECT_TRUE(repository->addHall(hallNamed(u"hall a"_s)).has_value());
    EXPECT_EQ(database.count(u"halls"_s), 2);
}

TEST_F(HallAdminTest, aNameThatSeveralStoredHallsBearIsStillADuplicate)
{
    database.addHall(u"h1"_s, u"Twin"_s, 40);
    database.addHall(u"h2"_s, u"Twin"_s, 40);
    database.addHall(u"h3"_s, u"Other"_s, 40);
    const auto added = repository->addHall(hallNamed(u"Twin"_s));
    ASSERT_FALSE(added.has_value());
    EXPECT_EQ(added.error().code(), u"duplicate_hall"_s);
    // On update, the same clash uses a different message, one that names another hall as the
    // owner.
    const auto renamed = repository->updateHall(hallNamed(u"Twin"_s, 40, 0, u"h3"_s));
    ASSERT_FALSE(renamed.has_value());
    EXPECT_EQ(renamed.error().message(), u"اسم القاعة موجود بالفعل لقاعة أخرى"_s);
}

TEST_F(HallAdminTest, changingKeepsTheIdAndCreationTimeAndGivesBackTheGivenUse)
{
    database.addHall(u"h1"_s, u"Hall A"_s, 40, 1);
    const QDateTime createdAt = stored(u"h1"_s).createdAt;
    HallManagement change = hallNamed(u"Hall A"_s, 80, 9, u"h1"_s);
    change.activeExamsCount = 4;
    change.utilizationRate = 0.5;
    change.createdAt = QDateTime::currentDateTime().addDays(-100);

    // The update keeps the stored creation time and ignores the one supplied. It returns the given
    // exam count and rate without recomputing them.
    const auto updated = database.get<UpdateHallUseCase>()->call(change);

    ASSERT_TRUE(updated.has_value());
    EXPECT_EQ(updated->createdAt, createdAt);
    EXPECT_EQ(updated->activeExamsCount, 4);
    EXPECT_EQ(updated->utilizationRate, 0.5);
    const HallManagement after = stored(u"h1"_s);
    EXPECT_EQ(after.totalSeats, 80);
    EXPECT_EQ(after.priority, 9);
    EXPECT_EQ(after.createdAt, createdAt);
}

TEST_F(HallAdminTest, changingRefusesAnotherHallsNameAndAnUnknownHall)
{
    database.addHall(u"h1"_s, u"Hall A"_s, 40);
    database.addHall(u"h2"_s, u"Hall B"_s, 40);
    const auto taken = repository->updateHall(hallNamed(u"Hall B"_s, 40, 0, u"h1"_s));
    ASSERT_FALSE(taken.has_value());
    expectFailure(taken.error(), Failure::Kind::Conflict, u"duplicate_hall"_s, u"اسم القاعة موجود بالفعل لقاعة أخرى"_s);
    const auto missing = repository->updateHall(hallNamed(u"Hall C"_s, 40, 0, u"nope"_s));
    ASSERT_FALSE(missing.has_value());
    expectFailure(missing.error(), Failure::Kind::Server, u"hall_not_found"_s, u"القاعة المراد تعديلها غير موجودة"_s);
    EXPECT_EQ(stored(u"h1"_s).name, u"Hall A"_s);
}

TEST_F(HallAdminTest, aHallCannotShrinkUnderItsSectionsOrItsComingAllocations)
{
    // Sections reach seat 70, so 70 is the smallest size accepted. The cases run in order on the
    // same hall, so it ends at 200 seats.
    database.addHall(u"h1"_s, u"Hall A"_s, 100);
    database.addSection(u"s1"_s, u"h1"_s, 1, 50);
    database.addSection(u"s2"_s, u"h1"_s, 51, 70);
    database.addExam(u"today"_s, u"h1"_s, 1, 60, 0);
    // The past exam holds seats up to 90 but has offset -1, so it does not limit shrinking;
    // today's exam up to seat 60 does.
    database.addExam(u"past"_s, u"h1"_s, 1, 90, -1);
    struct Case {
        int seats;
        QString message; // empty: accepted
    };
    const std::vector<Case> cases{
        {69, u"لا يمكن تقليل عدد المقاعد إلى أقل من 70 لأن أقسام القاعة تصل إلى المقعد 70"_s},
        {70, {}},
        {100, {}},
        {200, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seats);
        const auto updated = repository->updateHall(hallNamed(u"Hall A"_s, c.seats, 0, u"h1"_s));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(updated.has_value());
            EXPECT_EQ(stored(u"h1"_s).totalSeats, c.seats);
        } else {
            ASSERT_FALSE(updated.has_value());
            expectFailure(updated.error(), Failure::Kind::Validation, u"validation_error"_s, c.message);
        }
    }

    // With the sections gone, today's exam at seat 60 is the only bound: 59 is refused and 60
    // accepted, and the failed call leaves 200 stored.
    database.db().customStatement(u"DELETE FROM hall_sections"_s);
    const auto underToday = repository->updateHall(hallNamed(u"Hall A"_s, 59, 0, u"h1"_s));
    ASSERT_FALSE(underToday.has_value());
    EXPECT_EQ(underToday.error().message(),
              u"لا يمكن تقليل عدد المقاعد إلى أقل من 60 لوجود امتحانات قادمة محجوزة حتى المقعد 60"_s);
    EXPECT_EQ(stored(u"h1"_s).totalSeats, 200);
    EXPECT_TRUE(repository->updateHall(hallNamed(u"Hall A"_s, 60, 0, u"h1"_s)).has_value())
        << "yesterday's exam holds seat 90 but is over";
}

TEST_F(HallAdminTest, deletingTakesTheSectionsAlongButNeverAHallInUse)
{
    database.addHall(u"used"_s, u"Used"_s, 40);
    database.addHall(u"free"_s, u"Free"_s, 40);
    database.addSection(u"s1"_s, u"free"_s, 1, 20);
    database.addSection(u"s2"_s, u"used"_s, 1, 20);
    // Its only exam is 30 days in the past, yet it still blocks deletion, unlike the shrink check.
    database.addExam(u"e1"_s, u"used"_s, 1, 10, -30);

    const auto refused = database.get<DeleteHallUseCase>()->call({u"used"_s});
    ASSERT_FALSE(refused.has_value());
    expectFailure(refused.error(), Failure::Kind::BusinessLogic, u"dependency_exists"_s,
                  u"لا يمكن حذف القاعة لوجود امتحانات مجدولة بها"_s);
    // The refused delete leaves the hall's sections in place.
    EXPECT_EQ(database.count(u"hall_sections"_s, u"hall_id = 'used'"_s), 1);

    EXPECT_TRUE(database.get<DeleteHallUseCase>()->call({u"free"_s}).has_value());
    EXPECT_EQ(database.count(u"halls"_s, u"id = 'free'"_s), 0);
    EXPECT_EQ(database.count(u"hall_sections"_s, u"hall_id = 'free'"_s), 0);

    // Deleting an unknown id succeeds; only an empty id is refused, with a validation failure.
    EXPECT_TRUE(repository->deleteHall(u"no-such-hall"_s).has_value());
    const auto withoutId = repository->deleteHall({});
    ASSERT_FALSE(withoutId.has_value());
    expectFailure(withoutId.error(), Failure::Kind::Validation, u"required_field"_s, u"معرف القاعة مطلوب"_s);
    EXPECT_EQ(database.count(u"halls"_s), 1);
}

TEST_F(HallAdminTest, storageErrorsBecomeServerFailuresWithTheirStepsText)
{
    database.addHall(u"h1"_s, u"Hall A"_s, 40);
    // Closing the connection makes every repository call below fail at the storage layer.
    database.db().close();
    struct Case {
        Result<void> result;
        QString prefix;
    };
    // Collapses each result to Result<void> and keeps its error, so calls with different value
    // types fit one Case type.
    auto asVoid = [](const auto& result) { return result ? Result<void>() : Result<void>(fail(result.error())); };
    const std::vector<Case> cases{
        {asVoid(repository->getHalls()), u"حدث خطأ أثناء جلب القاعات محلياً: "_s},
        {asVoid(repository->addHall(hallNamed(u"New"_s))), u"حدث خطأ أثناء إضافة القاعة: "_s},
        {asVoid(repository->updateHall(hallNamed(u"New"_s, 40, 0, u"h1"_s))), u"حدث خطأ أثناء تحديث بيانات القاعة: "_s},
        {repository->deleteHall(u"h1"_s), u"حدث خطأ أثناء حذف القاعة: "_s},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.result.has_value());
        EXPECT_EQ(c.result.error().kind(), Failure::Kind::Server);
        EXPECT_EQ(c.result.error().code(), u"server_error"_s);
        EXPECT_TRUE(c.result.error().message().startsWith(c.prefix)) << c.result.error().message().toStdString();
        // The message is the step's prefix followed by a non-empty detail from the storage error.
        EXPECT_GT(c.result.error().message().size(), c.prefix.size());
    }
}

} // namespace
