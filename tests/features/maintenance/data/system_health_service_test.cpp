/*
 * Tests the system health feature: the service that builds a report of named checks with app
 * metadata, the free function that folds check statuses into one overall status, and the cubit
 * that runs the check asynchronously and emits a report or a failure text. Each fixture test
 * starts from a fixed development config and a reset monitoring singleton, with accounts and the
 * maintenance module wired into the locator, and unloads the config afterwards.
 */
#include <gtest/gtest.h>

#include "core/app_config.h"
#include "core/monitoring_service.h"
#include "features/accounts/auth_fixture.h"
#include "features/maintenance/data/system_health_service.h"
#include "features/maintenance/maintenance_module.h"
#include "features/maintenance/presentation/state/system_health_cubit.h"
#include "support/qt_printers.h"
#include "support/wait_until.h"

using namespace Qt::StringLiterals;

namespace {

class SystemHealthTest : public AuthFixture {
protected:
    // Passed to AuthFixture as its wiring callback, layering the maintenance registrations over
    // the accounts services.
    static void wireHealth(ServiceLocator& services, const TempFolder& folder)
    {
        wireAccounts(services, folder);
        registerMaintenanceModule(services);
    }

    SystemHealthTest() : AuthFixture(&wireHealth)
    {
        // The version and build set here are what the first test expects in the report; the
        // process-wide monitoring singleton is reset so its event count starts at 0.
        AppConfig::loadFromText(u"APP_ENV=development\nAPP_VERSION=2.3.4\nAPP_BUILD_NUMBER=17\n"_s);
        MonitoringService::instance().resetForTests();
    }
    // Unloading here keeps a config reloaded mid-test, such as production, from reaching the next
    // test.
    ~SystemHealthTest() override { AppConfig::unloadForTests(); }

    // Returns the first check with that name; if none matches it records a non-fatal failure and
    // returns a default static, so callers can still read fields without a dangling reference.
    [[nodiscard]] static const HealthCheck& checkOf(const HealthReport& report, const QString& name)
    {
        static const HealthCheck none;
        for (const HealthCheck& check : report.checks) {
            if (check.name == name)
                return check;
        }
        ADD_FAILURE() << "no check " << name.toStdString();
        return none;
    }

    // Initialized once the base constructor has wired the locator, so it resolves from the
    // registrations above.
    std::shared_ptr<SystemHealthService> health = locator().get<SystemHealthService>();
};

} // namespace

TEST_F(SystemHealthTest, AHealthyProgramReportsEveryCheckInOrder)
{
    // An empty colleges table makes recordCount exactly 0 and shows that no rows is still healthy.
    m_services.database->db().customStatement(u"DELETE FROM colleges"_s);
    const HealthReport report = health->checkHealth();

    EXPECT_EQ(report.environment, u"development"_s);
    EXPECT_EQ(report.version, u"2.3.4"_s);
    EXPECT_EQ(report.build, u"17"_s);
    EXPECT_TRUE(QDateTime::fromString(report.timestamp, Qt::ISODateWithMs).isValid()) << report.timestamp.toStdString();
    EXPECT_EQ(report.status, HealthStatus::Healthy);
    EXPECT_TRUE(report.responseTimeMs.has_value());
    EXPECT_FALSE(report.error.has_value());
    QStringList names;
    for (const HealthCheck& check : report.checks)
        names << check.name;
    EXPECT_EQ(names, (QStringList{u"database"_s, u"auth"_s, u"security"_s, u"monitoring"_s}));

    const HealthCheck& database = checkOf(report, u"database"_s);
    EXPECT_EQ(database.message, u"Local database connection successful"_s);
    EXPECT_EQ(database.details.value(u"recordCount"_s).toInt(), 0) << "an empty colleges table is healthy";
    EXPECT_EQ(checkOf(report, u"auth"_s).details.value(u"hasActiveSession"_s), QVariant(false));
    EXPECT_EQ(checkOf(report, u"security"_s).message, u"Security configuration valid"_s);
    EXPECT_EQ(checkOf(report, u"monitoring"_s).details.value(u"eventCount"_s).toInt(), 0);
    EXPECT_EQ(report.metrics.value(u"realtimeEnabled"_s), QVariant(false));
    EXPECT_EQ(report.metrics.value(u"cacheEnabled"_s), QVariant(true));
}

TEST_F(SystemHealthTest, ABrokenProductionRuleIsAWarning)
{
    // Production with debug enabled breaks one rule, which downgrades the security check and the
    // overall status to Warning, not Unhealthy.
    AppConfig::loadFromText(u"APP_ENV=production\nENABLE_DEBUG=true\n"_s);
    const HealthReport report = health->checkHealth();

    const HealthCheck& security = checkOf(report, u"security"_s);
    EXPECT_EQ(security.status, HealthStatus::Warning);
    EXPECT_EQ(security.message, u"Security configuration has warnings"_s);
    EXPECT_EQ(security.details.value(u"configurationErrors"_s).toStringList(),
              QStringList{u"وضع التشخيص يجب أن يكون مُعطل في الإنتاج"_s});
    EXPECT_EQ(report.status, HealthStatus::Warning);
}

TEST_F(SystemHealthTest, AFailingDatabaseIsAnUnhealthyRowNotAnError)
{
    // A closed connection must surface as an Unhealthy row carrying its own error, while the
    // report-level error stays empty.
    m_services.database->db().close();
    const HealthReport report = health->checkHealth();

    const HealthCheck& database = checkOf(report, u"database"_s);
    EXPECT_EQ(database.status, HealthStatus::Unhealthy);
    EXPECT_EQ(database.message, u"Local database connection failed"_s);
    EXPECT_TRUE(database.error.has_value());
    EXPECT_EQ(report.status, HealthStatus::Unhealthy);
    EXPECT_FALSE(report.error.has_value());
}

TEST_F(SystemHealthTest, AnExpiredSessionIsClearedButTheUserStaysSignedIn)
{
    const QString email = u"officer@depot.edu"_s;
    addProfile(email, u"Strong#Pass1"_s);
    ASSERT_TRUE(m_services.login->call({email, u"Strong#Pass1"_s}));
    // Back-dates the stored session time by 25 hours (90,000 seconds) so the auth check sees an
    // expired session.
    m_services.preferences->setInt(SessionStore::sessionTimeKey,
                                   QDateTime::currentDateTime().addSecs(-25 * 3600).toMSecsSinceEpoch());

    const HealthCheck auth = health->checkAuth();
    EXPECT_EQ(auth.status, HealthStatus::Healthy);
    EXPECT_EQ(auth.details.value(u"hasActiveSession"_s), QVariant(false));
    EXPECT_EQ(auth.details.value(u"currentUser"_s).toString(), email);
    // The check clears the stored session yet keeps the in-memory user and still reports Healthy.
    EXPECT_FALSE(sessionStored());
    EXPECT_TRUE(m_services.auth->currentUser().has_value());
}

TEST(OverallHealthStatus, TheWorstCheckDecides)
{
    struct Case {
        std::vector<HealthStatus> statuses;
        HealthStatus expected;
    };
    // An empty list gives Healthy; otherwise the most severe status wins in any order, so
    // Unhealthy, Warning, Healthy gives Unhealthy.
    const std::vector<Case> cases{
        {{}, HealthStatus::Healthy},
        {{HealthStatus::Healthy, HealthStatus::Healthy}, HealthStatus::Healthy},
        {{HealthStatus::Healthy, HealthStatus::Warning}, HealthStatus::Warning},
        {{HealthStatus::Unhealthy, HealthStatus::Warning, HealthStatus::Healthy}, HealthStatus::Unhealthy},
    };
    for (const Case& c : cases) {
        std::vector<HealthCheck> checks;
        for (HealthStatus status : c.statuses)
            checks.push_back({.status = status});
        EXPECT_EQ(storedText(overallHealthStatus(checks)), storedText(c.expected));
    }
}

TEST_F(SystemHealthTest, TheCardsHolderIsOfferedInProductionAndHandsOnTheReport)
{
    // The fixture's development config hides the cubit; reloading production makes it offered.
    EXPECT_FALSE(SystemHealthCubit::isOffered());
    AppConfig::loadFromText(u"APP_ENV=production\n"_s);
    EXPECT_TRUE(SystemHealthCubit::isOffered());

    const auto cubit = locator().get<SystemHealthCubit>();
    std::optional<HealthReport> report;
    QObject::connect(cubit.get(), &SystemHealthCubit::reportReady, [&report](const HealthReport& r) { report = r; });
    cubit->runHealthCheck();
    // isChecking is already true when runHealthCheck returns, so the report arrives later; once
    // reportReady fires the flag is cleared.
    EXPECT_TRUE(cubit->state().isChecking);
    ASSERT_TRUE(waitUntil([&] { return report.has_value(); }));
    EXPECT_FALSE(cubit->state().isChecking);
    EXPECT_EQ(report->environment, u"production"_s);
}

TEST_F(SystemHealthTest, UnreadableSettingsEndInTheFailureText)
{
    // With no config loaded the check fails, and the cubit reports through checkFailed with a
    // fixed prefix before the error text, still clearing isChecking.
    AppConfig::unloadForTests();
    const auto cubit = locator().get<SystemHealthCubit>();
    std::optional<QString> failure;
    QObject::connect(cubit.get(), &SystemHealthCubit::checkFailed, [&failure](const QString& text) { failure = text; });
    cubit->runHealthCheck();
    ASSERT_TRUE(waitUntil([&] { return failure.has_value(); }));
    EXPECT_TRUE(failure->startsWith(u"فشل في فحص صحة النظام: "_s)) << failure->toStdString();
    EXPECT_FALSE(cubit->state().isChecking);
}
