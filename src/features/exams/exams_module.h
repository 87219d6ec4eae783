#pragma once

class ServiceLocator;

// The SeatAllocationEngine of the core group, over the database and the UUID generator.
void registerExamsCoreServices(ServiceLocator& services);
// The exam chain: the three state holders (factories, the booking holder reads the colleges of
// the look-up group), use cases, repository, data source and the SeatRealtimeService factory.
void registerExamModule(ServiceLocator& services);
