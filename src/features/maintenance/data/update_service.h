#pragma once

#include <algorithm>
#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <QStringList>
#include <QUrl>

#include "features/maintenance/data/update_info.h"

class InstallerStarter;
class ProcessExit;

// Where the manifest lies, whether only HTTPS addresses are followed (FORCE_HTTPS), and how long
// the manifest request or any stage of the download may go without data before it gives up.
struct UpdateSettings {
    QUrl manifestUrl;
    bool httpsOnly = true;
    std::chrono::milliseconds silenceLimit = std::chrono::seconds(30);

    // UPDATE_MANIFEST_URL (the maker's site, path /tovlira/update.json) and FORCE_HTTPS.
    [[nodiscard]] static UpdateSettings fromConfig();
};

// The three outcomes of a check: a newer version (with its manifest), none, or a failure (with
// the reason), so that a failed check never reads as "up to date".
struct UpdateCheck {
    enum class Outcome { Newer, NotNewer, Failed };
    Outcome outcome = Outcome::Failed;
    std::optional<UpdateInfo> info;
    QString error;
};

// The downloaded installer's path, or the error's text form.
using DownloadResult = std::expected<QString, QString>;

// Reads the update manifest, downloads the offered installer into a private folder under a fixed
// name, checks its SHA-256 digest and starts it without a command interpreter, then ends the
// program. One HTTP client serves the manifest and the download.
class UpdateService {
public:
    virtual ~UpdateService() = default;

    // The service of the network library. Without that library, every check and download fails
    // with the reason, and the program goes on.
    [[nodiscard]] static std::shared_ptr<UpdateService> create(UpdateSettings settings, QString runningVersion,
                                                               std::shared_ptr<InstallerStarter> starter,
                                                               std::shared_ptr<ProcessExit> exit);

    [[nodiscard]] virtual const QString& runningVersion() const = 0;
    virtual void checkForUpdate(std::function<void(const UpdateCheck&)> done) = 0;
    // Dotted numbers compared position by position, a missing or unreadable part counting 0.
    // Defined here: the network library decides with it too.
    [[nodiscard]] static bool isNewerVersion(const QString& current, const QString& offered)
    {
        const QStringList mine = current.split(u'.');
        const QStringList theirs = offered.split(u'.');
        const auto part = [](const QStringList& parts, qsizetype index) {
            return index < parts.size() ? parts[index].toLongLong() : 0; // 0 when not a number
        };
        for (qsizetype index = 0; index < std::max(mine.size(), theirs.size()); ++index) {
            if (part(mine, index) != part(theirs, index))
                return part(theirs, index) > part(mine, index);
        }
        return false;
    }
    // Streams the installer to the private folder; progress as a fraction when a total is known.
    virtual void downloadUpdate(const UpdateInfo& info, std::function<void(double)> onProgress,
                                std::function<void(const DownloadResult&)> done) = 0;
    // The file's SHA-256 in hexadecimal against the checksum (letter case ignored); an empty
    // checksum or an unreadable file never verifies.
    [[nodiscard]] static bool verifyChecksum(const QString& path, const QString& checksum);
    // Starts the installer and ends the program with code 0; MaintenanceError when it cannot start.
    virtual void launchInstaller(const QString& path) = 0;
};
