#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrlQuery>

#include "features/maintenance/data/drive_credentials.h"
#include "features/maintenance/data/google_drive_backup_service.h"

class LoopbackSignIn;

// Google Drive over Qt Network: the sign-in through the browser on a loopback listener, the token
// exchange and refresh, and the upload.
class HttpDriveBackupService : public QObject, public GoogleDriveBackupService {
    Q_OBJECT
public:
    // Reads the stored credentials; unreadable ones leave the service unlinked.
    HttpDriveBackupService(DriveSettings settings, std::shared_ptr<PreferencesStore> preferences,
                           std::shared_ptr<DataProtector> protector, std::shared_ptr<ExternalLauncher> launcher);
    ~HttpDriveBackupService() override;

    [[nodiscard]] bool isLinked() const override { return m_credentials.has_value(); }
    void linkAccount(std::function<void(bool)> done) override;
    void unlinkAccount() override;
    void uploadBackup(const QString& path, std::function<void(const DriveUploadResult&)> done) override;

private:
    void restoreCredentials();
    void saveCredentials(const DriveCredentials& credentials);
    void exchangeCode(const QUrlQuery& form, std::function<void(bool)> done);
    // Tells the browser whether the account was linked and lets the sign-in go, unless a newer
    // link has replaced it.
    void endSignIn(const LoopbackSignIn* signIn, bool linked);
    // Refreshes an expired token first (saving the new credentials), then gives the access token.
    void withAccessToken(std::function<void(const std::expected<QString, QString>&)> next);
    void sendUpload(const QString& path, const QString& accessToken,
                    std::function<void(const DriveUploadResult&)> done);
    void postToken(const QUrlQuery& form, std::function<void(const std::expected<QJsonObject, QString>&)> done);

    DriveSettings m_settings;
    std::shared_ptr<PreferencesStore> m_preferences;
    std::shared_ptr<DataProtector> m_protector;
    std::shared_ptr<ExternalLauncher> m_launcher;
    std::optional<DriveCredentials> m_credentials;
    std::unique_ptr<LoopbackSignIn> m_signIn;
    QNetworkAccessManager m_client;
};
