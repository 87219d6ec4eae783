#include "features/maintenance/data/update_service.h"

#include <QCryptographicHash>
#include <QFile>

#include "core/app_config.h"
#include "features/maintenance/data/maintenance_error.h"
#include "features/maintenance/data/maintenance_network.h"
#include "platform/network_library.h"

using namespace Qt::StringLiterals;

namespace {

// In place of the service when the network library cannot be loaded: every check and download
// fails with the reason.
class UnavailableUpdateService : public UpdateService {
public:
    explicit UnavailableUpdateService(QString runningVersion) : m_runningVersion(std::move(runningVersion)) {}

    [[nodiscard]] const QString& runningVersion() const override { return m_runningVersion; }
    void checkForUpdate(std::function<void(const UpdateCheck&)> done) override
    {
        done({.outcome = UpdateCheck::Outcome::Failed,
              .info = std::nullopt,
              .error = NetworkLibrary::unavailableText()});
    }
    void downloadUpdate(const UpdateInfo&, std::function<void(double)>,
                        std::function<void(const DownloadResult&)> done) override
    {
        done(std::unexpected(NetworkLibrary::unavailableText()));
    }
    void launchInstaller(const QString&) override { throw MaintenanceError(NetworkLibrary::unavailableText()); }

private:
    QString m_runningVersion;
};

} // namespace

UpdateSettings UpdateSettings::fromConfig()
{
    return {.manifestUrl =
                QUrl(AppConfig::value(u"UPDATE_MANIFEST_URL"_s, u"https://www.tovlira.com/tovlira/update.json"_s)),
            .httpsOnly = AppConfig::isHttpsForced()};
}

std::shared_ptr<UpdateService> UpdateService::create(UpdateSettings settings, QString runningVersion,
                                                     std::shared_ptr<InstallerStarter> starter,
                                                     std::shared_ptr<ProcessExit> exit)
{
    if (const auto* network = NetworkLibrary::entry<MaintenanceNetwork>())
        return network->updateService(std::move(settings), std::move(runningVersion), std::move(starter),
                                      std::move(exit));
    return std::make_shared<UnavailableUpdateService>(std::move(runningVersion));
}

bool UpdateService::verifyChecksum(const QString& path, const QString& checksum)
{
    if (checksum.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&file))
        return false;
    return QString::fromLatin1(digest.result().toHex()) == checksum.toLower();
}
