#include "features/accounts/domain/user_management.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// References to every field but the password, so tuple comparison checks them in this order
// without copying.
auto listedFields(const UserManagement& user)
{
    return std::tie(user.id, user.email, user.fullName, user.role, user.collegeId, user.collegeName, user.createdAt,
                    user.lastLogin);
}

} // namespace

QString UserManagement::toString() const
{
    // A missing college name shows as the unset-college text.
    return u"UserManagement(id: "_s + id + u", email: "_s + email + u", role: "_s + roleLabel() + u", college: "_s +
           collegeName.value_or(unsetCollegeText) + u")"_s;
}

bool UserManagement::operator==(const UserManagement& other) const
{
    return listedFields(*this) == listedFields(other);
}
