#pragma once

#include <vector>

#include <QString>

#include "features/accounts/data/user_management_model.h"

// The users members of the administration data source. They throw the program's exceptions:
// ValidationException, ConflictException, NotFoundException, PermissionException, and a
// ServerException carrying the operation's prefix for anything else.
class UserAdminDataSource {
public:
    virtual ~UserAdminDataSource() = default;

    // Every account with its college's name, in the database's order.
    [[nodiscard]] virtual std::vector<UserManagementModel> getUsers() = 0;
    [[nodiscard]] virtual UserManagementModel addUser(const UserManagementModel& user) = 0;
    [[nodiscard]] virtual UserManagementModel updateUser(const UserManagementModel& user) = 0;
    virtual void deleteUser(const QString& userId) = 0;
    virtual void resetPassword(const QString& email) = 0;
};
