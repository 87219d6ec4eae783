#pragma once

#include <memory>

#include "core/state_holder.h"
#include "features/maintenance/domain/health_report.h"

class SystemHealthService;

struct SystemHealthState {
    bool isChecking = false;

    bool operator==(const SystemHealthState&) const = default;
};

// The dashboard's health card: offered in production only; runs one check at a time, right
// after the card has shown that it is checking, and hands the report on. Every press builds a
// new report.
class SystemHealthCubit : public Cubit<SystemHealthState> {
    Q_OBJECT
public:
    explicit SystemHealthCubit(std::shared_ptr<SystemHealthService> health);

    [[nodiscard]] static bool isOffered();
    void runHealthCheck();

signals:
    void reportReady(const HealthReport& report);
    void checkFailed(const QString& text);

private:
    void check();

    std::shared_ptr<SystemHealthService> m_health;
};
