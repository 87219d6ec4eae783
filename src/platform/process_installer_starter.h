#pragma once

#include "platform/installer_starter.h"

// Runs the file directly as a detached process (no shell), the path as one argument-free program.
class ProcessInstallerStarter : public InstallerStarter {
public:
    [[nodiscard]] std::optional<QString> start(const QString& path) override;
};
