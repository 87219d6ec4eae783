/*
 * Checks loadStatusOf, which reduces any state variant to a LoadStatus once told which
 * alternatives mean loading, loaded and failed. It also checks the shared LoadState template with
 * its Loading, Loaded and LoadFailed states. Alternatives not named read as idle. A failed status
 * takes the state's message, its Failure's message, or whatever a reader function returns.
 */
#include <gtest/gtest.h>

#include <variant>

#include <QStringList>

#include "core/failure.h"
#include "core/load_state.h"

using namespace Qt::StringLiterals;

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
// Unlike the other states it has no operator== and holds a Failure instead of a message.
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
    // ItemsSuccess is not among the named types, so it reads as idle even though it carries a
    // message. ItemsDeleting counts as loading because it is listed inside AnyOf.
    const Case cases[] = {
        {ItemsInitial{}, LoadStatus::idle()},        {ItemsLoading{}, LoadStatus::loading()},
        {ItemsDeleting{}, LoadStatus::loading()},    {ItemsLoaded{{u"a"_s}}, LoadStatus::loaded()},
        {ItemsSuccess{u"تم"_s}, LoadStatus::idle()}, {ItemsError{u"فشل"_s}, LoadStatus::failed(u"فشل"_s)},
    };
    for (const Case& c : cases)
        EXPECT_EQ((loadStatusOf<AnyOf<ItemsLoading, ItemsDeleting>, ItemsLoaded, ItemsError>(c.state)), c.expected)
            << c.state.index();
}

TEST(LoadStateTest, aFailureStateGivesItsFailuresMessageOrWhatTheReaderMakesOfIt)
{
    const std::variant<ItemsLoading, ItemsLoaded, ItemsFailed> failed =
        ItemsFailed{ServerFailure(u"تعذر"_s, u"server_error"_s)};
    // Without a reader, the failed status takes the bare failure message.
    EXPECT_EQ((loadStatusOf<ItemsLoading, ItemsLoaded, ItemsFailed>(failed)), LoadStatus::failed(u"تعذر"_s));
    // A reader replaces that text; here it puts a prefix before the message.
    EXPECT_EQ((loadStatusOf<ItemsLoading, ItemsLoaded, ItemsFailed>(
                  failed, [](const ItemsFailed& f) { return u"خطأ: "_s + f.failure.message(); })),
              LoadStatus::failed(u"خطأ: تعذر"_s));
}

TEST(LoadStateTest, theSharedShapeComparesByValueAndHandsOutItsValue)
{
    LoadState<QStringList> state = Loading{};
    EXPECT_EQ(loadStatusOf(state), LoadStatus::loading());
    // loadedValue gives a pointer to the value only in Loaded and nullptr otherwise.
    EXPECT_EQ(loadedValue(state), nullptr);

    state = Loaded<QStringList>{{u"x"_s, u"y"_s}};
    EXPECT_EQ(loadStatusOf(state), LoadStatus::loaded());
    ASSERT_NE(loadedValue(state), nullptr);
    EXPECT_EQ(*loadedValue(state), QStringList({u"x"_s, u"y"_s}));
    // LoadState compares by alternative and content, so a fresh Loaded holding the same list is
    // equal.
    EXPECT_EQ(state, (LoadState<QStringList>{Loaded<QStringList>{{u"x"_s, u"y"_s}}}));

    state = LoadFailed{u"تعذر التحميل"_s};
    EXPECT_EQ(loadStatusOf(state), LoadStatus::failed(u"تعذر التحميل"_s));
    EXPECT_NE(state, (LoadState<QStringList>{LoadFailed{u"آخر"_s}}));
}

} // namespace
