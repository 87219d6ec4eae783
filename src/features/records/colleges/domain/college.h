#pragma once

#include <vector>

#include <QDateTime>
#include <QList>
#include <QString>

#include "core/id_and_name.h"
#include "core/value_objects.h"

// A college as other pages list it; the name is trimmed.
struct College {
    QString id;
    RequiredText name;
    QDateTime createdAt;

    [[nodiscard]] QString toString() const;

    bool operator==(const College&) const = default;
};

// The colleges as the shared pick lists show them, in the given order.
[[nodiscard]] QList<IdAndName> idsAndNames(const std::vector<College>& colleges);
