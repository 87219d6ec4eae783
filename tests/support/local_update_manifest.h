#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include "core/service_locator.h"
#include "features/maintenance/data/update_service.h"
#include "support/fake_http_server.h"
#include "support/recording_installer_starter.h"

// The update manifest on a fake server on 127.0.0.1, read by the UpdateService it registers, so no
// test that opens the overview page (which checks for updates) reaches the maker's site. It offers
// the running version until told otherwise.
class LocalUpdateManifest {
public:
    static inline const QString path = QStringLiteral("/tovlira/update.json");
    static inline const QString runningVersion = QStringLiteral("1.0.0");

    explicit LocalUpdateManifest(ServiceLocator& services)
    {
        offer(runningVersion);
        services.registerInstance<UpdateService>(std::make_shared<UpdateService>(
            UpdateSettings{.manifestUrl = server.url(path), .httpsOnly = false}, runningVersion,
            std::make_shared<RecordingInstallerStarter>(), std::make_shared<RecordingProcessExit>()));
    }

    void offer(const QString& version)
    {
        server.route(path, {.body = QStringLiteral(R"({"version":"%1"})").arg(version).toUtf8()});
    }
    [[nodiscard]] qsizetype checks() const { return server.requests().size(); }

    FakeHttpServer server;
};
