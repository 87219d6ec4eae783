#pragma once

#include <QString>

// The size class of a hall by its seat count, shown in the halls table and the hall dialog.
enum class HallSizeClass { Small, Medium, Large };

// Below 50 small, 50 to 99 medium, 100 and more large.
[[nodiscard]] HallSizeClass hallSizeClassOf(int seats);
[[nodiscard]] QString hallSizeClassText(HallSizeClass sizeClass);
