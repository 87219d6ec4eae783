#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include "features/maintenance/data/bounded_http_client.h"
#include "features/maintenance/data/update_info.h"

class InstallerStarter;
class ProcessExit;

// Where the manifest lies, whether only HTTPS addresses are followed (FORCE_HTTPS), and how long
// and how much the manifest request and the download may take.
struct UpdateSettings {
    QUrl manifestUrl;
    bool httpsOnly = true;
    NetworkLimits limits;

    // UPDATE_MANIFEST_URL (the maker's site, path /tovlira/update.json) and FORCE_HTTPS.
    [[nodiscard]] static UpdateSettings fromConfig();
};

// The three outcomes of a check: a newer version (with its manifest), none, or a failure (with
// the reason in Arabic), so that a failed check never reads as "up to date".
struct UpdateCheck {
    enum class Outcome { Newer, NotNewer, Failed };
    Outcome outcome = Outcome::Failed;
    std::optional<UpdateInfo> info;
    QString error;
};

// The downloaded installer's path, or the failure's sentence in Arabic (the detail is logged).
using DownloadResult = std::expected<QString, QString>;

// Reads the update manifest, downloads the offered installer into a private folder under a fixed
// name, checks its SHA-256 digest and starts it without a command interpreter, then ends the
// program. One HTTP client serves the manifest and the download.
class UpdateService : public QObject {
    Q_OBJECT
public:
    UpdateService(UpdateSettings settings, QString runningVersion, std::shared_ptr<InstallerStarter> starter,
                  std::shared_ptr<ProcessExit> exit, QObject* parent = nullptr);

    [[nodiscard]] const QString& runningVersion() const { return m_runningVersion; }
    void checkForUpdate(std::function<void(const UpdateCheck&)> done);
    // Dotted numbers compared as QVersionNumber does, trailing zeros aside; what follows the numbers
    // ("-beta") and text that starts with no number (read as no version) do not count.
    [[nodiscard]] static bool isNewerVersion(const QString& current, const QString& offered);
    // Streams the installer to the private folder, every write checked; an installer longer than
    // the manifest's size is refused. Progress as a fraction when a total is known.
    void downloadUpdate(const UpdateInfo& info, std::function<void(double)> onProgress,
                        std::function<void(const DownloadResult&)> done);
    // The file's SHA-256 in hexadecimal against the checksum (letter case ignored); an empty
    // checksum or an unreadable file never verifies.
    [[nodiscard]] static bool verifyChecksum(const QString& path, const QString& checksum);
    // Starts the installer and ends the program with code 0; MaintenanceError when it cannot start.
    void launchInstaller(const QString& path);

private:
    [[nodiscard]] std::optional<QString> refusedAddress(const QUrl& url) const;
    [[nodiscard]] std::expected<QString, QString> installerTarget(const QUrl& url);

    UpdateSettings m_settings;
    QString m_runningVersion;
    std::shared_ptr<InstallerStarter> m_starter;
    std::shared_ptr<ProcessExit> m_exit;
    BoundedHttpClient m_client;
    std::unique_ptr<QTemporaryDir> m_downloadFolder;
};
