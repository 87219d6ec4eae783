#include "core/dependency_injection.h"

void configureDependencies()
{
    registerCoreServices();
    registerAuthModule();
    registerExamModule();
    registerCollegeLookupModule();
    registerReportsModule();
    registerAdminModule();
}

void registerCoreServices() {}
void registerAuthModule() {}
void registerExamModule() {}
void registerCollegeLookupModule() {}
void registerReportsModule() {}
void registerAdminModule() {}
