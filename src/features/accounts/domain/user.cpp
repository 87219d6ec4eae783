/*
 * Implements the user's validity and college rules and the college access check that pages and use
 * cases share.
 */
#include "features/accounts/domain/user.h"

using namespace Qt::StringLiterals;

namespace {

// An empty college id counts as no college.
bool hasCollege(const User& user)
{
    return user.collegeId && !user.collegeId->isEmpty();
}

} // namespace

bool User::hasRequiredCollege() const
{
    return role != UserRole::CollegeRep || hasCollege(*this);
}

bool User::isValid() const
{
    if (!fullName.isValid() || !email.isValid() || !hasRequiredCollege())
        return false;
    // Any role but the representative must carry no college id at all; a representative with
    // collegeId "" has already failed above.
    return role == UserRole::CollegeRep || !collegeId.has_value();
}

QString User::toString() const
{
    // A user without a college prints collegeId: null.
    return u"User(id: "_s + id + u", fullName: "_s + fullName.toString() + u", email: "_s + email.toString() +
           u", role: "_s + role.toString() + u", collegeId: "_s + collegeId.value_or(u"null"_s) + u")"_s;
}

bool canAccessCollege(const User& user, const QString& collegeId)
{
    switch (user.role.value()) {
    case UserRole::Admin:
    case UserRole::ExamOfficer:
        return true;
    case UserRole::CollegeRep:
        // A representative without a college of its own acts on none, not on the empty id.
        return hasCollege(user) && *user.collegeId == collegeId;
    case UserRole::ScheduleMonitor:
        return false;
    }
    // Reached only for a value outside the four roles.
    return false;
}
