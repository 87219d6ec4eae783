#pragma once

#include <memory>

class PreferencesStore;
class ServiceLocator;

// The core basics, registered by the composition root around the features' core services.
void registerPreferences(ServiceLocator& services, std::shared_ptr<PreferencesStore> preferences);
// The one shared UUID generator of the data sources and engines.
void registerUuidGenerator(ServiceLocator& services);
// Builds the BrandingService over the registered preferences store, loads its values and
// registers it.
void registerBranding(ServiceLocator& services);
