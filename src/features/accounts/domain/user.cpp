#include "features/accounts/domain/user.h"

namespace {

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
    return role == UserRole::CollegeRep || !collegeId.has_value();
}

QString User::toString() const
{
    return "User(id: " + id + ", fullName: " + fullName.toString() + ", email: " + email.toString() +
           ", role: " + role.toString() + ", collegeId: " + collegeId.value_or("null") + ")";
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
    return false;
}
