/*
 * Checks that HolderScope builds a StateHolder through the global locator's factory only on the
 * first get, hands back that same instance afterwards, and closes it when the scope ends. The
 * fixture registers a counting factory before each test and resets the locator after it.
 */
#include "core/holder_scope.h"

#include <gtest/gtest.h>

namespace {

class CountingHolder : public StateHolder {
public:
    // static inline so every factory call in a test is counted; SetUp sets it back to zero.
    static inline int built = 0;
    CountingHolder() { ++built; }
};

class HolderScopeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CountingHolder::built = 0;
        locator().registerFactory<CountingHolder>([] { return std::make_shared<CountingHolder>(); });
    }
    void TearDown() override { locator().reset(); }
};

TEST_F(HolderScopeTest, buildsOnFirstUseKeepsTheInstanceAndClosesItWithTheScope)
{
    std::shared_ptr<CountingHolder> held;
    {
        HolderScope scope;
        EXPECT_EQ(CountingHolder::built, 0);
        held = scope.get<CountingHolder>();
        // The registered factory makes a new instance on each call, so equality here shows that
        // the scope caches the first one.
        EXPECT_EQ(scope.get<CountingHolder>(), held);
        EXPECT_EQ(CountingHolder::built, 1);
        EXPECT_FALSE(held->isClosed());
    }
    // held keeps the holder alive past the scope, so its closed flag can still be read.
    EXPECT_TRUE(held->isClosed());
}

TEST_F(HolderScopeTest, aMissingRegistrationFailsWithTheLocatorsError)
{
    // Clearing the registration made in SetUp leaves get with nothing to build from.
    locator().reset();
    HolderScope scope;
    EXPECT_THROW((void)scope.get<CountingHolder>(), std::logic_error);
}

} // namespace
