#pragma once

class QKeyEvent;

// The keys that open a drop-down's list from its field, as Windows and Qt's own combo boxes have
// them: Alt+Down and F4.
[[nodiscard]] bool opensDropDown(const QKeyEvent& key);
