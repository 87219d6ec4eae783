#pragma once

#include <memory>

#include <QString>

#include "features/accounts/data/user_admin_data_source.h"

class DatabaseHandle;
class LocalUserService;

// The users members over the profiles, joined with their colleges, and the LocalUserService.
class UserAdminDataSourceImpl : public virtual UserAdminDataSource {
public:
    UserAdminDataSourceImpl(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<LocalUserService> userService);

    [[nodiscard]] std::vector<UserManagementModel> getUsers() override;
    [[nodiscard]] UserManagementModel addUser(const UserManagementModel& user) override;
    // One transaction: an update refused half way keeps the account as it was. The main
    // administrator keeps its role (PermissionException).
    [[nodiscard]] UserManagementModel updateUser(const UserManagementModel& user) override;
    void deleteUser(const QString& userId) override;
    void resetPassword(const QString& email) override;

private:
    [[nodiscard]] UserManagementModel updateStoredUser(const UserManagementModel& user);
    [[nodiscard]] QString collegeNameOf(const std::optional<QString>& collegeId) const;

    std::shared_ptr<DatabaseHandle> m_database;
    std::shared_ptr<LocalUserService> m_userService;
    size_t m_listedCount = 0;
    // Built once: the list is read again after every change.
    QString m_usersQuery;
};
