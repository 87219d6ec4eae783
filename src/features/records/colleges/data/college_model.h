#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

// The stored form of a college, as key/value maps carry it.
class CollegeModel {
public:
    QString id;
    QString name;
    QDateTime createdAt;

    // Keys "id", "name" and "created_at" (ISO-8601 text, read as a local date-time).
    [[nodiscard]] static CollegeModel fromJson(const QVariantMap& json);
    [[nodiscard]] QVariantMap toJson() const;
    [[nodiscard]] QString toString() const;

    bool operator==(const CollegeModel&) const = default;
};
