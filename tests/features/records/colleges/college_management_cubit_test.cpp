/*
 * Tests CollegeManagementCubit resolved from the fixture's locator and records every state it
 * emits. Changes emit Loading followed by either a success text or the failure's own message, and
 * successes reload the list. Watching emits Loading followed by each list from the live table. A
 * failing live list starts a retry timer named liveListRetry, which stopping or closing cancels.
 */
#include <chrono>

#include <gtest/gtest.h>

#include <QTimer>

#include "features/records/colleges/college_admin_fixture.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class CollegeManagementCubitTest : public ::testing::Test, protected CollegeAdminFixture {
protected:
    CollegeManagementCubitTest()
    {
        // Records every emitted state, so tests check the whole sequence and not only the last
        // state.
        QObject::connect(&cubit, &StateHolder::stateChanged, [this] { states.push_back(cubit.state()); });
    }

    [[nodiscard]] std::vector<CollegeManagement> stored() const { return repository->getColleges().value(); }
    // Looks up the retry timer among the cubit's children by its object name and dereferences the
    // result without a check.
    [[nodiscard]] QTimer& retry() { return *cubit.findChild<QTimer*>(u"liveListRetry"_s); }
    // Takes the states recorded so far.
    [[nodiscard]] std::vector<CollegeManagementState> taken() { return std::exchange(states, {}); }

    // Resolved after the fixture's constructor has registered the modules, since base classes are
    // built before members.
    std::shared_ptr<CollegeManagementCubit> holder = services.get<CollegeManagementCubit>();
    CollegeManagementCubit& cubit = *holder;
    std::vector<CollegeManagementState> states;
};

TEST_F(CollegeManagementCubitTest, aSucceedingChangeShowsItsTextThenReloads)
{
    EXPECT_EQ(cubit.state(), CollegeManagementState(CollegeManagementInitial{}));

    cubit.addCollege({{}, u"Science"_s, QDateTime::currentDateTime(), 0, 0});
    // Each change emits four states before any event processing: Loading, the success text,
    // Loading again for the reload, then the reloaded list.
    EXPECT_EQ(taken(), (std::vector<CollegeManagementState>{
                           CollegeManagementLoading{}, CollegeManagementSuccess{u"تم إضافة الكلية بنجاح"_s},
                           CollegeManagementLoading{}, CollegeManagementLoaded{stored()}}));
    CollegeManagement science = stored().front();

    science.name = u"Sciences"_s;
    cubit.updateCollege(science);
    EXPECT_EQ(taken(), (std::vector<CollegeManagementState>{
                           CollegeManagementLoading{}, CollegeManagementSuccess{u"تم تحديث الكلية بنجاح"_s},
                           CollegeManagementLoading{}, CollegeManagementLoaded{stored()}}));
    EXPECT_EQ(stored().front().name, u"Sciences"_s);

    cubit.deleteCollege(science.id);
    // The reload after the delete gives an empty list.
    EXPECT_EQ(taken(), (std::vector<CollegeManagementState>{CollegeManagementLoading{},
                                                            CollegeManagementSuccess{u"تم حذف الكلية بنجاح"_s},
                                                            CollegeManagementLoading{}, CollegeManagementLoaded{}}));
}

TEST_F(CollegeManagementCubitTest, aRefusedChangeGivesTheFailuresOwnMessage)
{
    const QString id = addCollege(u"Science"_s);
    addExam(u"e1"_s, id);
    struct Case {
        const char* what;
        std::function<void()> act;
        QString message;
    };
    // A refused change stops after Loading and the refusal's message, with no reload.
    const Case cases[] = {
        {"duplicate",
         [&] {
             cubit.addCollege({{}, u"Science"_s, {}, 0, 0});
         },
         u"اسم الكلية موجود بالفعل"_s},
        {"short name",
         [&] {
             cubit.updateCollege({id, u"S"_s, {}, 0, 0});
         },
         u"اسم الكلية يجب أن يكون حرفين على الأقل"_s},
        {"in use", [&] { cubit.deleteCollege(id); }, u"لا يمكن حذف الكلية لوجود امتحانات نشطة مرتبطة بها"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(taken(), (std::vector<CollegeManagementState>{CollegeManagementLoading{},
                                                                CollegeManagementRefused{c.message}}));
    }
}

TEST_F(CollegeManagementCubitTest, watchingStartsWithLoadingFollowsTheTableAndStops)
{
    cubit.loadColleges();
    // loadColleges ends with an empty Loaded list.
    EXPECT_EQ(taken().back(), CollegeManagementState(CollegeManagementLoaded{}));

    // Loading again even though a list is held: the page shows its indicator until the first list.
    cubit.watchColleges();
    EXPECT_EQ(taken(), std::vector<CollegeManagementState>{CollegeManagementLoading{}});
    settle();
    // The first list arrives only after the event loop runs.
    EXPECT_EQ(taken(), std::vector<CollegeManagementState>{CollegeManagementLoaded{}});

    addCollege(u"Science"_s);
    settle();
    EXPECT_EQ(taken(), std::vector<CollegeManagementState>{CollegeManagementLoaded{stored()}});

    // After stopWatching, table changes produce no states.
    cubit.stopWatching();
    addCollege(u"Arts"_s);
    settle();
    EXPECT_TRUE(taken().empty());
}

TEST_F(CollegeManagementCubitTest, aFailingLiveListIsRetriedAfterThreeSecondsUntilThePageStopsWatching)
{
    addCollege(u"Science"_s);
    handle->database()->close();
    cubit.watchColleges();
    settle();
    const std::vector<CollegeManagementState> failed = taken();
    // Watching a closed database gives Loading then an Error, and it starts the retry timer at
    // three seconds.
    ASSERT_EQ(failed.size(), 2u);
    ASSERT_TRUE(std::holds_alternative<CollegeManagementError>(failed.back()));
    EXPECT_FALSE(std::get<CollegeManagementError>(failed.back()).message.isEmpty());
    EXPECT_TRUE(retry().isActive());
    EXPECT_EQ(retry().intervalAsDuration(), 3000ms);

    // The retry subscribes again, with a loading state first.
    handle->swap(std::make_shared<LocalDatabase>(openConnection(folder.file(u"restored.db"_s))));
    settle();
    states.clear();
    // The states from the swap's settle are discarded. A zero interval then lets the pending retry
    // fire on the next settle, and the retry subscribes again.
    cubit.setRetryInterval(0ms);
    settle();
    EXPECT_EQ(taken(), (std::vector<CollegeManagementState>{CollegeManagementLoading{}, CollegeManagementLoaded{}}));
    EXPECT_FALSE(retry().isActive());

    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    // Each way of leaving must stop a pending retry, so that nothing arrives afterwards.
    const Case cases[] = {
        {"the page stops watching", [&] { cubit.stopWatching(); }},
        {"the holder is closed", [&] { cubit.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An hour-long interval keeps the retry pending while its activity is checked.
        cubit.setRetryInterval(1h);
        handle->database()->close();
        // The announcement makes the live list re-read the closed database and fail.
        handle->hub().announce({u"colleges"_s});
        settle();
        EXPECT_TRUE(retry().isActive());
        c.leave();
        EXPECT_FALSE(retry().isActive());
        handle->swap(std::make_shared<LocalDatabase>(openConnection(folder.file(u"again.db"_s))));
        cubit.setRetryInterval(0ms);
        states.clear();
        settle();
        // Even with a zero interval nothing fires, which shows the retry was stopped and not
        // merely delayed.
        EXPECT_TRUE(taken().empty());
        // Watching again restores a live list for the next case.
        cubit.watchColleges();
        settle();
    }
    // After close, asking to watch again emits nothing.
    EXPECT_TRUE(taken().empty());
}

} // namespace
