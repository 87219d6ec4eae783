#pragma once

#include <QString>

// Whether the engine chooses the seats or takes the ranges the user typed.
enum class AllocationMode { Auto, Manual };

// "auto" or "manual".
[[nodiscard]] QString storedText(AllocationMode mode);
// "manual" reads as Manual; any other text allocates automatically.
[[nodiscard]] AllocationMode allocationModeFromStored(const QString& text);
