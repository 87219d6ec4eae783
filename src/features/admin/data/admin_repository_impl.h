/*
 * Joins the college, user and hall repository implementations into one AdminRepository.
 */
#pragma once

#include <memory>

#include "features/accounts/data/user_admin_repository_impl.h"
#include "features/admin/data/admin_data_source.h"
#include "features/admin/domain/admin_repository.h"
#include "features/records/colleges/data/college_admin_repository_impl.h"
#include "features/records/halls/data/hall_admin_repository_impl.h"

class AdminRepositoryImpl : public AdminRepository,
                            public CollegeAdminRepositoryImpl,
                            public UserAdminRepositoryImpl,
                            public HallAdminRepositoryImpl {
public:
    /* Each half gets the same data source pointer, so all three read and write through one object. */
    explicit AdminRepositoryImpl(const std::shared_ptr<AdminDataSource>& dataSource)
        : CollegeAdminRepositoryImpl(dataSource), UserAdminRepositoryImpl(dataSource),
          HallAdminRepositoryImpl(dataSource)
    {
    }
};
