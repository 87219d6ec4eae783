#pragma once

#include <optional>

#include <QString>

#include "core/failure.h"

// The rules of a record's name (a college's, a hall's), on the trimmed text and its length in
// UTF-16 code units. `subject` opens each message: "اسم الكلية", "اسم القاعة".

inline constexpr qsizetype recordNameMinLength = 2;
inline constexpr qsizetype storedRecordNameMaxLength = 100;

// What is stored: 2 to 100 code units. The failure to return, or none when the name may be stored.
[[nodiscard]] std::optional<Failure> storedNameFailure(const QString& name, const QString& subject);

// What a dialog accepts, stricter: 2 to `maxLength` code units of Arabic, Latin letters, digits,
// white space, hyphens and full stops. The message to show under the field, or none.
[[nodiscard]] std::optional<QString> typedNameError(const QString& text, const QString& subject, qsizetype maxLength);
