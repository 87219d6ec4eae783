#include "features/records/colleges/presentation/state/college_name_rule.h"

#include <QRegularExpression>

#include "features/records/colleges/domain/college_management.h"

using namespace Qt::StringLiterals;

std::optional<QString> collegeNameError(const QString& text)
{
    // Unicode properties, so \s takes every white space a user can type, not only ASCII.
    static const QRegularExpression allowed(u"^[\\x{0600}-\\x{06FF}a-zA-Z0-9\\s\\-\\.]+$"_s,
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString name = text.trimmed();
    if (name.isEmpty())
        return u"اسم الكلية مطلوب"_s;
    if (name.size() < collegeNameMinLength)
        return u"اسم الكلية يجب أن يكون أكثر من حرفين"_s;
    if (name.size() > collegeNameMaxLength)
        return u"اسم الكلية يجب أن يكون أقل من 100 حرف"_s;
    if (!allowed.match(name).hasMatch())
        return u"اسم الكلية يحتوي على أحرف غير صالحة"_s;
    return std::nullopt;
}
