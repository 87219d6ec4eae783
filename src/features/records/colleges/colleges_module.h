#pragma once

class ServiceLocator;

// The read-only colleges list of the other pages' drop-downs: repository over data source.
void registerCollegeLookupModule(ServiceLocator& services);
