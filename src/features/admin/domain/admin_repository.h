#pragma once

#include "features/accounts/domain/user_admin_repository.h"
#include "features/records/colleges/domain/college_admin_repository.h"
#include "features/records/halls/domain/hall_admin_repository.h"

// The administration repository: one object serving the halves that live with their features.
class AdminRepository : public virtual CollegeAdminRepository,
                        public virtual UserAdminRepository,
                        public virtual HallAdminRepository {};
