/*
 * Registers the core services into a given locator. Branding must come after preferences, because
 * its builder reads the registered PreferencesStore and loads its values before it is registered.
 */
#include "core/core_module.h"

#include "core/export/branding_service.h"
#include "core/identifiers.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"

void registerPreferences(ServiceLocator& services, std::shared_ptr<PreferencesStore> preferences)
{
    services.registerInstance<PreferencesStore>(std::move(preferences));
}

void registerUuidGenerator(ServiceLocator& services)
{
    services.registerInstance<UuidGenerator>(std::make_shared<UuidGenerator>());
}

void registerBranding(ServiceLocator& services)
{
    auto branding = std::make_shared<BrandingService>(services.get<PreferencesStore>());
    branding->load();
    services.registerInstance<BrandingService>(std::move(branding));
}
