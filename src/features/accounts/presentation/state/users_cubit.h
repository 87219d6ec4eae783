#pragma once

#include <memory>

#include <QString>

#include "core/result.h"
#include "core/state_holder.h"
#include "features/accounts/presentation/state/users_filter.h"
#include "features/accounts/presentation/state/users_state.h"

class AddUserUseCase;
class DeleteUserUseCase;
class GetUsersUseCase;
class ResetPasswordUseCase;
class UpdateUserUseCase;

// The users administration of the window. Every operation emits UsersLoading, then its success
// state or the failure's message (UsersError for the list's read, UsersRefused for a change); a
// successful add, update or delete then loads the list again. It also holds the page's role and
// college filter, which the page only forwards.
class UsersCubit : public Cubit<UsersState> {
    Q_OBJECT
public:
    UsersCubit(std::shared_ptr<GetUsersUseCase> getUsers, std::shared_ptr<AddUserUseCase> addUser,
               std::shared_ptr<UpdateUserUseCase> updateUser, std::shared_ptr<DeleteUserUseCase> deleteUser,
               std::shared_ptr<ResetPasswordUseCase> resetPassword, QObject* parent = nullptr);

    void loadUsers();
    // The account with its first password.
    void addUser(const UserManagement& user);
    void updateUser(const UserManagement& user);
    void deleteUser(const QString& userId);
    // Gives the account of the e-mail the configured reset password; nothing reloads after it.
    void resetPassword(const QString& email);

    void setFilter(const UsersFilter& filter) { m_filter = filter; }
    [[nodiscard]] const UsersFilter& filter() const { return m_filter; }

private:
    enum class AfterSuccess { Nothing, Reload };

    // Emits the success message (then reloads when asked) or the failure's message.
    void finish(const Result<void>& outcome, const QString& successMessage, AfterSuccess after);

    std::shared_ptr<GetUsersUseCase> m_getUsers;
    std::shared_ptr<AddUserUseCase> m_addUser;
    std::shared_ptr<UpdateUserUseCase> m_updateUser;
    std::shared_ptr<DeleteUserUseCase> m_deleteUser;
    std::shared_ptr<ResetPasswordUseCase> m_resetPassword;
    UsersFilter m_filter;
};
