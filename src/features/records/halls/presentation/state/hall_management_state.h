#pragma once

#include <variant>
#include <vector>

#include <QString>

#include "core/saved_with_disk_error.h"
#include "features/records/halls/domain/hall_management.h"

struct HallManagementInitial {
    bool operator==(const HallManagementInitial&) const = default;
};
struct HallManagementLoading {
    bool operator==(const HallManagementLoading&) const = default;
};
struct HallManagementLoaded {
    std::vector<HallManagement> halls;
    bool operator==(const HallManagementLoaded&) const = default;
};
// A change succeeded; a reload follows.
struct HallManagementSuccess {
    QString message;
    bool operator==(const HallManagementSuccess&) const = default;
};
// The halls could not be read; the message is the failure's own text.
struct HallManagementError {
    QString message;
    bool operator==(const HallManagementError&) const = default;
};

// An add, update or delete was refused (a duplicate name, a hall with exams): the list shown
// before it stays, with the failure's own text.
struct HallManagementRefused {
    QString message;
    bool operator==(const HallManagementRefused&) const = default;
};

using HallManagementState =
    std::variant<HallManagementInitial, HallManagementLoading, HallManagementLoaded, HallManagementSuccess,
                 ChangeSavedWithDiskError, HallManagementError, HallManagementRefused>;
