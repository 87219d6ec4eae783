#pragma once

#include <optional>

#include <QList>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

// The process-wide, in-memory record of errors, events and performance figures. Nothing is
// written or sent anywhere.
class MonitoringService : public QObject {
    Q_OBJECT
public:
    static constexpr int purgeIntervalMs = 60 * 1000;
    static constexpr int recentCount = 10;

    static MonitoringService& instance();

    // Records the first "app_start" event and starts the purge timer when analytics or error
    // reporting is on; does nothing otherwise.
    void initialize();
    void recordError(const QString& error, const std::optional<QString>& stackTrace, const QVariantMap& context);
    void trackAppStart(const QVariantMap& properties);
    void addPerformanceMetric(const QVariantMap& metric);
    [[nodiscard]] QVariantMap stats() const;

    [[nodiscard]] bool isPurgeTimerActive() const { return m_purgeTimer.isActive(); }
    void resetForTests();

public slots:
    void purgePerformanceMetrics();

private:
    MonitoringService();

    QList<QVariantMap> m_performanceMetrics;
    QList<QVariantMap> m_errors;
    QList<QVariantMap> m_events;
    QTimer m_purgeTimer;
};
