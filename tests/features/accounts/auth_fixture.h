#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include "core/preferences_store.h"
#include "database/database_handle.h"
#include "database/local_database.h"
#include "database/profiles_dao.h"
#include "database/seed_defaults.h"
#include "features/accounts/data/auth_data_source_impl.h"
#include "features/accounts/data/auth_repository_impl.h"
#include "features/accounts/data/local_auth_service.h"
#include "features/accounts/data/password_hashing.h"
#include "features/accounts/data/session_store.h"
#include "features/accounts/domain/change_password_use_case.h"
#include "features/accounts/domain/get_current_user_use_case.h"
#include "features/accounts/domain/login_use_case.h"
#include "features/accounts/domain/logout_use_case.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "support/temp_folder.h"

// The accounts services as the program builds them, over a real database file and preferences
// file in a temporary folder. start() builds a fresh set over the same files, as a restart does.
class AuthFixture : public ::testing::Test {
protected:
    struct Services {
        std::shared_ptr<DatabaseHandle> database;
        std::shared_ptr<PreferencesStore> preferences;
        std::shared_ptr<SessionStore> sessions;
        std::shared_ptr<LocalAuthService> auth;
        std::shared_ptr<AuthRepository> repository;
        std::shared_ptr<LoginUseCase> login;
        std::shared_ptr<GetCurrentUserUseCase> getCurrentUser;
        std::shared_ptr<ChangePasswordUseCase> changePassword;
        std::unique_ptr<AuthCubit> cubit;

        [[nodiscard]] ProfilesDao& profiles() const { return database->db().profilesDao(); }
    };

    static constexpr const char* collegeId = "college-1";

    AuthFixture() : m_services(start()) { insertCollege(); }

    [[nodiscard]] Services start() const
    {
        Services s;
        s.database = std::make_shared<DatabaseHandle>(std::make_shared<LocalDatabase>(openConnection(databasePath())));
        seedDefaults(s.database->db());
        s.preferences = std::make_shared<PreferencesStore>(m_folder.file("preferences.ini"));
        s.sessions = std::make_shared<SessionStore>(s.preferences);
        s.auth = std::make_shared<LocalAuthService>(s.database, s.sessions);
        s.auth->restoreSession();
        s.repository = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthDataSourceImpl>(s.auth));
        s.login = std::make_shared<LoginUseCase>(s.repository);
        s.getCurrentUser = std::make_shared<GetCurrentUserUseCase>(s.repository);
        s.changePassword = std::make_shared<ChangePasswordUseCase>(s.repository);
        s.cubit = std::make_unique<AuthCubit>(s.login, std::make_shared<LogoutUseCase>(s.repository), s.getCurrentUser,
                                              s.changePassword);
        return s;
    }

    // Stores a profile with the password (none when empty) and gives its id.
    QString addProfile(const QString& email, const QString& password, const QString& role = "exam_officer",
                       std::optional<QString> college = std::nullopt,
                       std::optional<QString> fullName = QString("سارة علي")) const
    {
        const QString id = "id-" + email;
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
        return m_services.preferences->contains(SessionStore::userIdKey) ||
               m_services.preferences->contains(SessionStore::sessionTimeKey);
    }

    [[nodiscard]] QString databasePath() const { return m_folder.file("tovlira.db"); }

    TempFolder m_folder;
    Services m_services;

private:
    void insertCollege() const
    {
        LocalDatabase& db = m_services.database->db();
        LocalCollegesCompanion college;
        college.id = QString(collegeId);
        college.name = QString("كلية الهندسة");
        db.insert(db.colleges(), college);
    }
};
