/*
 * Declares the local-database implementation of the read-only college source; it keeps shared
 * ownership of the database handle for as long as it lives.
 */
#pragma once

#include <memory>

#include "features/records/colleges/data/college_data_source.h"

class DatabaseHandle;

class CollegeDataSourceImpl : public CollegeDataSource {
public:
    explicit CollegeDataSourceImpl(std::shared_ptr<DatabaseHandle> database);
    [[nodiscard]] std::vector<CollegeModel> getColleges() override;

private:
    std::shared_ptr<DatabaseHandle> m_database;
};
