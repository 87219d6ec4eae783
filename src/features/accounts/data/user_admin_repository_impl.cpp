/*
 * Checks accounts and passes the users operations to the UserAdminDataSource. guarded turns what
 * the data source throws into a Failure, using a table for each operation. Add and update check
 * the account first. They then drop the college of any role but the college representative before
 * the data source sees it. Results come back as UserManagement entities. Password reset has its
 * own table, in which a missing account counts as a server-kind failure.
 */
#include "features/accounts/data/user_admin_repository_impl.h"

#include <array>
#include <iterator>

#include "core/admin_failure_rules.h"
#include "core/guarded.h"
#include "core/value_objects.h"
#include "features/accounts/data/user_admin_data_source.h"
#include "features/accounts/domain/user_form_rules.h"

using namespace Qt::StringLiterals;

namespace {

constexpr AdminFailureRules userRules = adminFailureRules("duplicate_user"_L1, "user_not_found"_L1);
// Only these two exception kinds are listed for a reset. A missing account gives code
// user_not_found with Failure::Kind::Server, not a not-found kind.
constexpr std::array resetPasswordRules{
    FailureRule{ExceptionKind::NotFound, Failure::Kind::Server, "user_not_found"_L1},
    FailureRule{ExceptionKind::Server, Failure::Kind::Server, "server_error"_L1},
};

// Only a college representative belongs to a college: an account of another role stored with one
// could never sign in.
UserManagementModel storedFormOf(const UserManagement& user)
{
    // fromEntity copies the entity, so the caller's account is left untouched.
    UserManagementModel model = UserManagementModel::fromEntity(user);
    // For example, an Admin sent with college "c1" is stored with no college id or name. A
    // CollegeRep keeps both.
    if (model.role != UserRole::CollegeRep) {
        model.collegeId.reset();
        model.collegeName.reset();
    }
    return model;
}

std::vector<UserManagement> entitiesOf(std::vector<UserManagementModel> models)
{
    // Move iterators slice each model to its UserManagement base and move its texts instead of
    // copying them.
    return {std::make_move_iterator(models.begin()), std::make_move_iterator(models.end())};
}

} // namespace

UserAdminRepositoryImpl::UserAdminRepositoryImpl(std::shared_ptr<UserAdminDataSource> dataSource)
    : m_dataSource(std::move(dataSource))
{
}

std::optional<Failure> UserAdminRepositoryImpl::validateUser(const UserManagement& user)
{
    // The checks run in order and the first broken rule wins. An account with an empty e-mail and
    // an empty name reports only the e-mail.
    if (user.email.trimmed().isEmpty())
        return ValidationFailure(u"البريد الإلكتروني مطلوب"_s, u"required_field"_s);
    // The pattern is tested on the e-mail as given. Only the emptiness test above trims it.
    if (!matchesEmailPattern(user.email))
        return ValidationFailure(u"البريد الإلكتروني غير صحيح"_s, u"invalid_email"_s);
    const QString name = user.fullName.trimmed();
    if (name.isEmpty())
        return ValidationFailure(u"الاسم الكامل مطلوب"_s, u"required_field"_s);
    // size() counts UTF-16 code units of the trimmed name, not typed characters.
    if (name.size() < minimumUserNameLength)
        return ValidationFailure(u"الاسم الكامل يجب أن يكون حرفين على الأقل"_s, u"invalid_length"_s);
    if (name.size() > maximumUserNameLength)
        return ValidationFailure(u"الاسم الكامل يجب أن يكون أقل من 100 حرف"_s, u"invalid_length"_s);
    // value_or(QString()) makes an absent college id and an empty one fail alike.
    if (user.role == UserRole::CollegeRep && user.collegeId.value_or(QString()).isEmpty())
        return ValidationFailure(u"مندوب الكلية يجب أن يكون مرتبط بكلية"_s, u"college_required"_s);
    return std::nullopt;
}

Result<std::vector<UserManagement>> UserAdminRepositoryImpl::getUsers()
{
    return guarded(userRules.read, [&] { return entitiesOf(m_dataSource->getUsers()); });
}

Result<UserManagement> UserAdminRepositoryImpl::addUser(const UserManagement& user)
{
    // An invalid account returns here, before the data source is reached.
    if (const std::optional<Failure> invalid = validateUser(user))
        return fail(*invalid);
    return guarded(userRules.add, [&] { return m_dataSource->addUser(storedFormOf(user)).toEntity(); });
}

Result<UserManagement> UserAdminRepositoryImpl::updateUser(const UserManagement& user)
{
    if (const std::optional<Failure> invalid = validateUser(user))
        return fail(*invalid);
    return guarded(userRules.update, [&] { return m_dataSource->updateUser(storedFormOf(user)).toEntity(); });
}

Result<void> UserAdminRepositoryImpl::deleteUser(const QString& userId)
{
    // Only an empty id is refused here. An id of spaces goes on to the data source.
    if (userId.isEmpty())
        return fail(ValidationFailure(u"معرف المستخدم مطلوب"_s, u"required_field"_s));
    return guarded(userRules.remove, [&] { m_dataSource->deleteUser(userId); });
}

Result<void> UserAdminRepositoryImpl::resetPassword(const QString& email)
{
    // The e-mail is tested only for being empty. It is neither trimmed nor matched against the
    // pattern here.
    if (email.isEmpty())
        return fail(ValidationFailure(u"البريد الإلكتروني مطلوب"_s, u"required_field"_s));
    return guarded(resetPasswordRules, [&] { m_dataSource->resetPassword(email); });
}
