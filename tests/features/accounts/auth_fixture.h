/*
 * Base fixture for the account tests: wires the accounts services through the program's module
 * registration over a temporary folder and hands them out as one Services bundle. Construction
 * wires the process-wide locator and inserts one college. Destruction resets that locator so the
 * next test starts empty. addProfile writes profiles straight through the profiles DAO, outside
 * the sign-in code under test. sessionStored reads the session keys from the preferences store.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database_handle.h"
#include "database/local_database.h"
#include "database/profiles_dao.h"
#include "features/accounts/accounts_module.h"
#include "features/accounts/data/local_auth_service.h"
#include "features/accounts/data/password_hashing.h"
#include "features/accounts/data/session_store.h"
#include "features/accounts/domain/auth_repository.h"
#include "features/accounts/domain/change_password_use_case.h"
#include "features/accounts/domain/get_current_user_use_case.h"
#include "features/accounts/domain/login_use_case.h"
#include "features/accounts/domain/logout_use_case.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

// The examinations officer's password of the sign-in tests.
inline const QString officerPassword = QStringLiteral("Officer#2024");

// The accounts services as the program wires them, through the modules, over a real database file
// and preferences file in a temporary folder. The fixture's own set lives in the process-wide
// locator; start() wires a fresh set over the same files into a locator of its own, as a restart
// does.
class AuthFixture : public ::testing::Test {
protected:
    // Shared pointers taken from one locator, so a test can reach every layer of one wiring, from
    // the database handle up to the cubit.
    struct Services {
        std::shared_ptr<ServiceLocator> ownLocator; // none for the process-wide one
        std::shared_ptr<DatabaseHandle> database;
        std::shared_ptr<PreferencesStore> preferences;
        std::shared_ptr<SessionStore> sessions;
        std::shared_ptr<LocalAuthService> auth;
        std::shared_ptr<AuthRepository> repository;
        std::shared_ptr<LoginUseCase> login;
        std::shared_ptr<GetCurrentUserUseCase> getCurrentUser;
        std::shared_ptr<ChangePasswordUseCase> changePassword;
        std::shared_ptr<AuthCubit> cubit;

        // Goes through the handle on each call, so it reaches whatever database that set's handle
        // holds.
        [[nodiscard]] ProfilesDao& profiles() const { return database->db().profilesDao(); }
    };

    // Fills a locator over the fixture's files.
    using Wiring = void (*)(ServiceLocator& services, const TempFolder& folder);

    // Default wiring: test basics, then the core account services, then the auth module; a derived
    // fixture passes its own function to the constructor to register something else over the same
    // folder.
    static void wireAccounts(ServiceLocator& services, const TempFolder& folder)
    {
        registerTestBasics(services, folder);
        registerAccountsCoreServices(services);
        registerAuthModule(services);
    }

    // Id of the college every fixture inserts, for profiles that name a college.
    static constexpr const char* collegeId = "college-1";

    // m_folder is declared before m_wiring and m_services, so the temporary folder and the wiring
    // exist when servicesOn runs in this initialiser list; reordering those members would wire
    // services over members not yet constructed.
    explicit AuthFixture(Wiring wiring = &wireAccounts) : m_wiring(wiring), m_services(servicesOn(locator()))
    {
        insertCollege();
    }

    // Resets the process-wide locator so one test's services do not reach the next.
    ~AuthFixture() override { locator().reset(); }

    [[nodiscard]] Services start() const
    {
        auto own = std::make_shared<ServiceLocator>();
        Services s = servicesOn(*own);
        // Keeping the locator in the result keeps it alive for as long as the caller holds the
        // returned set.
        s.ownLocator = std::move(own);
        return s;
    }

    // Stores a profile with the password (none when empty) and gives its id.
    QString addProfile(const QString& email, const QString& password,
                       const QString& role = QStringLiteral("exam_officer"),
                       std::optional<QString> college = std::nullopt,
                       std::optional<QString> fullName = QStringLiteral("سارة علي")) const
    {
        // The id is derived from the e-mail, e.g. officer@depot gets id-officer@depot.
        const QString id = QStringLiteral("id-") + email;
        // A default PasswordHash leaves both stored columns at its defaults; the hashing tests
        // show that an empty pair is always refused.
        const PasswordHash stored = password.isEmpty() ? PasswordHash{} : hashPassword(password);
        LocalProfilesCompanion profile;
        profile.id = id;
        profile.email = email;
        profile.passwordHash = stored.hash;
        profile.passwordSalt = stored.salt;
        profile.fullName = std::move(fullName);
        profile.role = role;
        profile.collegeId = std::move(college);
        profile.createdAt = QDateTime::currentDateTime();
        m_services.profiles().insert(profile);
        return id;
    }

    [[nodiscard]] bool sessionStored() const
    {
        // True when either key remains, so a half-cleared session still counts as stored.
        return m_services.preferences->contains(SessionStore::userIdKey) ||
               m_services.preferences->contains(SessionStore::sessionTimeKey);
    }

    // Path of the database file inside the temporary folder.
    [[nodiscard]] QString databasePath() const { return m_folder.file(QStringLiteral("tovlira.db")); }

    TempFolder m_folder;
    Wiring m_wiring;
    Services m_services;

private:
    [[nodiscard]] Services servicesOn(ServiceLocator& services) const
    {
        m_wiring(services, m_folder);
        // The locator slot stays null here; start() fills it when the locator is one of its own.
        return {nullptr,
                services.get<DatabaseHandle>(),
                services.get<PreferencesStore>(),
                services.get<SessionStore>(),
                services.get<LocalAuthService>(),
                services.get<AuthRepository>(),
                services.get<LoginUseCase>(),
                services.get<GetCurrentUserUseCase>(),
                services.get<ChangePasswordUseCase>(),
                services.get<AuthCubit>()};
    }

    // Inserted directly through the database so that profiles may refer to collegeId.
    void insertCollege() const
    {
        LocalDatabase& db = m_services.database->db();
        LocalCollegesCompanion college;
        college.id = QString::fromLatin1(collegeId);
        college.name = QStringLiteral("كلية الهندسة");
        db.insert(db.colleges(), college);
    }
};
