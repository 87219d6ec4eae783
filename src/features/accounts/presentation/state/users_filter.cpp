/*
 * Checks role first, then college; an unset field accepts everyone, and noCollege accepts only
 * accounts without a collegeId.
 */
#include "features/accounts/presentation/state/users_filter.h"

bool UsersFilter::accepts(const UserManagement& user) const
{
    if (role && user.role != *role)
        return false;
    if (!college)
        return true;
    if (*college == noCollege)
        return !user.collegeId.has_value();
    return user.collegeId == *college;
}
