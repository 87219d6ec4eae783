#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include "features/records/colleges/domain/college.h"

struct LocalCollege;

// The stored form of a college, as key/value maps carry it.
class CollegeModel {
public:
    QString id;
    QString name;
    QDateTime createdAt;

    [[nodiscard]] static CollegeModel fromRow(const LocalCollege& row);
    // Keys "id", "name" and "created_at" (ISO-8601 text, read as a local date-time); throws
    // std::invalid_argument when one is missing or of another kind.
    [[nodiscard]] static CollegeModel fromJson(const QVariantMap& json);
    [[nodiscard]] QVariantMap toJson() const;
    // The same id and creation time, the name trimmed.
    [[nodiscard]] College toEntity() const;
    [[nodiscard]] QString toString() const;

    bool operator==(const CollegeModel&) const = default;
};
