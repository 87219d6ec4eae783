#pragma once

#include "platform/data_protector.h"

// The Windows data protection of the signed-in user (CryptProtectData): only the same user on the
// same machine can unprotect the bytes.
class DpapiDataProtector : public DataProtector {
public:
    [[nodiscard]] QByteArray protect(const QByteArray& plain) override;
    [[nodiscard]] std::optional<QByteArray> unprotect(const QByteArray& protectedBytes) override;
};
