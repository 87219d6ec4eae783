#pragma once

#include <optional>

// What a terminal may ask the program before any window: --help and --version (-h, -v) print
// their answer and end the start with 0, before the toolkit looks for a display. The toolkit's
// own options (-platform, -style, ...) are left to it; any other argument prints the usage on the
// error output and ends the start with 2, without a window.
[[nodiscard]] std::optional<int> answerCommandLine(int argc, char** argv);
