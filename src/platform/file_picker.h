#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// Asks the user for one existing file to open. The desktop implementation is the native
// open-file dialog; tests register a recorder that answers at once.
class FilePicker {
public:
    virtual ~FilePicker() = default;
    // The chosen file's path, or none when the user cancelled. Extensions without a dot ("csv");
    // with a filter name they are offered together as one filter ("Images (*.png *.jpg)").
    [[nodiscard]] virtual std::optional<QString> pickFile(const QStringList& extensions,
                                                          const QString& filterName = {}) = 0;
};
