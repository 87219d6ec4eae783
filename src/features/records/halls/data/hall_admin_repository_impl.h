#pragma once

#include <memory>
#include <optional>

#include "features/records/halls/domain/hall_admin_repository.h"

class HallAdminDataSource;

class HallAdminRepositoryImpl : public virtual HallAdminRepository {
public:
    explicit HallAdminRepositoryImpl(std::shared_ptr<HallAdminDataSource> dataSource);

    [[nodiscard]] Result<std::vector<HallManagement>> getHalls() override;
    [[nodiscard]] Result<HallManagement> addHall(const HallManagement& hall) override;
    [[nodiscard]] Result<HallManagement> updateHall(const HallManagement& hall) override;
    [[nodiscard]] Result<void> deleteHall(const QString& id) override;

    // The first rule the hall breaks (name of 2 to 100 characters once trimmed, 1 to 1000 seats);
    // the priority is free.
    [[nodiscard]] static std::optional<Failure> validateHall(const HallManagement& hall);

private:
    std::shared_ptr<HallAdminDataSource> m_dataSource;
};
