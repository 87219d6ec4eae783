#pragma once

class ServiceLocator;

// The read-only colleges list of the other pages' drop-downs: repository over data source.
void registerCollegeLookupModule(ServiceLocator& services);
// The colleges half of the administration group: its state holder (a factory) and its use cases
// over the registered CollegeAdminRepository.
void registerCollegeAdminModule(ServiceLocator& services);
