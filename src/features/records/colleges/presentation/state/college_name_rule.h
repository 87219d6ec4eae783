#pragma once

#include <optional>

#include <QString>

// The college dialog's own rule for a typed name, stricter than the data layer's: on the trimmed
// text, a length of 2 to 100 UTF-16 code units, then only Arabic, Latin letters, digits, white
// space, hyphens and full stops. The message to show, or none when the name is valid.
[[nodiscard]] std::optional<QString> collegeNameError(const QString& text);
