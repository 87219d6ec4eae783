#pragma once

#include <vector>

#include <QString>

#include "features/records/halls/data/hall_management_model.h"

// The halls half of the administration data source; throws the program's exceptions.
class HallAdminDataSource {
public:
    virtual ~HallAdminDataSource() = default;

    [[nodiscard]] virtual std::vector<HallManagementModel> getHalls() = 0;
    [[nodiscard]] virtual HallManagementModel addHall(const HallManagementModel& hall) = 0;
    [[nodiscard]] virtual HallManagementModel updateHall(const HallManagementModel& hall) = 0;
    virtual void deleteHall(const QString& id) = 0;
};
