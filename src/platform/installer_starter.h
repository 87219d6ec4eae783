#pragma once

#include <optional>

#include <QString>

// Starts a downloaded installer as a process of its own, without a command interpreter: the path
// is handed over whole as the program to run. Tests register a recorder.
class InstallerStarter {
public:
    virtual ~InstallerStarter() = default;
    // None when it started, else the reason.
    [[nodiscard]] virtual std::optional<QString> start(const QString& path) = 0;
};
