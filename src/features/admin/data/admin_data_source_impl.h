/*
 * Gathers the three per-feature data source implementations into one object that is also an
 * AdminDataSource, so a single instance answers college, user and hall calls.
 */
#pragma once

#include <memory>

#include "features/accounts/data/user_admin_data_source_impl.h"
#include "features/admin/data/admin_data_source.h"
#include "features/records/colleges/data/college_admin_data_source_impl.h"
#include "features/records/halls/data/hall_admin_data_source_impl.h"

class AdminDataSourceImpl : public AdminDataSource,
                            public CollegeAdminDataSourceImpl,
                            public UserAdminDataSourceImpl,
                            public HallAdminDataSourceImpl {
public:
    /* All three halves share the database handle; the college and hall halves take the UUID
       generator, and the user half takes the local user service. */
    AdminDataSourceImpl(const std::shared_ptr<DatabaseHandle>& database, const std::shared_ptr<UuidGenerator>& uuid,
                        const std::shared_ptr<LocalUserService>& userService)
        : CollegeAdminDataSourceImpl(database, uuid), UserAdminDataSourceImpl(database, userService),
          HallAdminDataSourceImpl(database, uuid)
    {
    }
};
