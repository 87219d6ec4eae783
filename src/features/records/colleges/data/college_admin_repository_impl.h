#pragma once

#include <memory>
#include <optional>

#include "features/records/colleges/domain/college_admin_repository.h"

class CollegeAdminDataSource;

class CollegeAdminRepositoryImpl : public virtual CollegeAdminRepository {
public:
    explicit CollegeAdminRepositoryImpl(std::shared_ptr<CollegeAdminDataSource> dataSource);

    [[nodiscard]] CollegeListResult getColleges() override;
    [[nodiscard]] Subscription watchColleges(CollegeListListener onResult) override;
    [[nodiscard]] Result<CollegeManagement> addCollege(const CollegeManagement& college) override;
    [[nodiscard]] Result<CollegeManagement> updateCollege(const CollegeManagement& college) override;
    [[nodiscard]] Result<void> deleteCollege(const QString& id) override;

    // The name rule of add and update, on the trimmed name; the name itself is stored as given.
    [[nodiscard]] static std::optional<Failure> validateCollege(const CollegeManagement& college);

private:
    std::shared_ptr<CollegeAdminDataSource> m_dataSource;
};
