#pragma once

#include "platform/installer_starter.h"

// Runs the file directly as a detached process (no shell): an installer silently ("/S"), an
// installer package in the system's installer.
class ProcessInstallerStarter : public InstallerStarter {
public:
    // The installer runs alone.
    ProcessInstallerStarter() = default;
    // The installer is run by the relaunch program (tovlira-relaunch.exe), copied beside it first,
    // which starts `program` again once the installer has ended (platform/relaunch.h).
    ProcessInstallerStarter(QString relaunchProgram, QString program);

    [[nodiscard]] std::optional<QString> start(const QString& path) override;

private:
    QString m_relaunchProgram;
    QString m_program;
};
