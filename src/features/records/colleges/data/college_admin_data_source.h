#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "core/subscription.h"
#include "features/records/colleges/data/college_management_model.h"

using CollegeModelsListener = std::function<void(const std::vector<CollegeManagementModel>&)>;
using CollegeWatchErrorListener = std::function<void(const std::exception&)>;

// The colleges half of the administration data source; its members throw the program's
// exceptions.
class CollegeAdminDataSource {
public:
    virtual ~CollegeAdminDataSource() = default;

    // The counted list ordered by name; ServerException on any error.
    [[nodiscard]] virtual std::vector<CollegeManagementModel> getColleges() = 0;
    // Every change of the colleges gives a fresh counted list; an error of one read goes to
    // onError as it was raised, and the live list goes on.
    [[nodiscard]] virtual Subscription watchColleges(CollegeModelsListener onList,
                                                     CollegeWatchErrorListener onError) = 0;
    // The stored college; ConflictException for a name already used.
    [[nodiscard]] virtual CollegeManagementModel addCollege(const CollegeManagementModel& model) = 0;
    // ConflictException for a name another college holds, NotFoundException for an unknown id.
    [[nodiscard]] virtual CollegeManagementModel updateCollege(const CollegeManagementModel& model) = 0;
    // BusinessLogicException while profiles or exams name the college.
    virtual void deleteCollege(const QString& id) = 0;
};
