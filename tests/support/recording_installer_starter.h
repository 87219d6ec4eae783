#pragma once

#include <optional>

#include <QStringList>

#include "platform/installer_starter.h"
#include "platform/process_exit.h"

// Records the installers the program asked to start, answering with `failure` (none: started).
class RecordingInstallerStarter : public InstallerStarter {
public:
    [[nodiscard]] std::optional<QString> start(const QString& path) override
    {
        started << path;
        return failure;
    }

    std::optional<QString> failure;
    QStringList started;
};

// Records the exit codes asked for instead of ending the process.
class RecordingProcessExit : public ProcessExit {
public:
    void exit(int code) override { codes << code; }

    QList<int> codes;
};
