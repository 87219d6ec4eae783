#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QVariantMap>

// Ordered by precedence: an unhealthy check outweighs a warning, a warning a healthy one.
enum class HealthStatus { Healthy, Warning, Unhealthy };

// "healthy", "warning", "unhealthy".
[[nodiscard]] QString storedText(HealthStatus status);

// One checked service: its name ("database", "auth", "security", "monitoring"), its status, a
// message, its own figures, and the error's text when the check failed.
struct HealthCheck {
    QString name;
    HealthStatus status = HealthStatus::Healthy;
    QString message;
    QVariantMap details;
    std::optional<QString> error;

    bool operator==(const HealthCheck&) const = default;
};

// A health check of the program's local services. The checks keep their order; error is set only
// when the report failed as a whole, and then the response time is missing.
struct HealthReport {
    QString timestamp;
    QString environment;
    QString version;
    QString build;
    HealthStatus status = HealthStatus::Healthy;
    std::vector<HealthCheck> checks;
    QVariantMap metrics;
    std::optional<qint64> responseTimeMs;
    std::optional<QString> error;

    bool operator==(const HealthReport&) const = default;
};

// The worst status of the checks; healthy for none.
[[nodiscard]] HealthStatus overallHealthStatus(const std::vector<HealthCheck>& checks);
