/*
 * Tests how HallManagementCubit moves through its states when halls are loaded, added, updated and
 * deleted over a test database. Each fixture owns a fresh RecordsTestDatabase and takes the cubit
 * from it. A connection records a copy of every state the cubit emits, in order, so each test
 * compares that sequence. Cases in a table run one after another on the same data, so each case
 * starts from what the previous one left.
 */
#include <gtest/gtest.h>

#include "features/accounts/accounts_module.h"
#include "features/admin/admin_module.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"
#include "features/records/records_test_database.h"

using namespace Qt::StringLiterals;

namespace {

class HallManagementCubitTest : public ::testing::Test {
protected:
    // Builds a hall value for the cubit calls. The id is left empty unless one is given, as it is
    // for an add, and an update names the stored hall by its id.
    [[nodiscard]] static HallManagement hall(const QString& name, int seats, const QString& id = {})
    {
        HallManagement value;
        value.id = id;
        value.name = name;
        value.totalSeats = seats;
        return value;
    }
    // Yields an empty list unless the current state is HallManagementLoaded, so a size check fails
    // cleanly instead of reading a state that holds no halls.
    [[nodiscard]] std::vector<HallManagement> loadedHalls() const
    {
        const auto* loaded = std::get_if<HallManagementLoaded>(&cubit->state());
        return loaded ? loaded->halls : std::vector<HallManagement>{};
    }

    RecordsTestDatabase database{&registerAccountsCoreServices, &registerAdminModule};
    std::shared_ptr<HallManagementCubit> cubit = database.get<HallManagementCubit>();
    std::vector<HallManagementState> states;
    // Members are initialised in declaration order, so cubit already exists when this connect
    // runs. The initial state is never recorded, because the cubit holds it before the connection
    // is made.
    QMetaObject::Connection recording =
        QObject::connect(cubit.get(), &StateHolder::stateChanged, [this] { states.push_back(cubit->state()); });
};

TEST_F(HallManagementCubitTest, loadingEmitsLoadingThenTheList)
{
    database.addHall(u"h1"_s, u"Hall A"_s, 40);
    EXPECT_TRUE(std::holds_alternative<HallManagementInitial>(cubit->state()));

    cubit->loadHalls();

    // Two states: Loading, then the Loaded list holding the one stored hall.
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<HallManagementLoading>(states[0]));
    ASSERT_EQ(loadedHalls().size(), 1u);
    EXPECT_EQ(loadedHalls()[0].name, u"Hall A"_s);
}

TEST_F(HallManagementCubitTest, eachChangeReportsItsSuccessThenReloads)
{
    struct Case {
        std::function<void()> change;
        QString message;
        QStringList namesAfter;
    };
    database.addHall(u"h1"_s, u"Hall A"_s, 40);
    // Each case runs on what the one before it left. Adding B gives A and B. Renaming h1 to C
    // gives B and C. Deleting h1 leaves B.
    const std::vector<Case> cases{
        {[&] { cubit->addHall(hall(u"Hall B"_s, 60)); }, u"تم إضافة القاعة بنجاح"_s, {u"Hall A"_s, u"Hall B"_s}},
        {[&] { cubit->updateHall(hall(u"Hall C"_s, 60, u"h1"_s)); },
         u"تم تحديث القاعة بنجاح"_s,
         {u"Hall B"_s, u"Hall C"_s}},
        {[&] { cubit->deleteHall(u"h1"_s); }, u"تم حذف القاعة بنجاح"_s, {u"Hall B"_s}},
    };
    for (const Case& c : cases) {
        states.clear();
        c.change();
        // A successful change emits four states: Loading, Success with its message, Loading for
        // the reload, and the reloaded list that loadedHalls reads.
        ASSERT_EQ(states.size(), 4u);
        EXPECT_TRUE(std::holds_alternative<HallManagementLoading>(states[0]));
        EXPECT_EQ(states[1], HallManagementState(HallManagementSuccess{c.message}));
        EXPECT_TRUE(std::holds_alternative<HallManagementLoading>(states[2]));
        QStringList names;
        for (const HallManagement& listed : loadedHalls())
            names << listed.name;
        EXPECT_EQ(names, c.namesAfter);
    }
}

TEST_F(HallManagementCubitTest, aRefusedChangeShowsTheFailuresOwnMessageAndReloadsNothing)
{
    database.addHall(u"h1"_s, u"Hall A"_s, 40);
    // The exam scheduled in h1 makes h1's deletion refused. Hall A's name makes adding the same
    // name a duplicate.
    database.addExam(u"e1"_s, u"h1"_s, 1, 10);
    struct Case {
        std::function<void()> change;
        QString message;
    };
    const std::vector<Case> cases{
        {[&] { cubit->addHall(hall(u"Hall A"_s, 60)); }, u"اسم القاعة موجود بالفعل"_s},
        {[&] { cubit->addHall(hall(u"X"_s, 60)); }, u"اسم القاعة يجب أن يكون حرفين على الأقل"_s},
        {[&] { cubit->updateHall(hall(u"Hall Z"_s, 60, u"nope"_s)); }, u"القاعة المراد تعديلها غير موجودة"_s},
        {[&] { cubit->deleteHall(u"h1"_s); }, u"لا يمكن حذف القاعة لوجود امتحانات مجدولة بها"_s},
    };
    for (const Case& c : cases) {
        states.clear();
        c.change();
        // A refusal stops after Loading and Refused and starts no reload, so only two states are
        // recorded.
        ASSERT_EQ(states.size(), 2u);
        EXPECT_TRUE(std::holds_alternative<HallManagementLoading>(states[0]));
        EXPECT_EQ(states[1], HallManagementState(HallManagementRefused{c.message}));
    }
}

} // namespace
