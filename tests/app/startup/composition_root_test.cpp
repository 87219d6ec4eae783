/*
 * Builds the real dependency graph through configureDependencies into a ServiceLocator. The
 * preferences and database live in a temporary folder. The tests check the order of registration,
 * and which types are factories (a new object on each get) and which are shared. They also check
 * that the database starts seeded with the admin account and that halls kept through the
 * administration cubits reach the seat checks. A saved session must be restored by a second
 * configuration over the same folder, and a folder in the database's place must make registration
 * throw.
 */
#include "app/startup/composition_root.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/account_settings.h"
#include "core/export/branding_service.h"
#include "core/identifiers.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database.h"
#include "features/accounts/data/local_auth_service.h"
#include "features/accounts/data/session_store.h"
#include "features/accounts/domain/login_use_case.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/admin/domain/admin_repository.h"
#include "features/exams/data/seat_allocation_engine.h"
#include "features/exams/data/seat_realtime_service.h"
#include "features/exams/domain/check_seat_availability_use_case.h"
#include "features/exams/domain/exam_repository.h"
#include "features/exams/domain/get_hall_availability_use_case.h"
#include "features/maintenance/data/local_backup_service.h"
#include "features/records/colleges/domain/college_repository.h"
#include "features/records/colleges/presentation/state/college_management_cubit.h"
#include "features/records/courses/data/course_remote_data_source.h"
#include "features/records/courses/presentation/state/course_cubit.h"
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"
#include "features/records/halls/presentation/state/hall_management_cubit.h"
#include "features/records/halls/presentation/state/hall_sections_cubit.h"
#include "support/test_services.h"

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh folder and locator. configure can also fill another locator over the same
// files, which stands for a restart of the program.
class CompositionRootTest : public ::testing::Test {
protected:
    void configure(ServiceLocator& services) const
    {
        configureDependencies(services, testPreferences(m_folder), testDatabase(m_folder));
    }

    // Collects the type names in the order the locator holds its registrations, so the order test
    // can compare their indexes.
    [[nodiscard]] QStringList registeredTypes() const
    {
        QStringList names;
        for (const ServiceLocator::Registration& registration : m_services.registrations())
            names << registration.typeName;
        return names;
    }

    TempFolder m_folder;
    ServiceLocator m_services;
};

TEST_F(CompositionRootTest, registersTheCoreGroupThenTheFeatureGroupsInOrder)
{
    configure(m_services);
    const QStringList types = registeredTypes();
    const QStringList order = {
        ServiceLocator::typeName<PreferencesStore>(),    ServiceLocator::typeName<UuidGenerator>(),
        ServiceLocator::typeName<DatabaseHandle>(),      ServiceLocator::typeName<SessionStore>(),
        ServiceLocator::typeName<LocalAuthService>(),    ServiceLocator::typeName<SeatAllocationEngine>(),
        ServiceLocator::typeName<LocalBackupService>(),  ServiceLocator::typeName<BrandingService>(),
        ServiceLocator::typeName<AuthCubit>(),           ServiceLocator::typeName<ExamRepository>(),
        ServiceLocator::typeName<CourseCubit>(),         ServiceLocator::typeName<ExamTypeCubit>(),
        ServiceLocator::typeName<CollegeRepository>(),   ServiceLocator::typeName<CollegeManagementCubit>(),
        ServiceLocator::typeName<HallManagementCubit>(), ServiceLocator::typeName<AdminRepository>()};
    // Starting at -1 lets the first type sit at index 0. Each later type must have a larger index.
    // A type that is missing gives -1 from indexOf and fails the assertion.
    qsizetype previous = -1;
    for (const QString& type : order) {
        const qsizetype position = types.indexOf(type);
        ASSERT_GT(position, previous) << type.toStdString();
        previous = position;
    }
}

TEST_F(CompositionRootTest, startsOnASeededDatabaseWithNobodySignedIn)
{
    configure(m_services);
    LocalDatabase& db = m_services.get<DatabaseHandle>()->db();
    // The admin login is seeded during registration, yet no user is signed in.
    EXPECT_TRUE(db.profilesDao().getByEmail(AccountSettings::adminLogin()).has_value());
    EXPECT_FALSE(m_services.get<LocalAuthService>()->currentUser().has_value());
}

TEST_F(CompositionRootTest, stateHoldersAreFactoriesAndTheRestShared)
{
    configure(m_services);
    // Two get calls returning different pointers mean the type is registered as a factory. Equal
    // pointers mean it is one shared instance.
    EXPECT_NE(m_services.get<AuthCubit>(), m_services.get<AuthCubit>());
    EXPECT_NE(m_services.get<SeatRealtimeService>(), m_services.get<SeatRealtimeService>());
    EXPECT_NE(m_services.get<CourseCubit>(), m_services.get<CourseCubit>());
    EXPECT_EQ(m_services.get<CourseRemoteDataSource>(), m_services.get<CourseRemoteDataSource>());
    EXPECT_EQ(m_services.get<LoginUseCase>(), m_services.get<LoginUseCase>());
    EXPECT_EQ(m_services.get<ExamRepository>(), m_services.get<ExamRepository>());
    EXPECT_EQ(m_services.get<CollegeRepository>(), m_services.get<CollegeRepository>());
    // A value rather than an error shows the shared repository can already read the seeded
    // database.
    EXPECT_TRUE(m_services.get<CollegeRepository>()->getColleges().has_value());
    EXPECT_NE(m_services.get<CollegeManagementCubit>(), m_services.get<CollegeManagementCubit>());
    // The halves of the administration repository are the one AdminRepository.
    EXPECT_EQ(m_services.get<CollegeAdminRepository>(),
              std::static_pointer_cast<CollegeAdminRepository>(m_services.get<AdminRepository>()));
    EXPECT_EQ(m_services.get<HallAdminRepository>(),
              std::static_pointer_cast<HallAdminRepository>(m_services.get<AdminRepository>()));
    EXPECT_NE(m_services.get<ExamTypeCubit>(), m_services.get<ExamTypeCubit>());
    EXPECT_NE(m_services.get<HallManagementCubit>(), m_services.get<HallManagementCubit>());
    EXPECT_NE(m_services.get<HallSectionsCubit>(), m_services.get<HallSectionsCubit>());
}

TEST_F(CompositionRootTest, seatChecksRunOnTheRegisteredDatabase)
{
    configure(m_services);
    // Tomorrow from 09:00 to 11:00 with every seat pattern. With no halls the count is 0, and
    // getting a value rather than an error shows the use case reached the registered database.
    const auto seats = m_services.get<CheckSeatAvailabilityUseCase>()->call(
        {QDate::currentDate().addDays(1).startOfDay(), u"09:00"_s, u"11:00"_s, SeatPattern::All});
    ASSERT_TRUE(seats.has_value()) << seats.error().toString().toStdString();
    EXPECT_EQ(*seats, 0); // no halls yet
}

TEST_F(CompositionRootTest, hallsAndSectionsKeptByTheAdministrationReachTheSeatChecks)
{
    configure(m_services);
    // Each get returns a new cubit, so the hall is added through one cubit and checked in that
    // same cubit's state. The state must be Loaded with exactly one hall.
    const auto halls = m_services.get<HallManagementCubit>();
    HallManagement hall;
    hall.name = u"Hall A"_s;
    hall.totalSeats = 60;
    halls->addHall(hall);
    const auto* loaded = std::get_if<HallManagementLoaded>(&halls->state());
    ASSERT_TRUE(loaded && loaded->halls.size() == 1);
    const auto sections = m_services.get<HallSectionsCubit>();
    // The sections cubit is loaded with the new hall's id and the same 60 given as totalSeats. One
    // row is added and given the name A-S1 and the values "1" and "40", and save must report it
    // saved.
    sections->load(loaded->halls.front().id, 60);
    sections->addRow();
    sections->editRow(0, {std::nullopt, u"A-S1"_s, u"1"_s, u"40"_s});
    ASSERT_TRUE(sections->save().saved);

    const SeatCheckParams slot{QDate::currentDate().addDays(1).startOfDay(), u"09:00"_s, u"11:00"_s, SeatPattern::All};
    const auto seats = m_services.get<CheckSeatAvailabilityUseCase>()->call(slot);
    ASSERT_TRUE(seats.has_value()) << seats.error().toString().toStdString();
    // The seat count comes to the hall's 60, while the availability listing carries the one
    // section with the end seat 40 entered in the row.
    EXPECT_EQ(*seats, 60);
    const auto availability = m_services.get<GetHallAvailabilityUseCase>()->call(slot);
    ASSERT_TRUE(availability.has_value());
    ASSERT_EQ(availability->size(), 1);
    ASSERT_EQ(availability->front().sections.size(), 1);
    EXPECT_EQ(availability->front().sections.front().name, u"A-S1"_s);
    EXPECT_EQ(availability->front().sections.front().endSeat, 40);
}

TEST_F(CompositionRootTest, aStoredSessionIsRestoredDuringRegistration)
{
    configure(m_services);
    const QString adminId =
        m_services.get<DatabaseHandle>()->db().profilesDao().getByEmail(AccountSettings::adminLogin())->id;
    // The session is saved through the first locator. A second locator configured over the same
    // folder stands for the next start of the program.
    m_services.get<SessionStore>()->save(adminId);

    ServiceLocator restarted;
    configure(restarted);
    ASSERT_TRUE(restarted.get<LocalAuthService>()->currentUser().has_value());
    EXPECT_EQ(restarted.get<LocalAuthService>()->currentUser()->id, adminId);
}

TEST_F(CompositionRootTest, anUnusableDatabaseFileEndsRegistration)
{
    // A directory is made at the database file's path, so opening the database fails and configure
    // throws.
    QDir().mkpath(m_folder.file(u"tovlira.db"_s)); // a folder where the file belongs
    EXPECT_ANY_THROW(configure(m_services));
}

TEST_F(CompositionRootTest, theProgramUsesItsOwnPreferencesAndDatabaseFiles)
{
    // The one-argument overload uses the program's own file locations rather than the test folder.
    configureDependencies(m_services);
    EXPECT_TRUE(QFileInfo::exists(getDatabaseFile()));
    EXPECT_EQ(m_services.get<PreferencesStore>()->filePath(), PreferencesStore::open()->filePath());
}

} // namespace
