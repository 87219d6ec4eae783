#include "features/maintenance/data/google_drive_backup_service.h"

#include "core/app_config.h"
#include "features/maintenance/data/maintenance_error.h"
#include "features/maintenance/data/maintenance_network.h"
#include "platform/network_library.h"

using namespace Qt::StringLiterals;

namespace {

// In place of the service when the network library cannot be loaded: nothing is linked, and
// linking or uploading says why.
class UnavailableDriveService : public GoogleDriveBackupService {
public:
    [[nodiscard]] bool isLinked() const override { return false; }
    void linkAccount(std::function<void(bool)>) override { throw MaintenanceError(NetworkLibrary::unavailableText()); }
    void unlinkAccount() override {}
    void uploadBackup(const QString&, std::function<void(const DriveUploadResult&)>) override
    {
        throw MaintenanceError(NetworkLibrary::unavailableText());
    }
};

} // namespace

DriveSettings DriveSettings::fromConfig()
{
    return {.clientId = AppConfig::googleClientId(),
            .clientSecret = AppConfig::googleClientSecret(),
            .authorizationUrl =
                QUrl(AppConfig::value(u"GOOGLE_AUTH_URL"_s, u"https://accounts.google.com/o/oauth2/v2/auth"_s)),
            .tokenUrl = QUrl(AppConfig::value(u"GOOGLE_TOKEN_URL"_s, u"https://oauth2.googleapis.com/token"_s)),
            .uploadUrl =
                QUrl(AppConfig::value(u"GOOGLE_DRIVE_UPLOAD_URL"_s,
                                      u"https://www.googleapis.com/upload/drive/v3/files?uploadType=multipart"_s))};
}

std::shared_ptr<GoogleDriveBackupService>
GoogleDriveBackupService::create(DriveSettings settings, std::shared_ptr<PreferencesStore> preferences,
                                 std::shared_ptr<DataProtector> protector, std::shared_ptr<ExternalLauncher> launcher)
{
    if (const auto* network = NetworkLibrary::entry<MaintenanceNetwork>())
        return network->driveService(std::move(settings), std::move(preferences), std::move(protector),
                                     std::move(launcher));
    return std::make_shared<UnavailableDriveService>();
}
