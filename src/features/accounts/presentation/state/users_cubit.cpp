/*
 * Runs the users page's operations on the injected use cases and turns each outcome into
 * UsersState emissions. Every operation first emits UsersLoading. loadUsers ends in UsersLoaded or
 * UsersError. The four changes pass a Result<void> to finish, which picks UsersRefused,
 * UsersMessage or ChangeSavedWithDiskError. For add, update and delete, finish then calls
 * loadUsers again, so the state ends on the fresh list. outcomeOf lets changes whose use cases
 * return a value share finish.
 */
#include "features/accounts/presentation/state/users_cubit.h"

#include "features/accounts/domain/add_user_use_case.h"
#include "features/accounts/domain/delete_user_use_case.h"
#include "features/accounts/domain/get_users_use_case.h"
#include "features/accounts/domain/reset_password_use_case.h"
#include "features/accounts/domain/update_user_use_case.h"

using namespace Qt::StringLiterals;

namespace {

// Keeps only whether a typed result succeeded, so add and update fit finish's Result<void>; any
// value the result carries is dropped.
template <class T> Result<void> outcomeOf(const Result<T>& result)
{
    if (!result)
        return fail(result.error());
    return {};
}

} // namespace

UsersCubit::UsersCubit(std::shared_ptr<GetUsersUseCase> getUsers, std::shared_ptr<AddUserUseCase> addUser,
                       std::shared_ptr<UpdateUserUseCase> updateUser, std::shared_ptr<DeleteUserUseCase> deleteUser,
                       std::shared_ptr<ResetPasswordUseCase> resetPassword, QObject* parent)
    : Cubit<UsersState>(UsersInitial{}), m_getUsers(std::move(getUsers)), m_addUser(std::move(addUser)),
      m_updateUser(std::move(updateUser)), m_deleteUser(std::move(deleteUser)),
      m_resetPassword(std::move(resetPassword))
{
    // The base is given only the initial state, so the Qt parent is set here; with a parent, the
    // QObject tree owns the cubit.
    setParent(parent);
}

void UsersCubit::loadUsers()
{
    // The call below is synchronous, so observers see UsersLoading and then the result within this
    // one call.
    emitState(UsersLoading{});
    Result<std::vector<UserManagement>> users = m_getUsers->call();
    if (users)
        emitState(UsersLoaded{std::move(*users)});
    else
        emitState(UsersError{users.error().message()});
}

void UsersCubit::addUser(const UserManagement& user)
{
    emitState(UsersLoading{});
    finish(outcomeOf(m_addUser->call(user)), u"تم إضافة المستخدم بنجاح"_s, AfterSuccess::Reload);
}

void UsersCubit::updateUser(const UserManagement& user)
{
    emitState(UsersLoading{});
    finish(outcomeOf(m_updateUser->call(user)), u"تم تحديث المستخدم بنجاح"_s, AfterSuccess::Reload);
}

void UsersCubit::deleteUser(const QString& userId)
{
    emitState(UsersLoading{});
    // Delete and reset already return Result<void>, so they skip outcomeOf; the braces build each
    // use case's parameters.
    finish(m_deleteUser->call({userId}), u"تم حذف المستخدم بنجاح"_s, AfterSuccess::Reload);
}

void UsersCubit::resetPassword(const QString& email)
{
    emitState(UsersLoading{});
    // The list is not reloaded, so the state stays on UsersMessage after the reset.
    finish(m_resetPassword->call({email}), u"تم إرسال رابط إعادة تعيين كلمة المرور"_s, AfterSuccess::Nothing);
}

void UsersCubit::finish(const Result<void>& outcome, const QString& successMessage, AfterSuccess after)
{
    // Only a failure that isSavedWithDiskError rejects becomes a refusal, which returns before any
    // reload; the list last emitted stays on screen.
    if (!outcome && !isSavedWithDiskError(outcome.error())) {
        emitState(UsersRefused{outcome.error().message()});
        return;
    }
    // A change stored with a disk error goes on as a success, with the failure's sentence.
    if (outcome)
        emitState(UsersMessage{successMessage});
    else
        emitState(ChangeSavedWithDiskError{outcome.error().message()});
    // The disk-error case reaches this point too, so a stored change with a disk error still
    // reloads the list, like a success.
    if (after == AfterSuccess::Reload)
        loadUsers();
}
