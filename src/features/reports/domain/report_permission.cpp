/*
 * Grants reports to the Admin and ExamOfficer roles only. Every other role gets an AuthFailure
 * coded "unauthorized" instead of an empty optional.
 */
#include "features/reports/domain/report_permission.h"

using namespace Qt::StringLiterals;

bool canGenerateReports(const User& user)
{
    return user.role == UserRole::Admin || user.role == UserRole::ExamOfficer;
}

std::optional<Failure> reportPermissionFailure(const User& user)
{
    if (canGenerateReports(user))
        return std::nullopt;
    return AuthFailure(u"ليس لديك صلاحية لإنشاء التقارير"_s, u"unauthorized"_s);
}
