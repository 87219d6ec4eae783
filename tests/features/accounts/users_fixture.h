/*
 * Test fixture for the user administration: the AuthFixture base runs wireUserAdministration to
 * fill the service locator, and the members then pull the user use cases and the users cubit from
 * that locator. The constructor sets the main administrator's password, signs in as that
 * administrator and keeps the signed-in id. Tests build unsaved accounts with newUser, store them
 * through added, and read the profile store directly to check what a use case wrote.
 */
#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "auth_fixture.h"
#include "core/account_settings.h"
#include "features/accounts/data/user_management_model.h"
#include "features/accounts/domain/add_user_use_case.h"
#include "features/accounts/domain/delete_user_use_case.h"
#include "features/accounts/domain/get_users_use_case.h"
#include "features/accounts/domain/reset_password_use_case.h"
#include "features/accounts/domain/update_user_use_case.h"
#include "features/accounts/presentation/state/users_cubit.h"
#include "features/admin/admin_module.h"
#include "support/qt_printers.h"

// gtest calls this overload when an assertion on UserManagement values fails, so the failure shows
// the account's toString text rather than raw bytes.
inline void PrintTo(const UserManagement& user, std::ostream* out)
{
    *out << user.toString().toStdString();
}

// The users administration as the program wires it, over the accounts fixture's database, with the
// main administrator given a password and signed in.
class UsersFixture : public AuthFixture {
protected:
    static inline const QString adminPassword = QStringLiteral("Chief#Pass1");
    static inline const QString userPassword = QStringLiteral("Strong#Pass1");

    // Handed to the AuthFixture constructor as its wiring step: the accounts services are
    // registered first and the admin module after them, into the same locator.
    static void wireUserAdministration(ServiceLocator& services, const TempFolder& folder)
    {
        wireAccounts(services, folder);
        registerAdminModule(services);
    }

    // The base class is built before any member, so the locator is already wired when the member
    // initialisers fetch each use case and the cubit from it.
    UsersFixture()
        : AuthFixture(&wireUserAdministration), m_getUsers(locator().get<GetUsersUseCase>()),
          m_addUser(locator().get<AddUserUseCase>()), m_updateUser(locator().get<UpdateUserUseCase>()),
          m_deleteUser(locator().get<DeleteUserUseCase>()), m_resetPassword(locator().get<ResetPasswordUseCase>()),
          m_cubit(locator().get<UsersCubit>())
    {
        // A non-fatal check: if setting the password fails the failure is recorded and
        // construction carries on into the sign-in.
        EXPECT_TRUE(m_services.auth->setInitialAdminPassword(adminPassword));
        signInAs(AccountSettings::adminLogin(), adminPassword);
        // Read from the live session right after sign-in, so this is the id of the account the
        // tests act as.
        m_adminId = m_services.auth->currentUser()->id;
    }

    void signInAs(const QString& email, const QString& password) const
    {
        // A fatal assertion here only returns from this helper, not from the calling test; the
        // streamed email names the account that could not sign in.
        ASSERT_TRUE(m_services.login->call({email, password})) << email.toStdString();
    }

    // An account as the users page hands it over: no id, no last sign-in.
    [[nodiscard]] static UserManagement newUser(const QString& email, UserRole role = UserRole::ExamOfficer,
                                                std::optional<QString> college = std::nullopt,
                                                const QString& fullName = QStringLiteral("سارة علي"),
                                                const QString& password = userPassword)
    {
        // The account gets the current time as its creation time and the given password, with no
        // id set.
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
        // On failure the error text goes into the recorded check and a default-constructed
        // UserManagement comes back, so the test keeps running with an empty account.
        const Result<UserManagement> created = m_addUser->call(user);
        EXPECT_TRUE(created) << (created ? std::string() : created.error().toString().toStdString());
        return created.value_or(UserManagement{});
    }

    // Counts every stored profile, the administrator's included.
    [[nodiscard]] qint64 profileCount() const { return static_cast<qint64>(m_services.profiles().getAll().size()); }
    // Dereferences the lookup straight away, so the caller must pass the id of a profile that
    // exists.
    [[nodiscard]] LocalProfile storedProfile(const QString& id) const { return *m_services.profiles().getById(id); }

    // Each pointer is fetched once per test, so every call in a test goes to the same use-case
    // object.
    std::shared_ptr<GetUsersUseCase> m_getUsers;
    std::shared_ptr<AddUserUseCase> m_addUser;
    std::shared_ptr<UpdateUserUseCase> m_updateUser;
    std::shared_ptr<DeleteUserUseCase> m_deleteUser;
    std::shared_ptr<ResetPasswordUseCase> m_resetPassword;
    std::shared_ptr<UsersCubit> m_cubit;
    QString m_adminId;
};
