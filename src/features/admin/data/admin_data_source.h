#pragma once

#include "features/accounts/data/user_admin_data_source.h"
#include "features/records/colleges/data/college_admin_data_source.h"
#include "features/records/halls/data/hall_admin_data_source.h"

// The administration data source: one object serving the halves that live with their features.
class AdminDataSource : public virtual CollegeAdminDataSource,
                        public virtual UserAdminDataSource,
                        public virtual HallAdminDataSource {};
