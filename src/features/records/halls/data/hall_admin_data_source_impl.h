/*
 * Halls data source that works on the shared local database handle and draws new ids from a shared
 * generator.
 */
#pragma once

#include <memory>

#include "features/records/halls/data/hall_admin_data_source.h"

class DatabaseHandle;
class UuidGenerator;

/* The interface is inherited virtually. */
class HallAdminDataSourceImpl : public virtual HallAdminDataSource {
public:
    HallAdminDataSourceImpl(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<UuidGenerator> uuids);

    [[nodiscard]] std::vector<HallManagementModel> getHalls() override;
    [[nodiscard]] HallManagementModel addHall(const HallManagementModel& hall) override;
    [[nodiscard]] HallManagementModel updateHall(const HallManagementModel& hall) override;
    void deleteHall(const QString& id) override;

private:
    std::shared_ptr<DatabaseHandle> m_database;
    std::shared_ptr<UuidGenerator> m_uuids;
};
