#pragma once

#include <functional>
#include <vector>

#include "core/result.h"
#include "core/subscription.h"
#include "features/records/colleges/domain/college_management.h"

using CollegeListResult = Result<std::vector<CollegeManagement>>;
using CollegeListListener = std::function<void(const CollegeListResult&)>;

// The colleges half of the administration repository: the counted list, the live list, and the
// checked add, rename and delete. Every member answers with a Result and never throws.
class CollegeAdminRepository {
public:
    virtual ~CollegeAdminRepository() = default;

    [[nodiscard]] virtual CollegeListResult getColleges() = 0;
    // Each list, or the failure of one read, goes to the listener; the live list goes on after a
    // failure. Counts are recomputed only when the colleges change.
    [[nodiscard]] virtual Subscription watchColleges(CollegeListListener onResult) = 0;
    // The college as stored, with both counts 0.
    [[nodiscard]] virtual Result<CollegeManagement> addCollege(const CollegeManagement& college) = 0;
    // The college with its new name, its stored creation time and the counts it was given.
    [[nodiscard]] virtual Result<CollegeManagement> updateCollege(const CollegeManagement& college) = 0;
    // Refused while profiles or exams name the college; an unknown id is no failure.
    [[nodiscard]] virtual Result<void> deleteCollege(const QString& id) = 0;
};
