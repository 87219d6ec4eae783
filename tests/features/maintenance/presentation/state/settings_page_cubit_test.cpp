/*
 * Tests SettingsPageCubit's update check against an UpdateService whose manifest comes from a
 * local fake HTTP server. A recording installer and a recording process exit stand in for starting
 * an install and quitting. Every check ends either in a snack (up to date or failed) or in an
 * offered update. The fixture stores whichever arrives in one optional, so check() can wait for
 * either. A separate test points the service at a server that accepts the connection and never
 * answers, to see the silence limit end the check.
 */
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>

#include "features/maintenance/data/update_service.h"
#include "features/maintenance/presentation/state/settings_page_cubit.h"
#include "support/fake_http_server.h"
#include "support/recording_installer_starter.h"
#include "support/wait_until.h"

using namespace Qt::StringLiterals;

namespace {

struct Outcome {
    QString snack;
    bool isError = false;
    std::optional<QString> offeredVersion;
};

// The settings page's check against a fake manifest on 127.0.0.1.
class SettingsPageCubitTest : public ::testing::Test {
protected:
    SettingsPageCubitTest()
    {
        QObject::connect(&cubit, &SettingsPageCubit::snackRequested, [this](const QString& text, bool isError) {
            outcome = Outcome{.snack = text, .isError = isError};
        });
        QObject::connect(&cubit, &SettingsPageCubit::updateOffered,
                         [this](const UpdateInfo& info) { outcome = Outcome{.offeredVersion = info.version}; });
    }

    // Clears the outcome first, so a result left over from an earlier check cannot end the wait.
    // The busy flag must be set as soon as the call returns and cleared once the outcome is in.
    [[nodiscard]] Outcome check()
    {
        outcome.reset();
        cubit.checkForUpdates();
        EXPECT_TRUE(cubit.state().isCheckingUpdate);
        EXPECT_TRUE(waitUntil([this] { return outcome.has_value(); }));
        EXPECT_FALSE(cubit.state().isCheckingUpdate);
        return outcome.value_or(Outcome{});
    }

    FakeHttpServer server;
    // httpsOnly off lets the service fetch from the plain-http local server. The running version
    // is 1.0.0, the version that decides what counts as newer.
    std::shared_ptr<UpdateService> updates = std::make_shared<UpdateService>(
        UpdateSettings{.manifestUrl = server.url(u"/tovlira/update.json"_s), .httpsOnly = false}, u"1.0.0"_s,
        std::make_shared<RecordingInstallerStarter>(), std::make_shared<RecordingProcessExit>());
    SettingsPageCubit cubit{updates};
    std::optional<Outcome> outcome;
};

} // namespace

TEST_F(SettingsPageCubitTest, EachOutcomeOfTheCheckIsShown)
{
    // A manifest with the running version gives the up-to-date snack. 1.2.0 is offered as an
    // update. A 404 ends in an error snack.
    server.route(u"/tovlira/update.json"_s, {.body = R"({"version":"1.0.0"})"});
    const Outcome same = check();
    EXPECT_EQ(same.snack, u"تطبيقك محدث لأحدث إصدار بالفعل (1.0.0)!"_s);
    EXPECT_FALSE(same.isError);

    server.route(u"/tovlira/update.json"_s, {.body = R"({"version":"1.2.0"})"});
    EXPECT_EQ(check().offeredVersion, u"1.2.0"_s);

    server.route(u"/tovlira/update.json"_s, {.status = 404});
    const Outcome failed = check();
    EXPECT_TRUE(failed.isError);
    EXPECT_TRUE(failed.snack.startsWith(u"فشل التحقق من التحديثات: "_s)) << failed.snack.toStdString();
}

TEST_F(SettingsPageCubitTest, OneCheckAtATime)
{
    server.route(u"/tovlira/update.json"_s, {.body = R"({"version":"1.0.0"})"});
    // The second call comes while the first is still running. It must send no request of its own,
    // so the server sees only one.
    cubit.checkForUpdates();
    cubit.checkForUpdates();
    ASSERT_TRUE(waitUntil([this] { return outcome.has_value(); }));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(SettingsPageSilentManifest, AManifestServerThatNeverAnswersEndsTheBusyStateAsAFailedCheck)
{
    QTcpServer silent; // takes the connection and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    // A silence limit of 200 ms ends the wait quickly. The snack carries the timeout's own words
    // after the check's failure prefix.
    SettingsPageCubit cubit{std::make_shared<UpdateService>(
        UpdateSettings{.manifestUrl = QUrl(u"http://127.0.0.1:%1/tovlira/update.json"_s.arg(silent.serverPort())),
                       .httpsOnly = false,
                       .limits = {.silence = std::chrono::milliseconds(200)}},
        u"1.0.0"_s, std::make_shared<RecordingInstallerStarter>(), std::make_shared<RecordingProcessExit>())};
    std::optional<Outcome> outcome;
    QObject::connect(&cubit, &SettingsPageCubit::snackRequested,
                     [&](const QString& text, bool isError) { outcome = Outcome{.snack = text, .isError = isError}; });

    cubit.checkForUpdates();

    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(cubit.state().isCheckingUpdate);
    EXPECT_TRUE(outcome->isError);
    EXPECT_EQ(outcome->snack, u"فشل التحقق من التحديثات: انتهت مهلة الاتصال: لم يُكمل الخادم الرد في الوقت المحدد"_s);
}
