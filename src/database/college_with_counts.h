#pragma once

#include "database/rows.h"

// One row of the counted colleges list: the stored college with the numbers of its user profiles
// and of its exams.
struct CollegeWithCounts {
    LocalCollege college;
    qint64 activeUsersCount = 0;
    qint64 activeExamsCount = 0;

    bool operator==(const CollegeWithCounts&) const = default;
};
