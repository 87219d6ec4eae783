#pragma once

#include <vector>

#include "core/result.h"
#include "features/records/colleges/domain/college.h"

// The colleges ordered by name, for the drop-downs and filters of other pages; never throws.
class CollegeRepository {
public:
    virtual ~CollegeRepository() = default;
    [[nodiscard]] virtual Result<std::vector<College>> getColleges() = 0;
};
