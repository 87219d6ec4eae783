#pragma once

#include <QDateTime>
#include <QString>

#include "core/value_objects.h"

// A college as other pages list it; the name is trimmed.
struct College {
    QString id;
    RequiredText name;
    QDateTime createdAt;

    [[nodiscard]] QString toString() const;

    bool operator==(const College&) const = default;
};
