#pragma once

#include <QString>

// How an exam is seated: one seat after another, or on odd or even seat numbers.
enum class SeatingMode { Sequential, OddEven };

// "sequential" or "odd_even".
[[nodiscard]] QString storedText(SeatingMode mode);
// Lower-cased "odd_even" reads as OddEven, anything else as Sequential.
[[nodiscard]] SeatingMode seatingModeFromStored(const QString& text);
// "SeatingMode.sequential" or "SeatingMode.oddEven".
[[nodiscard]] QString toString(SeatingMode mode);
