#pragma once

class ServiceLocator;

// The administration pages' state holders, use cases, repository and data sources.
void registerAdminModule(ServiceLocator& services);
