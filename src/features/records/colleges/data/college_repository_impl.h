/*
 * Declares the read-only college repository over a shared CollegeDataSource; getColleges reports
 * data-source errors as a failed Result instead of throwing.
 */
#pragma once

#include <memory>

#include "features/records/colleges/domain/college_repository.h"

class CollegeDataSource;

class CollegeRepositoryImpl : public CollegeRepository {
public:
    explicit CollegeRepositoryImpl(std::shared_ptr<CollegeDataSource> dataSource);
    [[nodiscard]] Result<std::vector<College>> getColleges() override;

private:
    std::shared_ptr<CollegeDataSource> m_dataSource;
};
