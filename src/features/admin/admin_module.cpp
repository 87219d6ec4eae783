#include "features/admin/admin_module.h"

#include "core/service_locator.h"

void registerAdminModule(ServiceLocator& services) {}
