#pragma once

#include <variant>
#include <vector>

#include <QString>

#include "core/saved_with_disk_error.h"
#include "features/records/colleges/domain/college_management.h"

// Nothing loaded yet.
struct CollegeManagementInitial {
    bool operator==(const CollegeManagementInitial&) const = default;
};

// An operation runs.
struct CollegeManagementLoading {
    bool operator==(const CollegeManagementLoading&) const = default;
};

// The current list, in the data layer's order.
struct CollegeManagementLoaded {
    std::vector<CollegeManagement> colleges;
    bool operator==(const CollegeManagementLoaded&) const = default;
};

// An add, update or delete succeeded.
struct CollegeManagementSuccess {
    QString message;
    bool operator==(const CollegeManagementSuccess&) const = default;
};

// The list could not be read: the failure's own message (the data layer's Arabic text), not its
// user text.
struct CollegeManagementError {
    QString message;
    bool operator==(const CollegeManagementError&) const = default;
};

// An add, update or delete was refused (a duplicate name, a college still in use): the list shown
// before it stays, with the failure's own message.
struct CollegeManagementRefused {
    QString message;
    bool operator==(const CollegeManagementRefused&) const = default;
};

using CollegeManagementState =
    std::variant<CollegeManagementInitial, CollegeManagementLoading, CollegeManagementLoaded, CollegeManagementSuccess,
                 ChangeSavedWithDiskError, CollegeManagementError, CollegeManagementRefused>;
