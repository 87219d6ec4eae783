#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

// A named kind of exam; an exam may name one through its exam_type_id.
struct ExamType {
    QString id;
    QString name;
    QDateTime createdAt;

    // Keys id, name and created_at (ISO-8601 text), all required; throws std::invalid_argument
    // when one is missing, null or of another kind.
    [[nodiscard]] static ExamType fromJson(const QVariantMap& json);
    // The one key name.
    [[nodiscard]] QVariantMap toJson() const;
    [[nodiscard]] QString toString() const;

    bool operator==(const ExamType&) const = default;
};
