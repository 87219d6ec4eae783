/*
 * Declares the database-backed colleges admin data source. It keeps a shared database handle and a
 * shared UUID generator for its whole lifetime.
 */
#pragma once

#include <memory>

#include "features/records/colleges/data/college_admin_data_source.h"

class DatabaseHandle;
class UuidGenerator;

/* Virtual inheritance means a class that also reaches CollegeAdminDataSource through another base
   still holds one base subobject. */
class CollegeAdminDataSourceImpl : public virtual CollegeAdminDataSource {
public:
    CollegeAdminDataSourceImpl(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<UuidGenerator> uuid);

    [[nodiscard]] std::vector<CollegeManagementModel> getColleges() override;
    [[nodiscard]] Subscription watchColleges(CollegeModelsListener onList, CollegeWatchErrorListener onError) override;
    [[nodiscard]] CollegeManagementModel addCollege(const CollegeManagementModel& model) override;
    [[nodiscard]] CollegeManagementModel updateCollege(const CollegeManagementModel& model) override;
    void deleteCollege(const QString& id) override;

private:
    std::shared_ptr<DatabaseHandle> m_database;
    /* Used only when a college to add arrives with an empty id. */
    std::shared_ptr<UuidGenerator> m_uuid;
};
