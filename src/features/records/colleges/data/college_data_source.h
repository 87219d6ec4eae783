#pragma once

#include <vector>

#include "features/records/colleges/data/college_model.h"

// The read-only list of colleges for the drop-downs of other pages.
class CollegeDataSource {
public:
    virtual ~CollegeDataSource() = default;
    // All colleges ordered by name; throws ServerException.
    [[nodiscard]] virtual std::vector<CollegeModel> getColleges() = 0;
};
