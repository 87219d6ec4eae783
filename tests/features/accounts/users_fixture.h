#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "auth_fixture.h"
#include "core/account_settings.h"
#include "core/identifiers.h"
#include "features/accounts/data/local_user_service.h"
#include "features/accounts/data/user_admin_data_source_impl.h"
#include "features/accounts/data/user_admin_repository_impl.h"
#include "features/accounts/domain/add_user_use_case.h"
#include "features/accounts/domain/delete_user_use_case.h"
#include "features/accounts/domain/get_users_use_case.h"
#include "features/accounts/domain/reset_password_use_case.h"
#include "features/accounts/domain/update_user_use_case.h"
#include "features/accounts/presentation/state/users_cubit.h"
#include "support/qt_printers.h"

inline void PrintTo(const UserManagement& user, std::ostream* out)
{
    *out << user.toString().toStdString();
}

// The users administration over the accounts fixture's database, with the main administrator
// given a password and signed in.
class UsersFixture : public AuthFixture {
protected:
    static inline const QString adminPassword = QStringLiteral("Chief#Pass1");
    static inline const QString userPassword = QStringLiteral("Strong#Pass1");

    UsersFixture()
    {
        m_userService = std::make_shared<LocalUserService>(m_services.database, std::make_shared<UuidGenerator>());
        m_repository = std::make_shared<UserAdminRepositoryImpl>(
            std::make_shared<UserAdminDataSourceImpl>(m_services.database, m_userService));
        m_getUsers = std::make_shared<GetUsersUseCase>(m_repository, m_services.repository);
        m_addUser = std::make_shared<AddUserUseCase>(m_repository, m_services.repository);
        m_updateUser = std::make_shared<UpdateUserUseCase>(m_repository, m_services.repository);
        m_deleteUser = std::make_shared<DeleteUserUseCase>(m_repository, m_services.repository);
        m_resetPassword = std::make_shared<ResetPasswordUseCase>(m_repository, m_services.repository);
        m_cubit = std::make_unique<UsersCubit>(m_getUsers, m_addUser, m_updateUser, m_deleteUser, m_resetPassword);

        EXPECT_TRUE(m_services.auth->setInitialAdminPassword(adminPassword));
        signInAs(AccountSettings::adminLogin(), adminPassword);
        m_adminId = m_services.auth->currentUser()->id;
    }

    void signInAs(const QString& email, const QString& password) const
    {
        ASSERT_TRUE(m_services.login->call({email, password})) << email.toStdString();
    }

    // An account as the users page hands it over: no id, no last sign-in.
    [[nodiscard]] static UserManagement newUser(const QString& email, UserRole role = UserRole::ExamOfficer,
                                                std::optional<QString> college = std::nullopt,
                                                const QString& fullName = QStringLiteral("سارة علي"),
                                                const QString& password = userPassword)
    {
        UserManagement user;
        user.email = email;
        user.fullName = fullName;
        user.role = role;
        user.collegeId = std::move(college);
        user.createdAt = QDateTime::currentDateTime();
        user.password = password;
        return user;
    }

    // Adds the account through the use case; gives the created account.
    UserManagement added(const UserManagement& user) const
    {
        const Result<UserManagement> created = m_addUser->call(user);
        EXPECT_TRUE(created) << (created ? std::string() : created.error().toString().toStdString());
        return created.value_or(UserManagement{});
    }

    [[nodiscard]] qint64 profileCount() const { return static_cast<qint64>(m_services.profiles().getAll().size()); }
    [[nodiscard]] LocalProfile storedProfile(const QString& id) const { return *m_services.profiles().getById(id); }

    std::shared_ptr<LocalUserService> m_userService;
    std::shared_ptr<UserAdminRepository> m_repository;
    std::shared_ptr<GetUsersUseCase> m_getUsers;
    std::shared_ptr<AddUserUseCase> m_addUser;
    std::shared_ptr<UpdateUserUseCase> m_updateUser;
    std::shared_ptr<DeleteUserUseCase> m_deleteUser;
    std::shared_ptr<ResetPasswordUseCase> m_resetPassword;
    std::unique_ptr<UsersCubit> m_cubit;
    QString m_adminId;
};
