#pragma once

#include "platform/external_launcher.h"

// The launcher of the desktop host (the default browser and file associations).
class DesktopLauncher : public ExternalLauncher {
public:
    [[nodiscard]] bool canOpen(const QUrl& url) const override;
    bool open(const QUrl& url) override;
};
