#pragma once

class ServiceLocator;

// The halls list and its four use cases over the halls half of the administration repository,
// and the sections editor with its data source; part of the administration group.
void registerHallsModule(ServiceLocator& services);
