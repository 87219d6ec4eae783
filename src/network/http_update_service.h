/*
 * Serves both the update manifest check and the installer download through one
 * `QNetworkAccessManager`. Downloads are tied to a temporary folder held in `m_downloadFolder`,
 * and launching an installer relies on the injected `InstallerStarter` and `ProcessExit`.
 */
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include "features/maintenance/data/update_service.h"

// The update manifest and the installer over Qt Network, one client for both.
class HttpUpdateService : public QObject, public UpdateService {
    Q_OBJECT
public:
    HttpUpdateService(UpdateSettings settings, QString runningVersion, std::shared_ptr<InstallerStarter> starter,
                      std::shared_ptr<ProcessExit> exit);

    [[nodiscard]] const QString& runningVersion() const override { return m_runningVersion; }
    void checkForUpdate(std::function<void(const UpdateCheck&)> done) override;
    void downloadUpdate(const UpdateInfo& info, std::function<void(double)> onProgress,
                        std::function<void(const DownloadResult&)> done) override;
    void launchInstaller(const QString& path) override;

private:
    // Returns a reason when a URL is refused, and nothing when it is accepted.
    [[nodiscard]] std::optional<QString> refusedAddress(const QUrl& url) const;
    // Gives either a path for the installer from the URL or an error message.
    [[nodiscard]] std::expected<QString, QString> installerTarget(const QUrl& url);

    UpdateSettings m_settings;
    QString m_runningVersion;
    std::shared_ptr<InstallerStarter> m_starter;
    std::shared_ptr<ProcessExit> m_exit;
    QNetworkAccessManager m_client;
    std::unique_ptr<QTemporaryDir> m_downloadFolder;
};
