#pragma once

#include <optional>

// What a terminal may ask the program before any window: --help and --version (-h, -v) print
// their answer and end the start with 0, before the toolkit looks for a display. Any other
// argument is left to the toolkit and the window.
[[nodiscard]] std::optional<int> answerCommandLine(int argc, char** argv);
