#pragma once

#include "platform/file_picker.h"

// Qt's own open-file dialog, centred on the active window, right to left and titled as asked. The
// native dialog of Windows takes neither the window's direction nor its place: it opens left to
// right in the system's language, where the system puts it.
class DesktopFilePicker : public FilePicker {
public:
    [[nodiscard]] std::optional<QString> pickFile(const Request& request) override;
};
