#pragma once

class ServiceLocator;

// ReportsCubit as a factory, then the five report use cases, the repository and the data source
// as lazy singletons.
void registerReportsModule(ServiceLocator& services);
