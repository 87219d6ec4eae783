#pragma once

#include <QString>
#include <QVariantMap>

// The update manifest: the offered version, the installer's address, size and SHA-256 digest,
// what is new, and whether the update may be put off.
struct UpdateInfo {
    QString version = QStringLiteral("1.0.0");
    QString downloadUrl;
    QString changelog;
    QString checksum;
    bool isRequired = false;
    qint64 fileSize = 0;

    // Each key with its kind, the defaults when absent or null; a key of another kind throws
    // std::invalid_argument.
    [[nodiscard]] static UpdateInfo fromJson(const QVariantMap& json);
    [[nodiscard]] QVariantMap toJson() const;

    bool operator==(const UpdateInfo&) const = default;
};
