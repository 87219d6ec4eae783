#pragma once

#include <QList>
#include <QUrl>

#include "platform/external_launcher.h"

// Records what the program asked to open instead of opening it.
class RecordingLauncher : public ExternalLauncher {
public:
    [[nodiscard]] bool canOpen(const QUrl& /*url*/) const override { return canOpenResult; }
    bool open(const QUrl& url) override
    {
        opened << url;
        return openResult;
    }

    QList<QUrl> opened;
    bool canOpenResult = true;
    bool openResult = true;
};
