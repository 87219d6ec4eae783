/*
 * Table-driven checks of the hall form's static validators and of the seat-size and utilization
 * thresholds. Each validator returns nullopt for valid text or a message to show, and each case
 * names its input in the failure output.
 */
#include <gtest/gtest.h>

#include "features/records/halls/domain/hall_size_class.h"
#include "features/records/halls/domain/utilization_level.h"
#include "features/records/halls/presentation/state/hall_form_validator.h"

using namespace Qt::StringLiterals;

namespace {

TEST(HallFormValidatorTest, namesNeedTwoToFiftyAllowedCharactersAndNoOtherHallsName)
{
    // Existing names differ in case from some inputs, which shows the form's duplicate check
    // ignores letter case and trims the input.
    const QStringList existing{u"hall a"_s, u"Hall B"_s};
    struct Case {
        QString text;
        std::optional<QString> editedName;
        std::optional<QString> message;
    };
    // Letters of either script, digits, spaces, '-' and '.' are allowed, while '_' and '<' are
    // rejected. Length counts after trimming, from 2 up to 50.
    const std::vector<Case> cases{
        {u"   "_s, {}, u"اسم القاعة مطلوب"_s},
        {u" A "_s, {}, u"اسم القاعة يجب أن يكون أكثر من حرفين"_s},
        {u"AB"_s, {}, std::nullopt},
        {QString(50, u'ق'), {}, std::nullopt},
        {QString(51, u'ق'), {}, u"اسم القاعة يجب أن يكون أقل من 50 حرف"_s},
        {u"قاعة A1 - 2.ب"_s, {}, std::nullopt},
        {u"Hall_1"_s, {}, u"اسم القاعة يحتوي على أحرف غير صالحة"_s},
        {u"Hall <b>"_s, {}, u"اسم القاعة يحتوي على أحرف غير صالحة"_s},
        {u"Hall A"_s, {}, u"اسم القاعة موجود بالفعل، يرجى اختيار اسم آخر"_s},
        {u" HALL b "_s, u"hall a"_s, u"اسم القاعة موجود بالفعل، يرجى اختيار اسم آخر"_s},
        {u"HALL A"_s, u"hall a"_s, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HallFormValidator::validateName(c.text, existing, c.editedName), c.message) << c.text.toStdString();
}

TEST(HallFormValidatorTest, capacitiesAreWholeNumbersOfOneToAThousandSeats)
{
    struct Case {
        QString text;
        std::optional<QString> message;
    };
    // The text is trimmed before parsing: " 1000 " is valid, "12a" is not a whole number, and only
    // 1 to 1000 are accepted.
    const std::vector<Case> cases{
        {u""_s, u"سعة القاعة مطلوبة"_s},
        {u"12a"_s, u"يجب أن تكون السعة رقماً صحيحاً"_s},
        {u"0"_s, u"سعة القاعة يجب أن تكون أكبر من صفر"_s},
        {u"1001"_s, u"سعة القاعة يجب أن تكون أقل من 1000 مقعد"_s},
        {u" 1000 "_s, std::nullopt},
        {u"1"_s, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HallFormValidator::validateCapacity(c.text), c.message) << c.text.toStdString();
}

TEST(HallFormValidatorTest, prioritiesAreAnyWholeNumberThatFits)
{
    struct Case {
        QString text;
        std::optional<QString> message;
    };
    // Any value that fits in qint64 is accepted. A 20-digit number overflows and is reported as
    // not a whole number, not as out of range.
    const std::vector<Case> cases{
        {u""_s, u"الأولوية مطلوبة"_s},
        {u"1.5"_s, u"يجب أن تكون الأولوية رقماً صحيحاً"_s},
        {u"99999999999999999999"_s, u"يجب أن تكون الأولوية رقماً صحيحاً"_s},
        {u"9223372036854775807"_s, std::nullopt},
        {u"0"_s, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HallFormValidator::validatePriority(c.text), c.message) << c.text.toStdString();
    // priorityOf trims before parsing and returns the largest qint64 intact.
    EXPECT_EQ(HallFormValidator::priorityOf(u" 9223372036854775807 "_s), std::numeric_limits<qint64>::max());
}

TEST(HallFormValidatorTest, sizeClassesAndUtilizationLevelsHaveTheirBounds)
{
    // Size classes are Small below 50 seats, Medium from 50 to 99, and Large from 100.
    for (const auto& [seats, sizeClass] : std::vector<std::pair<int, HallSizeClass>>{{1, HallSizeClass::Small},
                                                                                     {49, HallSizeClass::Small},
                                                                                     {50, HallSizeClass::Medium},
                                                                                     {99, HallSizeClass::Medium},
                                                                                     {100, HallSizeClass::Large}})
        EXPECT_EQ(hallSizeClassOf(seats), sizeClass) << seats;
    EXPECT_EQ(HallFormValidator::sizePreviewText(u"60"_s), u"فئة القاعة: متوسطة (60 مقعد)"_s);
    // The preview is empty for zero or non-numeric text, so nothing is shown for an invalid
    // capacity.
    EXPECT_EQ(HallFormValidator::sizePreviewText(u"0"_s), QString());
    EXPECT_EQ(HallFormValidator::sizePreviewText(u"x"_s), QString());

    // Utilization is Low below 0.3, Medium from 0.3 to below 0.7, and High from 0.7, including
    // rates above 1.0.
    for (const auto& [rate, level] : std::vector<std::pair<double, UtilizationLevel>>{{0.0, UtilizationLevel::Low},
                                                                                      {0.29, UtilizationLevel::Low},
                                                                                      {0.3, UtilizationLevel::Medium},
                                                                                      {0.69, UtilizationLevel::Medium},
                                                                                      {0.7, UtilizationLevel::High},
                                                                                      {1.2, UtilizationLevel::High}})
        EXPECT_EQ(utilizationLevelOf(rate), level) << rate;
}

} // namespace
