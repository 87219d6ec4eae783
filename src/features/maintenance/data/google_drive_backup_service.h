#pragma once

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QVariantMap>

#include "features/maintenance/data/bounded_http_client.h"
#include "features/maintenance/data/drive_credentials.h"

class DataProtector;
class ExternalLauncher;
class LoopbackSignIn;
class PreferencesStore;

// The client and the Google endpoints, all settings (tests point them at 127.0.0.1).
struct DriveSettings {
    QString clientId;
    QString clientSecret; // empty: a public client (PKCE only)
    QUrl authorizationUrl;
    QUrl tokenUrl;
    QUrl uploadUrl;
    std::chrono::milliseconds signInTimeout{std::chrono::minutes(5)};
    NetworkLimits limits;

    [[nodiscard]] static DriveSettings fromConfig();
};

// How a link ended: linked, or not, with the Arabic words of the network or disk fault that ended
// it when one did (a refused consent or the sign-in's time-out has none).
struct DriveLinkOutcome {
    bool linked = false;
    std::optional<QString> fault;

    bool operator==(const DriveLinkOutcome&) const = default;
};

// The uploaded file's description as Drive gives it (it has the file's id), or the reason in Arabic.
using DriveUploadResult = std::expected<QVariantMap, QString>;

// Links one Google Drive account through the browser and uploads backups into its application-data
// folder. The credentials are kept protected under google_drive_auth_token; they, the codes and
// the secret are never logged or shown.
class GoogleDriveBackupService : public QObject {
    Q_OBJECT
public:
    static inline const QString preferenceKey = QStringLiteral("google_drive_auth_token");
    static inline const QString scope = QStringLiteral("https://www.googleapis.com/auth/drive.appdata");

    // Reads the stored credentials; unreadable ones leave the service unlinked.
    GoogleDriveBackupService(DriveSettings settings, std::shared_ptr<PreferencesStore> preferences,
                             std::shared_ptr<DataProtector> protector, std::shared_ptr<ExternalLauncher> launcher,
                             QObject* parent = nullptr);
    ~GoogleDriveBackupService() override;

    [[nodiscard]] bool isLinked() const { return m_credentials.has_value(); }
    // Opens the consent address in the browser and waits for its redirect; not linked for any
    // failure of the flow, nothing stored then (a disk that refuses the credentials is the
    // outcome's fault, by its kind). MaintenanceError without a client id.
    void linkAccount(std::function<void(const DriveLinkOutcome&)> done);
    // Forgets the stored credentials; a disk that refuses throws DiskFaultException and leaves the
    // account linked.
    void unlinkAccount();
    void uploadBackup(const QString& path, std::function<void(const DriveUploadResult&)> done);

private:
    void restoreCredentials();
    void saveCredentials(const DriveCredentials& credentials);
    void exchangeCode(const QUrlQuery& form, std::function<void(const DriveLinkOutcome&)> done);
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
    BoundedHttpClient m_client;
};
