#pragma once

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <QUrl>
#include <QVariantMap>

class DataProtector;
class ExternalLauncher;
class PreferencesStore;

// The client and the Google endpoints, all settings (tests point them at 127.0.0.1).
struct DriveSettings {
    QString clientId;
    QString clientSecret; // empty: a public client (PKCE only)
    QUrl authorizationUrl;
    QUrl tokenUrl;
    QUrl uploadUrl;
    std::chrono::milliseconds signInTimeout{std::chrono::minutes(5)};

    [[nodiscard]] static DriveSettings fromConfig();
};

// The uploaded file's description as Drive gives it, or the error's text form.
using DriveUploadResult = std::expected<QVariantMap, QString>;

// Links one Google Drive account through the browser and uploads backups into its application-data
// folder. The credentials are kept protected under google_drive_auth_token; they, the codes and
// the secret are never logged or shown.
class GoogleDriveBackupService {
public:
    static inline const QString preferenceKey = QStringLiteral("google_drive_auth_token");
    static inline const QString scope = QStringLiteral("https://www.googleapis.com/auth/drive.appdata");

    virtual ~GoogleDriveBackupService() = default;

    // The service of the network library; it reads the stored credentials, and unreadable ones
    // leave it unlinked. Without that library nothing is linked, and linking or uploading throws
    // MaintenanceError with the reason.
    [[nodiscard]] static std::shared_ptr<GoogleDriveBackupService> create(DriveSettings settings,
                                                                          std::shared_ptr<PreferencesStore> preferences,
                                                                          std::shared_ptr<DataProtector> protector,
                                                                          std::shared_ptr<ExternalLauncher> launcher);

    [[nodiscard]] virtual bool isLinked() const = 0;
    // Opens the consent address in the browser and waits for its redirect; done(false) for any
    // failure of the flow, nothing stored then. MaintenanceError without a client id.
    virtual void linkAccount(std::function<void(bool)> done) = 0;
    virtual void unlinkAccount() = 0;
    virtual void uploadBackup(const QString& path, std::function<void(const DriveUploadResult&)> done) = 0;
};
