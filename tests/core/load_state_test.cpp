#include <gtest/gtest.h>

#include <variant>

#include "core/failure.h"
#include "core/load_state.h"

namespace {

struct ItemsInitial {
    bool operator==(const ItemsInitial&) const = default;
};
struct ItemsLoading {
    bool operator==(const ItemsLoading&) const = default;
};
struct ItemsDeleting {
    bool operator==(const ItemsDeleting&) const = default;
};
struct ItemsLoaded {
    QStringList items;
    bool operator==(const ItemsLoaded&) const = default;
};
struct ItemsSuccess {
    QString message;
    bool operator==(const ItemsSuccess&) const = default;
};
struct ItemsError {
    QString message;
    bool operator==(const ItemsError&) const = default;
};
struct ItemsFailed {
    Failure failure;
};

using ItemsState = std::variant<ItemsInitial, ItemsLoading, ItemsDeleting, ItemsLoaded, ItemsSuccess, ItemsError>;

TEST(LoadStateTest, readsTheNamedStatesOfAnyHolder)
{
    struct Case {
        ItemsState state;
        LoadStatus expected;
    };
    const Case cases[] = {
        {ItemsInitial{}, LoadStatus::idle()},     {ItemsLoading{}, LoadStatus::loading()},
        {ItemsDeleting{}, LoadStatus::loading()}, {ItemsLoaded{{"a"}}, LoadStatus::loaded()},
        {ItemsSuccess{"تم"}, LoadStatus::idle()}, {ItemsError{"فشل"}, LoadStatus::failed("فشل")},
    };
    for (const Case& c : cases)
        EXPECT_EQ((loadStatusOf<AnyOf<ItemsLoading, ItemsDeleting>, ItemsLoaded, ItemsError>(c.state)), c.expected)
            << c.state.index();
}

TEST(LoadStateTest, aFailureStateGivesItsFailuresMessageOrWhatTheReaderMakesOfIt)
{
    const std::variant<ItemsLoading, ItemsLoaded, ItemsFailed> failed =
        ItemsFailed{ServerFailure("تعذر", "server_error")};
    EXPECT_EQ((loadStatusOf<ItemsLoading, ItemsLoaded, ItemsFailed>(failed)), LoadStatus::failed("تعذر"));
    EXPECT_EQ((loadStatusOf<ItemsLoading, ItemsLoaded, ItemsFailed>(
                  failed, [](const ItemsFailed& f) { return "خطأ: " + f.failure.message(); })),
              LoadStatus::failed("خطأ: تعذر"));
}

TEST(LoadStateTest, theSharedShapeComparesByValueAndHandsOutItsValue)
{
    LoadState<QStringList> state = Loading{};
    EXPECT_EQ(loadStatusOf(state), LoadStatus::loading());
    EXPECT_EQ(loadedValue(state), nullptr);

    state = Loaded<QStringList>{{"x", "y"}};
    EXPECT_EQ(loadStatusOf(state), LoadStatus::loaded());
    ASSERT_NE(loadedValue(state), nullptr);
    EXPECT_EQ(*loadedValue(state), QStringList({"x", "y"}));
    EXPECT_EQ(state, (LoadState<QStringList>{Loaded<QStringList>{{"x", "y"}}}));

    state = LoadFailed{"تعذر التحميل"};
    EXPECT_EQ(loadStatusOf(state), LoadStatus::failed("تعذر التحميل"));
    EXPECT_NE(state, (LoadState<QStringList>{LoadFailed{"آخر"}}));
}

} // namespace
