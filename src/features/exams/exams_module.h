#pragma once

class ServiceLocator;

// The SeatAllocationEngine of the core group, over the database and the UUID generator.
void registerExamsCoreServices(ServiceLocator& services);
// The exam chain: use cases, repository, data source and the SeatRealtimeService factory.
void registerExamModule(ServiceLocator& services);
