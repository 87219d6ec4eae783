#pragma once

#include <QUrl>

// Opens web addresses in the default browser and files in their default application. The
// desktop implementation lives with the widgets; tests register a recorder.
class ExternalLauncher {
public:
    virtual ~ExternalLauncher() = default;
    [[nodiscard]] virtual bool canOpen(const QUrl& url) const = 0;
    // Gives false when the address or file could not be handed to an application.
    virtual bool open(const QUrl& url) = 0;
};
