/*
 * Builds branding test state on disk: a preferences store whose file lives in a temporary folder,
 * and a BrandingService over that store, loaded once when the fixture is built. Members are
 * initialised in declaration order, so folder exists before preferences names its file, and
 * preferences exists before the branding lambda hands it to the service. Tests write image files
 * into the same folder and read the store back to see what the service wrote.
 */
#pragma once

#include <memory>

#include <QDir>
#include <QFile>

#include "core/export/branding_service.h"
#include "core/preferences_store.h"
#include "features/maintenance/presentation/state/branding_page_cubit.h"
#include "support/temp_folder.h"

// The branding values over a preferences file of a temporary folder, and image files beside it.
struct BrandingFixture {
    static constexpr const char* pngBytes = "\x89PNG\r\n\x1a\n fake image bytes";

    // Writes the bytes, pngBytes by default, to the named file in the temporary folder, replacing
    // any earlier content, and returns its full path.
    [[nodiscard]] QString imageFile(const QString& name, const QByteArray& bytes = QByteArray(pngBytes)) const
    {
        const QString path = folder.file(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }
    [[nodiscard]] bool storesAnyKey() const
    {
        // True as soon as any one of the five branding keys is present in the store; false only
        // when none of them is.
        for (QLatin1StringView key :
             {BrandingService::mainOrgNameKey, BrandingService::deptNameKey, BrandingService::deptNameEnKey,
              BrandingService::mainLogoKey, BrandingService::secondaryLogoKey}) {
            if (preferences->contains(key))
                return true;
        }
        return false;
    }
    [[nodiscard]] std::optional<QString> stored(QLatin1StringView key) const { return preferences->getString(key); }

    TempFolder folder;
    std::shared_ptr<PreferencesStore> preferences =
        std::make_shared<PreferencesStore>(folder.file(QStringLiteral("preferences.ini")));
    // Runs at construction after preferences is set, because it is declared after it, so load is
    // called before any test touches the service.
    std::shared_ptr<BrandingService> branding = [this] {
        auto service = std::make_shared<BrandingService>(preferences);
        service->load();
        return service;
    }();
};
