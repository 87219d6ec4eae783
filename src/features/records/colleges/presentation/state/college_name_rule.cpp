/*
 * Applies the shared typed-name rule with the Arabic field label and the college name limit of 100
 * code units.
 */
#include "features/records/colleges/presentation/state/college_name_rule.h"

#include "core/record_name_rules.h"
#include "features/records/colleges/domain/college_management.h"

using namespace Qt::StringLiterals;

std::optional<QString> collegeNameError(const QString& text)
{
    return typedNameError(text, u"اسم الكلية"_s, collegeNameMaxLength);
}
