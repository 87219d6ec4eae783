/*
 * Checks the start-up wiring that configureDependencies does on the global service locator. It
 * covers the order in which registrations are recorded and which types hand out a new object on
 * each lookup and which a shared one. It also checks that the database file is created and seeded
 * with the admin profile, and that a stored session is picked up by a later registration. Each
 * test calls configureDependencies itself, and the fixture's TearDown resets the locator so the
 * next test starts from an empty one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/account_settings.h"
#include "core/dependency_injection.h"
#include "core/export/branding_service.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database.h"
#include "features/accounts/data/local_auth_service.h"
#include "features/accounts/data/session_store.h"
#include "features/accounts/domain/login_use_case.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/exams/data/seat_realtime_service.h"
#include "features/exams/domain/check_seat_availability_use_case.h"
#include "features/exams/domain/exam_repository.h"
#include "features/records/colleges/domain/college_repository.h"

namespace {

class DependencyInjectionTest : public ::testing::Test {
protected:
    // Clears every registration after each test, so the next configureDependencies starts on an
    // empty locator.
    void TearDown() override { locator().reset(); }

    // Lists type names in the order the locator keeps its registrations, which the order test
    // reads as start-up order.
    static QStringList registeredTypes()
    {
        QStringList names;
        for (const ServiceLocator::Registration& registration : locator().registrations())
            names << registration.typeName;
        return names;
    }
};

TEST_F(DependencyInjectionTest, coreServicesStartOnASeededDatabaseInOrder)
{
    configureDependencies();
    const QStringList types = registeredTypes();
    const QStringList coreOrder = {ServiceLocator::typeName<PreferencesStore>(), ServiceLocator::typeName<SessionStore>(),
                                   ServiceLocator::typeName<DatabaseHandle>(), ServiceLocator::typeName<LocalAuthService>(),
                                   ServiceLocator::typeName<BrandingService>()};
    // Starting at -1 means the first type only has to be present. A type that is missing gives
    // indexOf -1 and fails the strict comparison, and so does any type found earlier than the one
    // before it.
    qsizetype previous = -1;
    for (const QString& type : coreOrder) {
        const qsizetype position = types.indexOf(type);
        ASSERT_GT(position, previous) << type.toStdString();
        previous = position;
    }
    // AuthCubit and CollegeRepository only have to come after the core block and after each other,
    // not at fixed positions.
    EXPECT_LT(types.indexOf(ServiceLocator::typeName<BrandingService>()), types.indexOf(ServiceLocator::typeName<AuthCubit>()));
    EXPECT_LT(types.indexOf(ServiceLocator::typeName<AuthCubit>()), types.indexOf(ServiceLocator::typeName<CollegeRepository>()));

    // Straight after start-up the file exists and already holds the admin profile, yet no user is
    // logged in.
    EXPECT_TRUE(QFileInfo::exists(getDatabaseFile()));
    LocalDatabase& db = locator().get<DatabaseHandle>()->db();
    EXPECT_TRUE(db.profilesDao().getByEmail(AccountSettings::adminLogin()).has_value());
    EXPECT_FALSE(locator().get<LocalAuthService>()->currentUser().has_value());
}

TEST_F(DependencyInjectionTest, stateHoldersAreFactoriesAndTheRestShared)
{
    configureDependencies();
    // Each lookup of a state holder such as AuthCubit, or of SeatRealtimeService, builds a new
    // object, while use cases and repositories are one shared instance.
    EXPECT_NE(locator().get<AuthCubit>(), locator().get<AuthCubit>());
    EXPECT_EQ(locator().get<LoginUseCase>(), locator().get<LoginUseCase>());
    EXPECT_EQ(locator().get<CollegeRepository>(), locator().get<CollegeRepository>());
    // On a freshly seeded database the college query must succeed, even if it returns no colleges.
    EXPECT_TRUE(locator().get<CollegeRepository>()->getColleges().has_value());
    EXPECT_NE(locator().get<SeatRealtimeService>(), locator().get<SeatRealtimeService>());
    EXPECT_EQ(locator().get<ExamRepository>(), locator().get<ExamRepository>());
}

TEST_F(DependencyInjectionTest, seatChecksRunOnTheRegisteredDatabase)
{
    configureDependencies();
    // Asks about tomorrow from 09:00 to 11:00 for every seat pattern. On failure the assertion
    // prints the error's text.
    const auto seats = locator().get<CheckSeatAvailabilityUseCase>()->call(
        {QDateTime(QDate::currentDate().addDays(1), QTime()), "09:00", "11:00", SeatPattern::All});
    ASSERT_TRUE(seats.has_value()) << seats.error().toString().toStdString();
    EXPECT_EQ(*seats, 0); // no halls yet
}

TEST_F(DependencyInjectionTest, aStoredSessionIsRestoredDuringRegistration)
{
    configureDependencies();
    const QString adminId = locator().get<DatabaseHandle>()->db().profilesDao().getByEmail(AccountSettings::adminLogin())->id;
    // The session is saved before the reset, and the second registration must read it back and log
    // the same admin in again.
    locator().get<SessionStore>()->save(adminId);
    locator().reset();

    configureDependencies();
    ASSERT_TRUE(locator().get<LocalAuthService>()->currentUser().has_value());
    EXPECT_EQ(locator().get<LocalAuthService>()->currentUser()->id, adminId);
}

TEST_F(DependencyInjectionTest, anUnusableDatabaseFileEndsRegistration)
{
    QDir().mkpath(getDatabaseFile()); // a folder where the file belongs
    // A directory at the database path cannot be opened as the database file, so registration must
    // throw rather than carry on.
    EXPECT_ANY_THROW(configureDependencies());
}

} // namespace
