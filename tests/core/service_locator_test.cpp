/*
 * Checks ServiceLocator, which maps a type to a factory, a lazy singleton or a given instance and
 * builds the object on get. The fixture resets the locator after each test.
 */
#include <gtest/gtest.h>

#include "core/service_locator.h"

namespace {

struct Widgetless {
    int id;
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    void TearDown() override { locator.reset(); }
    ServiceLocator locator;
};

TEST_F(ServiceLocatorTest, factoriesBuildAnewAndLazySingletonsOnce)
{
    int built = 0;
    // The factory stamps each object with the running count, so two builds hold different ids.
    locator.registerFactory<Widgetless>([&] { return std::make_shared<Widgetless>(Widgetless{++built}); });
    locator.registerLazySingleton<int>([&] {
        ++built;
        return std::make_shared<int>(7);
    });
    EXPECT_EQ(built, 0);
    // A factory builds anew on each get, so the two pointers differ.
    EXPECT_NE(locator.get<Widgetless>(), locator.get<Widgetless>());
    EXPECT_EQ(locator.get<int>(), locator.get<int>());
    // Two factory builds plus one singleton build make three, and none happened before the first
    // get.
    EXPECT_EQ(built, 3);
}

TEST_F(ServiceLocatorTest, unregisteredTypesFailAndRegistrationsKeepTheirOrder)
{
    EXPECT_THROW((void)locator.get<double>(), std::logic_error);
    // A given instance is listed under the LazySingleton kind, as the first entry below shows.
    locator.registerInstance<int>(std::make_shared<int>(1));
    locator.registerFactory<Widgetless>([] { return std::make_shared<Widgetless>(); });
    ASSERT_EQ(locator.registrations().size(), 2u);
    // Entries keep the order in which they were registered.
    EXPECT_EQ(locator.registrations()[0].kind, ServiceLocator::Kind::LazySingleton);
    EXPECT_EQ(locator.registrations()[1].kind, ServiceLocator::Kind::Factory);
    locator.unregister<int>();
    EXPECT_FALSE(locator.isRegistered<int>());
    // Unregistering removes that entry, leaving only the factory.
    EXPECT_EQ(locator.registrations().size(), 1u);
}

} // namespace
