#pragma once

#include <QString>

// The folder for the files the program hands to other programs (printable pages, a CSV file that
// found no other folder), which no other account of the PC may read or replace: Windows' temporary
// folder, which is the user's own; elsewhere "tovlira-exports" made 0700 under the user's runtime
// folder, or under the cache folder when there is none. Empty when no such folder can be made.
[[nodiscard]] QString userTempFolder();
