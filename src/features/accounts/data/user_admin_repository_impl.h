#pragma once

#include <memory>
#include <optional>

#include "features/accounts/domain/user_admin_repository.h"

class UserAdminDataSource;

// The users members over the data source: the account check before an add or update, and each
// operation's table of failures.
class UserAdminRepositoryImpl : public virtual UserAdminRepository {
public:
    explicit UserAdminRepositoryImpl(std::shared_ptr<UserAdminDataSource> dataSource);

    [[nodiscard]] Result<std::vector<UserManagement>> getUsers() override;
    [[nodiscard]] Result<UserManagement> addUser(const UserManagement& user) override;
    [[nodiscard]] Result<UserManagement> updateUser(const UserManagement& user) override;
    [[nodiscard]] Result<void> deleteUser(const QString& userId) override;
    [[nodiscard]] Result<void> resetPassword(const QString& email) override;

    // The first rule the account breaks, as a ValidationFailure: the e-mail (required, then its
    // pattern on the text as given), the trimmed full name (required, 2 to 100 characters) and a
    // college for a college representative.
    [[nodiscard]] static std::optional<Failure> validateUser(const UserManagement& user);

private:
    std::shared_ptr<UserAdminDataSource> m_dataSource;
};
