#pragma once

#include <QString>

#include "platform/data_protector.h"

// AES-256-GCM with a random key kept in a file readable and writable by the user only (made on
// first use); the output is nonce, cipher text and tag.
class KeyFileDataProtector : public DataProtector {
public:
    explicit KeyFileDataProtector(QString keyFilePath);

    [[nodiscard]] QByteArray protect(const QByteArray& plain) override;
    [[nodiscard]] std::optional<QByteArray> unprotect(const QByteArray& protectedBytes) override;

private:
    [[nodiscard]] QByteArray key(bool create) const;

    QString m_keyFilePath;
};
