#pragma once

#include "platform/file_picker.h"

// The native open-file dialog over the active window.
class DesktopFilePicker : public FilePicker {
public:
    [[nodiscard]] std::optional<QString> pickFile(const QStringList& extensions, const QString& filterName) override;
};
