#pragma once

#include <memory>

#include "features/maintenance/domain/health_report.h"

class DatabaseHandle;
class LocalAuthService;

// Checks the program's local services on demand: the database, the sign-in service, the security
// configuration and the in-memory monitoring record. Each check reports its own failure inside
// the report, so a failing service gives an unhealthy row rather than an error. Nothing is
// written or sent anywhere; only the sign-in service's session check may clear an expired session.
class SystemHealthService {
public:
    SystemHealthService(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<LocalAuthService> authService);

    // Throws only when the settings cannot be read at all.
    [[nodiscard]] HealthReport checkHealth();
    [[nodiscard]] HealthCheck checkDatabase();
    [[nodiscard]] HealthCheck checkAuth();
    [[nodiscard]] HealthCheck checkSecurity();
    [[nodiscard]] HealthCheck checkMonitoring();
    [[nodiscard]] QVariantMap collectMetrics();

private:
    std::shared_ptr<DatabaseHandle> m_database;
    std::shared_ptr<LocalAuthService> m_authService;
};
