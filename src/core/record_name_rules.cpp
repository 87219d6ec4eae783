/*
 * Checks record names at two strengths: storedNameFailure returns a Failure against the stored
 * limits of 2 to 100, and typedNameError returns only a message against a dialog's own limit and
 * allowed characters. Both measure the trimmed text, so surrounding spaces neither count nor fail.
 */
#include "core/record_name_rules.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

std::optional<Failure> storedNameFailure(const QString& name, const QString& subject)
{
    // Length after trimming: "  a  " counts as 1 and fails the minimum.
    const qsizetype length = name.trimmed().size();
    if (length == 0)
        return ValidationFailure(subject + u" مطلوب"_s, u"required_field"_s);
    if (length < recordNameMinLength)
        return ValidationFailure(subject + u" يجب أن يكون حرفين على الأقل"_s, u"invalid_length"_s);
    if (length > storedRecordNameMaxLength)
        return ValidationFailure(subject + u" يجب أن يكون أقل من 100 حرف"_s, u"invalid_length"_s);
    return std::nullopt;
}

std::optional<QString> typedNameError(const QString& text, const QString& subject, qsizetype maxLength)
{
    // Unicode properties, so \s takes every white space a user can type, not only ASCII.
    static const QRegularExpression allowed(u"^[\\x{0600}-\\x{06FF}a-zA-Z0-9\\s\\-\\.]+$"_s,
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString name = text.trimmed();
    if (name.isEmpty())
        return subject + u" مطلوب"_s;
    if (name.size() < recordNameMinLength)
        return subject + u" يجب أن يكون أكثر من حرفين"_s;
    if (name.size() > maxLength)
        return subject + u" يجب أن يكون أقل من %1 حرف"_s.arg(maxLength);
    // Checked last, so an empty or too-short name gets its length message first.
    if (!allowed.match(name).hasMatch())
        return subject + u" يحتوي على أحرف غير صالحة"_s;
    return std::nullopt;
}
