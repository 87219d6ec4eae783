#pragma once

#include <memory>

#include <QString>

#include "core/result.h"

class AuthRepository;

struct ChangePasswordParams {
    QString currentPassword;
    QString newPassword;

    bool operator==(const ChangePasswordParams&) const = default;
};

// Changes the signed-in user's password; the new-password rules are the dialog's to apply.
class ChangePasswordUseCase {
public:
    explicit ChangePasswordUseCase(std::shared_ptr<AuthRepository> repository);

    [[nodiscard]] Result<void> call(const ChangePasswordParams& params) const;

private:
    std::shared_ptr<AuthRepository> m_repository;
};
