/*
 * Checks the hall dialog's texts and converts them to values. Every numeric rule reads its text
 * through wholeNumberIn, so the validators, the size preview and the converters agree on what
 * counts as a number. The converters fall back to 0 for unreadable text, so they give a meaningful
 * value only after the matching validator has passed.
 */
#include "features/records/halls/presentation/state/hall_form_validator.h"

#include <algorithm>
#include <limits>

#include "core/record_name_rules.h"

using namespace Qt::StringLiterals;

namespace {

// The bound is inclusive: 1000 seats pass and 1001 is refused.
constexpr qint64 maximumHallSeats = 1000;

// Trims the text, then parses it in base 10: " 42 " gives 42, while empty text, letters or a value
// beyond qint64 give none.
std::optional<qint64> wholeNumberIn(const QString& text)
{
    bool ok = false;
    const qint64 number = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<QString> HallFormValidator::validateName(const QString& text, const QStringList& existingNames,
                                                       const std::optional<QString>& editedName)
{
    // Format and length are checked first, so the duplicate search runs only for a well-formed
    // name.
    if (std::optional<QString> error = typedNameError(text, u"اسم القاعة"_s, maximumNameLength))
        return error;
    const QString lowered = text.trimmed().toLower();
    // Both sides are lowered but only the typed text is trimmed, and the hall being edited is
    // skipped, so renaming "Hall" to "hall" passes.
    for (const QString& existing : existingNames)
        if (existing.toLower() == lowered && existing != editedName)
            return u"اسم القاعة موجود بالفعل، يرجى اختيار اسم آخر"_s;
    return std::nullopt;
}

std::optional<QString> HallFormValidator::validateCapacity(const QString& text)
{
    if (text.trimmed().isEmpty())
        return u"سعة القاعة مطلوبة"_s;
    const std::optional<qint64> seats = wholeNumberIn(text);
    if (!seats)
        return u"يجب أن تكون السعة رقماً صحيحاً"_s;
    if (*seats < 1)
        return u"سعة القاعة يجب أن تكون أكبر من صفر"_s;
    if (*seats > maximumHallSeats)
        return u"سعة القاعة يجب أن تكون أقل من 1000 مقعد"_s;
    return std::nullopt;
}

std::optional<QString> HallFormValidator::validatePriority(const QString& text)
{
    if (text.trimmed().isEmpty())
        return u"الأولوية مطلوبة"_s;
    if (!wholeNumberIn(text))
        return u"يجب أن تكون الأولوية رقماً صحيحاً"_s;
    return std::nullopt;
}

std::optional<HallSizeClass> HallFormValidator::sizeClassOf(const QString& capacityText)
{
    const std::optional<qint64> seats = wholeNumberIn(capacityText);
    if (!seats || *seats < 1)
        return std::nullopt;
    // Clamping keeps an oversized count from wrapping when it is narrowed to int; such a count
    // still classes as large.
    return hallSizeClassOf(int(std::min<qint64>(*seats, std::numeric_limits<int>::max())));
}

QString HallFormValidator::sizePreviewText(const QString& capacityText)
{
    const std::optional<HallSizeClass> sizeClass = sizeClassOf(capacityText);
    if (!sizeClass)
        return {};
    return u"فئة القاعة: %1 (%2 مقعد)"_s.arg(hallSizeClassText(*sizeClass)).arg(*wholeNumberIn(capacityText));
}

int HallFormValidator::capacityOf(const QString& text)
{
    return int(wholeNumberIn(text).value_or(0));
}

qint64 HallFormValidator::priorityOf(const QString& text)
{
    return wholeNumberIn(text).value_or(0);
}
