#pragma once

#include <optional>

#include <QString>

#include "platform/relaunch.h"

// What an update leaves in the user's temporary folder once its installer has run: the folder the
// installer was downloaded into, with the relaunch program's copy and, when the installer failed
// or did not start, the file that says so. The program that starts next clears them.
class UpdateLeftovers {
public:
    // The download folder's name template (for QTemporaryDir) in the temporary folder.
    [[nodiscard]] static QString folderTemplate(const QString& temporaryFolder);
    // Reads what a failed installer left, then removes every update folder; one still in use (the
    // relaunch program ending) stays for the next start. Gives the notice of the failure, if any.
    [[nodiscard]] static std::optional<QString> clear(const QString& temporaryFolder);
    // The Arabic notice for an installer that did not install.
    [[nodiscard]] static QString noticeFor(const InstallerOutcome& outcome);
};
