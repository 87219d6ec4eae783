#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "features/records/halls/domain/hall_size_class.h"

// The checks of the hall dialog's fields, each on the text with surrounding blanks removed; the
// first failing rule gives the message shown under the field.
class HallFormValidator {
public:
    static constexpr int maximumNameLength = 50;
    static constexpr int maximumCapacityDigits = 4;

    // 2 to 50 characters of the Arabic block, Latin letters, digits, blanks, hyphens and dots, and
    // no name of `existingNames` (ignoring case) other than `editedName` itself.
    [[nodiscard]] static std::optional<QString> validateName(const QString& text, const QStringList& existingNames,
                                                             const std::optional<QString>& editedName);
    // A whole number of 1 to 1000 seats.
    [[nodiscard]] static std::optional<QString> validateCapacity(const QString& text);
    // Any whole number that fits 64 bits.
    [[nodiscard]] static std::optional<QString> validatePriority(const QString& text);

    // The size class the typed capacity gives, none below 1 seat or for an unreadable text.
    [[nodiscard]] static std::optional<HallSizeClass> sizeClassOf(const QString& capacityText);
    // "فئة القاعة: متوسطة (60 مقعد)", empty when there is no class.
    [[nodiscard]] static QString sizePreviewText(const QString& capacityText);

    [[nodiscard]] static int capacityOf(const QString& text);
    [[nodiscard]] static qint64 priorityOf(const QString& text);
};
