/*
 * Tests GoogleDriveBackupService against fakes: a launcher that records the URLs it was asked to
 * open, a fake HTTP server named google that records requests and answers the token and upload
 * paths, and a loopback listener reached by simulated browser redirects. Each test builds a
 * service through drive() or driveService, links it by answering the recorded consent URL, then
 * checks what reached the fake endpoints, what the preferences store and its file hold, and what
 * page the listener sent back. linkAccount and uploadBackup answer through callbacks, so tests
 * capture the result in an optional and spin waitUntil until it is set. A final test checks the
 * JSON form of DriveCredentials alone.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include "core/exceptions.h"
#include "core/preferences_store.h"
#include "features/maintenance/backup_services.h"
#include "features/maintenance/data/maintenance_error.h"
#include "features/maintenance/drive_fakes.h"
#include "features/maintenance/refusing_preferences.h"
#include "support/qt_printers.h"
#include "support/unruly_http_server.h"

using namespace Qt::StringLiterals;

namespace {

// Joins gtest's per-test fixture with the shared backup world and the Drive fakes, so each test
// has a live database, a preferences store and recording servers; its helpers read back what those
// saw.
class DriveFixture : public ::testing::Test, public BackupServices, public DriveFakes {
protected:
    // Builds a fresh service with the given request deadline; calling it again acts as a restart
    // that can only know what the store holds.
    [[nodiscard]] std::shared_ptr<GoogleDriveBackupService>
    drive(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const
    {
        return driveService(settings(timeout));
    }
    [[nodiscard]] std::optional<QString> stored() const
    {
        // Reads the stored credentials text straight from the preferences store, bypassing the
        // service, so tests see exactly what was written.
        return services.get<PreferencesStore>()->getString(GoogleDriveBackupService::preferenceKey);
    }
    [[nodiscard]] QList<FakeHttpServer::Request> requestsTo(const QString& path) const
    {
        QList<FakeHttpServer::Request> found;
        // Matches on the URL path only and ignores the query, so a request to "/token?x=1" counts
        // as one to "/token".
        for (const FakeHttpServer::Request& request : google.requests())
            if (QUrl(request.target).path() == path)
                found << request;
        return found;
    }
    [[nodiscard]] DriveUploadResult upload(GoogleDriveBackupService& service, const QString& path) const
    {
        std::optional<DriveUploadResult> result;
        // The callback may fire later; result captures it by reference, so this helper must not
        // return before waitUntil ends.
        service.uploadBackup(path, [&](const DriveUploadResult& r) { result = r; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        // When no answer came, the failed expectation is recorded and an error result is returned
        // rather than throwing from value().
        return result.value_or(std::unexpected(u"no answer"_s));
    }
};

} // namespace

TEST_F(DriveFixture, LinkRunsThePkceFlowAndKeepsTheCredentialsProtected)
{
    auto service = drive();
    // Runs the whole sign-in against the fakes; the launcher must have been asked to open exactly
    // one consent URL.
    ASSERT_EQ(link(*service, launcher->opened), true);

    ASSERT_EQ(launcher->opened.size(), 1);
    // The consent URL's query carries the PKCE request: client id, the S256 method, the Drive
    // scope and a redirect to a port on 127.0.0.1.
    const QUrlQuery consent(launcher->opened.front().query());
    EXPECT_EQ(consent.queryItemValue(u"client_id"_s), u"client-1"_s);
    EXPECT_EQ(consent.queryItemValue(u"code_challenge_method"_s), u"S256"_s);
    EXPECT_EQ(consent.queryItemValue(u"scope"_s, QUrl::FullyDecoded), GoogleDriveBackupService::scope);
    EXPECT_TRUE(consent.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded).startsWith(u"http://127.0.0.1:"_s));
    // The code exchange is a form-encoded body on the first /token request; decoding it yields the
    // verifier the consent's challenge must match.
    const QUrlQuery exchange(QString::fromUtf8(requestsTo(u"/token"_s).front().body));
    const QByteArray verifier = exchange.queryItemValue(u"code_verifier"_s, QUrl::FullyDecoded).toLatin1();
    // S256 rule: the challenge is the base64url SHA-256 of the verifier without '=' padding, so a
    // verifier that does not hash to the challenge fails here.
    EXPECT_EQ(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                  .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
              consent.queryItemValue(u"code_challenge"_s).toLatin1());
    EXPECT_EQ(exchange.queryItemValue(u"code"_s), u"code-1"_s);
    EXPECT_FALSE(exchange.hasQueryItem(u"client_secret"_s)) << "an empty secret makes a public client";

    EXPECT_TRUE(service->isLinked());
    ASSERT_TRUE(stored().has_value());
    // The stored text must neither show the access token nor be plain JSON, which would begin with
    // '{', so the store holds a protected form.
    EXPECT_FALSE(stored()->contains(u"access-1"_s));
    EXPECT_FALSE(stored()->startsWith(u'{'));
    // Reads the preferences file's raw bytes to check that the refresh token appears nowhere on
    // disk in clear.
    QFile preferences(services.get<PreferencesStore>()->filePath());
    ASSERT_TRUE(preferences.open(QIODevice::ReadOnly));
    EXPECT_FALSE(preferences.readAll().contains("refresh-1"));
    EXPECT_TRUE(drive()->isLinked()) << "a restart reads the stored link";
    // lastAnswer is the loopback listener's reply to the browser redirect: a 200 page laid out
    // right to left, with the Arabic wording for success and for closing the window.
    EXPECT_TRUE(lastAnswer.startsWith("HTTP/1.1 200 OK\r\n")) << lastAnswer.toStdString();
    EXPECT_TRUE(lastAnswer.contains("dir=\"rtl\""));
    EXPECT_TRUE(QString::fromUtf8(lastAnswer).contains(u"تم ربط حساب Google Drive بنجاح"_s));
    EXPECT_TRUE(QString::fromUtf8(lastAnswer).contains(u"يمكنك إغلاق هذه النافذة"_s));
}

TEST_F(DriveFixture, FailedSignInsLinkNothingAndTellTheBrowserSo)
{
    // Each case scripts what the browser does with the consent URL and how the token endpoint
    // answers; fault stays nullopt for endings that are not network faults.
    struct Case {
        const char* name;
        std::function<QByteArray(DriveFakes&, const QUrl&)> browser;
        QByteArray tokenAnswer;
        int tokenStatus;
        std::optional<QString> fault; // the words of a network fault that ended it
    };
    // A complete token answer, so the cases that use it can fail only through what the browser
    // did.
    const QByteArray good = R"({"access_token":"a","expires_in":3600,"refresh_token":"r","token_type":"Bearer"})";
    const std::vector<Case> cases{
        {"wrong state", [](DriveFakes& f, const QUrl& consent) { return f.redirect(consent, u"forged"_s); }, good, 200},
        {"consent refused",
         [](DriveFakes& f, const QUrl& consent) { return f.redirect(consent, std::nullopt, u"error=access_denied"_s); },
         good, 200},
        {"no code", [](DriveFakes& f, const QUrl& consent) { return f.redirect(consent, std::nullopt, u"scope=x"_s); },
         good, 200},
        {"exchange refused", [](DriveFakes& f, const QUrl& consent) { return f.redirect(consent); },
         R"({"error":"invalid_grant"})", 400,
         NetworkFailure{.kind = NetworkFailure::Kind::Status, .status = 400}.text()},
        {"exchange answered with a page", [](DriveFakes& f, const QUrl& consent) { return f.redirect(consent); },
         "<html>sign in</html>", 200, NetworkFailure{.kind = NetworkFailure::Kind::BadAnswer}.text()},
        {"no refresh token", [](DriveFakes& f, const QUrl& consent) { return f.redirect(consent); },
         R"({"access_token":"a","expires_in":3600,"token_type":"Bearer"})", 200},
        {"never answered", [](DriveFakes&, const QUrl&) { return QByteArray(); }, good, 200},
    };
    // Each case gets a new service with a 300 ms deadline, so cases that leave the sign-in
    // waiting, such as a forged state or no redirect at all, still end with an outcome quickly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerTokens(c.tokenAnswer, c.tokenStatus);
        auto service = drive(std::chrono::milliseconds(300));
        std::optional<DriveLinkOutcome> outcome;
        service->linkAccount([&](const DriveLinkOutcome& result) { outcome = result; });
        // back() rather than front(): every earlier case's service also opened a consent URL, and
        // the newest one belongs to this case.
        const QByteArray page = c.browser(*this, launcher->opened.back());
        ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        EXPECT_FALSE(outcome->linked);
        EXPECT_EQ(outcome->fault, c.fault);
        EXPECT_FALSE(service->isLinked());
        EXPECT_FALSE(stored().has_value());
        // With no redirect there is no page to inspect; every other case must get a 400 page in
        // Arabic saying nothing was linked.
        if (c.name != std::string_view("never answered")) {
            EXPECT_TRUE(page.startsWith("HTTP/1.1 400 Bad Request\r\n")) << page.toStdString();
            EXPECT_TRUE(page.contains("dir=\"rtl\""));
            EXPECT_TRUE(QString::fromUtf8(page).contains(u"لم يتم ربط حساب Google Drive"_s));
            EXPECT_TRUE(QString::fromUtf8(page).contains(u"يمكنك إغلاق هذه النافذة"_s));
        }
    }
}

// Any local program, or the browser itself, may reach the listener first: everything but the
// redirect with this sign-in's state is answered and ignored, and the sign-in waits on for it.
TEST_F(DriveFixture, StrayRequestsLeaveTheSignInWaitingForItsRedirect)
{
    auto service = drive();
    std::optional<bool> linked;
    // linked stays empty while the sign-in is still waiting, which is the state each stray request
    // must leave it in.
    service->linkAccount([&](const DriveLinkOutcome& result) { linked = result.linked; });
    ASSERT_EQ(launcher->opened.size(), 1);
    const QUrl consent = launcher->opened.front();
    struct Case {
        const char* name;
        QByteArray request;
        QByteArray answer; // the start of the status line
    };
    // Each stray gets a 404: a wrong path even when it carries a code, a method other than GET,
    // and a megabyte of bytes with no line end at all.
    const std::vector<Case> cases{
        {"the browser's icon", "GET /favicon.ico HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", "HTTP/1.1 404"},
        {"another path with the code", "GET /other?code=code-1 HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {"not a GET", "POST /?code=code-1 HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 404"},
        {"a line without end", QByteArray(1024 * 1024, 'A'), "HTTP/1.1 404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(sendToLoopback(consent, c.request).startsWith(c.answer));
        EXPECT_FALSE(linked.has_value());
    }
    // A forged state is answered 400 yet does not end the sign-in, so linked is still empty
    // afterwards.
    const QByteArray forged = redirect(consent, u"forged"_s);
    EXPECT_TRUE(forged.startsWith("HTTP/1.1 400")) << "a wrong state is told it linked nothing";
    EXPECT_FALSE(linked.has_value());

    // Only the redirect with the right state completes the link; the single /token request below
    // shows no stray started an exchange.
    lastAnswer = redirect(consent);
    ASSERT_TRUE(waitUntil([&] { return linked.has_value(); }));
    EXPECT_TRUE(*linked);
    EXPECT_TRUE(lastAnswer.startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_EQ(requestsTo(u"/token"_s).size(), 1);
}

TEST_F(DriveFixture, LinkingWithoutAClientIdOpensNoBrowser)
{
    // Copies the usual settings and clears only the client id, so the refusal can come from that
    // field alone.
    DriveSettings noClient = settings();
    noClient.clientId.clear();
    auto service = driveService(noClient);
    // linkAccount must throw synchronously, before any browser is opened, with the Arabic message
    // that names GOOGLE_CLIENT_ID and the .env file.
    try {
        service->linkAccount([](const DriveLinkOutcome&) {});
        FAIL() << "no error";
    } catch (const MaintenanceError& error) {
        EXPECT_EQ(error.message(), u"يرجى تهيئة GOOGLE_CLIENT_ID في ملف .env لاستخدام هذه الميزة"_s);
    }
    EXPECT_TRUE(launcher->opened.isEmpty());
}

TEST_F(DriveFixture, UploadRefreshesAnExpiredTokenAndSendsTheFileToTheAppFolder)
{
    // Credentials stored as plain JSON with an expiry in the past and a refresh token, so the
    // service must refresh before it can upload.
    const QJsonObject expired{{u"type"_s, u"Bearer"_s},
                              {u"data"_s, u"old-token"_s},
                              {u"expiry"_s, u"2020-01-01T00:00:00.000Z"_s},
                              {u"refreshToken"_s, u"refresh-1"_s}};
    services.get<PreferencesStore>()->setString(GoogleDriveBackupService::preferenceKey,
                                                QString::fromUtf8(QJsonDocument(expired).toJson()));
    // The refresh answer carries no refresh_token, yet the last check expects a restart to find
    // the link, so the stored refresh token must be kept.
    answerTokens(R"({"access_token":"fresh-token","expires_in":3600,"token_type":"Bearer"})");
    auto service = drive();
    ASSERT_TRUE(service->isLinked()) << "a plain stored object is read";
    const QFileInfo backup = backups->createBackup().file;

    // Two uploads in a row: the first refreshes, the second must reuse the fresh token, which the
    // single /token request below proves.
    const DriveUploadResult first = upload(*service, backup.filePath());
    const DriveUploadResult second = upload(*service, backup.filePath());

    ASSERT_TRUE(first.has_value()) << first.error().toStdString();
    EXPECT_EQ(first->value(u"id"_s).toString(), u"file-1"_s);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(requestsTo(u"/token"_s).size(), 1) << "the refreshed token serves the second upload";
    // Both uploads go to the multipart upload path, the first carrying the refreshed token as a
    // Bearer header.
    const QList<FakeHttpServer::Request> uploads = requestsTo(u"/upload/drive/v3/files"_s);
    ASSERT_EQ(uploads.size(), 2);
    EXPECT_EQ(uploads[0].headers.value("authorization"), "Bearer fresh-token");
    EXPECT_TRUE(uploads[0].headers.value("content-type").startsWith("multipart/related"));
    EXPECT_TRUE(uploads[0].body.contains(backup.fileName().toUtf8()));
    EXPECT_TRUE(uploads[0].body.contains("appDataFolder"));
    // The multipart body carries the backup's file name, the appDataFolder parent and the
    // database's own bytes, whose SQLite header text appears in it.
    EXPECT_TRUE(uploads[0].body.contains("SQLite format 3"));
    EXPECT_FALSE(stored()->startsWith(u'{')) << "the refreshed credentials are stored protected";
    EXPECT_TRUE(drive()->isLinked());
}

TEST_F(DriveFixture, StoredCredentialsThatCannotBeReadLeaveTheServiceUnlinked)
{
    // Three unreadable forms: text that is neither protected nor JSON, JSON whose refreshToken is
    // null, and JSON holding only the type; each leaves the service unlinked and the stored text
    // as it was.
    for (const QString& text :
         {u"not protected at all"_s,
          u"{\"type\":\"Bearer\",\"data\":\"a\",\"expiry\":\"2030-01-01T00:00:00\",\"refreshToken\":null}"_s,
          u"{\"type\":\"Bearer\"}"_s}) {
        services.get<PreferencesStore>()->setString(GoogleDriveBackupService::preferenceKey, text);
        EXPECT_FALSE(drive()->isLinked()) << text.toStdString();
        EXPECT_EQ(stored(), text) << "left for the next link to replace";
    }
}

TEST_F(DriveFixture, UnlinkForgetsTheAccountAndUploadsThenRefuse)
{
    auto service = drive();
    ASSERT_EQ(link(*service, launcher->opened), true);

    // Unlink must clear both the service's state and the stored key, which the two restarts below
    // check separately.
    service->unlinkAccount();

    EXPECT_FALSE(service->isLinked());
    EXPECT_FALSE(stored().has_value());
    EXPECT_FALSE(drive()->isLinked());
    // After unlink an upload throws MaintenanceError at once instead of answering through its
    // callback.
    EXPECT_THROW(service->uploadBackup(liveFile(), [](const DriveUploadResult&) {}), MaintenanceError);
}

#ifdef Q_OS_LINUX
// Credentials the disk refuses to keep link nothing: the outcome tells the disk's fault by its
// kind, and a new start finds no link either.
TEST_F(DriveFixture, CredentialsTheDiskRefusesLinkNothingAndTellTheDisksFault)
{
    for (const DiskFaultKind kind : {DiskFaultKind::Full, DiskFaultKind::ReadOnly}) {
        SCOPED_TRACE(int(kind));
        // A separate settings file per fault kind, so the second round does not start from the
        // first round's file.
        const RefusingPreferences preferences(folder.file(u"settings-%1"_s.arg(int(kind))));
        // Mounting a small disk needs rights the test may lack; then the whole test is skipped,
        // not just this round.
        if (!preferences.disk.mounted())
            GTEST_SKIP() << "no right to mount a small disk";
        auto service = driveService(settings(), preferences.store);
        // The fault is armed after the service is built, so only the writes made by the sign-in
        // meet it.
        preferences.refuse(kind);

        std::optional<DriveLinkOutcome> outcome;
        service->linkAccount([&](const DriveLinkOutcome& result) { outcome = result; });
        const QByteArray page = redirect(launcher->opened.back());
        ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));

        // The outcome carries the user text of the same disk fault RefusingPreferences reports for
        // that kind.
        EXPECT_EQ(*outcome, (DriveLinkOutcome{.linked = false, .fault = preferences.faultOf(kind).userText()}));
        EXPECT_FALSE(service->isLinked());
        EXPECT_FALSE(preferences.store->contains(GoogleDriveBackupService::preferenceKey));
        // QSettings reads the file anew from its path, as a restart would, independent of the
        // store's copy in memory.
        EXPECT_FALSE(
            QSettings(preferences.path, QSettings::IniFormat).contains(GoogleDriveBackupService::preferenceKey))
            << "a new start finds no link";
        EXPECT_TRUE(QString::fromUtf8(page).contains(u"لم يتم ربط حساب Google Drive"_s));
    }
}

// The file is changed before what the service holds: an unlink the disk refuses leaves the
// account linked, as the next start will find it, and says why.
TEST_F(DriveFixture, AnUnlinkTheDiskRefusesKeepsTheAccountLinkedAndTellsTheDisksFault)
{
    for (const DiskFaultKind kind : {DiskFaultKind::Full, DiskFaultKind::ReadOnly}) {
        SCOPED_TRACE(int(kind));
        const RefusingPreferences preferences(folder.file(u"settings-%1"_s.arg(int(kind))));
        if (!preferences.disk.mounted())
            GTEST_SKIP() << "no right to mount a small disk";
        auto service = driveService(settings(), preferences.store);
        // Linked while the disk still takes writes; the stored credentials are kept to compare
        // after the refused unlink.
        ASSERT_EQ(link(*service, launcher->opened), true);
        const std::optional<QString> credentials =
            preferences.store->getString(GoogleDriveBackupService::preferenceKey);
        preferences.refuse(kind);

        try {
            // The refused unlink must throw a DiskFaultException carrying that fault; returning
            // normally fails the case but the loop goes on.
            service->unlinkAccount();
            ADD_FAILURE() << "the unlink said nothing";
        } catch (const DiskFaultException& error) {
            EXPECT_EQ(error.fault(), preferences.faultOf(kind));
        }

        EXPECT_TRUE(service->isLinked());
        EXPECT_EQ(preferences.store->getString(GoogleDriveBackupService::preferenceKey), credentials);
        EXPECT_EQ(QSettings(preferences.path, QSettings::IniFormat).value(GoogleDriveBackupService::preferenceKey),
                  credentials)
            << "as a new start finds it";
    }
}
#endif

// A success status alone stores nothing: the upload is done only when Drive describes the file it
// stored, by its id.
TEST_F(DriveFixture, AnUploadCountsOnlyWhenDriveNamesTheStoredFile)
{
    // Linked once; each case then builds a fresh service over the same store, which is therefore
    // already linked.
    ASSERT_EQ(link(*drive(), launcher->opened), true);
    const QString backup = backups->createBackup().file.filePath();
    struct Case {
        const char* name;
        FakeHttpServer::Response answer;
    };
    // Each answer keeps the route's default status but no string id naming the stored file: an
    // HTML page, an empty body, JSON without id, an empty id, a numeric id and a JSON array; all
    // must be reported as BadAnswer.
    const std::vector<Case> cases{
        {"a web page", {.contentType = "text/html", .body = "<html><body>Sign in to continue</body></html>"}},
        {"nothing", {.contentType = {}, .body = {}}},
        {"no id", {.body = R"({"kind":"drive#file","name":"backup.db"})"}},
        {"an empty id", {.body = R"({"id":""})"}},
        {"an id that is a number", {.body = R"({"id":7})"}},
        {"a list", {.body = R"([{"id":"file-1"}])"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the upload route's answer for this case only; the next case routes its own.
        google.route(u"/upload/drive/v3/files"_s, c.answer);
        const DriveUploadResult result = upload(*drive(), backup);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error(), NetworkFailure{.kind = NetworkFailure::Kind::BadAnswer}.text());
    }
}

// Drive's endpoints are outside answers like any other: each request ends by its deadline or its
// size bound, and its fault is told by its kind.
TEST_F(DriveFixture, DriveRequestsEndByTheirDeadlineOrTheirSizeBound)
{
    using Kind = NetworkFailure::Kind;
    ASSERT_EQ(link(*drive(), launcher->opened), true);
    const QString backup = backups->createBackup().file.filePath();
    // drip sends its answer a byte at a time and flood without end, one for the deadline and one
    // for the size bound.
    const UnrulyHttpServer drip(UnrulyHttpServer::Pace::Drip);
    const UnrulyHttpServer flood(UnrulyHttpServer::Pace::Flood);
    google.route(u"/refused"_s, {.status = 403, .body = R"({"error":{"message":"The user has not granted access"}})"});
    // A 302 onto the flooding server, so the size bound must also hold across a redirect.
    google.route(u"/moved"_s, {.status = 302, .location = flood.url(u"/upload"_s).toEncoded()});
    struct Case {
        const char* name;
        QUrl upload;
        NetworkFailure failure;
    };
    // Each case points the upload URL elsewhere and names the NetworkFailure whose text must come
    // back: timeout, too large, refused connection or a 403 status.
    const std::vector<Case> cases{
        {"a byte at a time", drip.url(u"/upload"_s), {.kind = Kind::TimedOut}},
        {"an answer without end", flood.url(u"/upload"_s), {.kind = Kind::TooLarge}},
        {"an answer without end behind a redirect", google.url(u"/moved"_s), {.kind = Kind::TooLarge}},
        {"nothing listens", addressWhereNothingListens(u"/upload"_s), {.kind = Kind::Refused}},
        {"refused", google.url(u"/refused"_s), {.kind = Kind::Status, .status = 403}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DriveSettings bounded = settings();
        bounded.uploadUrl = c.upload;
        bounded.limits = reachableLimits();
        // Only the case that must end by the deadline gets the short one: sending the backup takes
        // longer under Wine or on a busy machine, and must not turn a size bound into a timeout.
        if (c.failure.kind != Kind::TimedOut)
            bounded.limits.deadline = std::chrono::seconds(20);
        const DriveUploadResult result = upload(*driveService(bounded), backup);
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error(), c.failure.text());
    }
    // The flood server's sent count must stay under 64 MiB, so reading stopped at the size bound
    // rather than after a huge transfer.
    EXPECT_LT(flood.sentBytes(), 64LL * 1024 * 1024);

    DriveSettings slowTokens = settings();
    // Now the token endpoint itself drips, so the link's code exchange must end by the deadline
    // and report TimedOut.
    slowTokens.tokenUrl = drip.url(u"/token"_s);
    slowTokens.limits = reachableLimits();
    auto linking = driveService(slowTokens);
    std::optional<DriveLinkOutcome> outcome;
    linking->linkAccount([&](const DriveLinkOutcome& result) { outcome = result; });
    (void)redirect(launcher->opened.back());
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); })) << "a token exchange that never ends";
    EXPECT_EQ(*outcome, (DriveLinkOutcome{.linked = false, .fault = NetworkFailure{.kind = Kind::TimedOut}.text()}));
}

TEST(DriveCredentialsForm, MembersAreWrittenInTheirStoredOrderAndReadBack)
{
    // The access token holds a comma and quotes to exercise JSON escaping; the expiry has
    // milliseconds, written as .006Z in UTC.
    const DriveCredentials withRefresh{.type = u"Bearer"_s,
                                       .accessToken = u"token, \"quoted\""_s,
                                       .expiry = QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5, 6), Qt::UTC),
                                       .refreshToken = u"refresh-1"_s};
    DriveCredentials withoutRefresh = withRefresh;
    withoutRefresh.refreshToken.reset();

    // Members come out in the fixed order type, data, expiry, refreshToken, with the access token
    // under the name data and a missing refresh token written as null.
    EXPECT_EQ(withRefresh.toJson(), QByteArray(R"({"type":"Bearer","data":"token, \"quoted\"",)"
                                               R"("expiry":"2030-01-02T03:04:05.006Z","refreshToken":"refresh-1"})"));
    EXPECT_EQ(withoutRefresh.toJson(), QByteArray(R"({"type":"Bearer","data":"token, \"quoted\"",)"
                                                  R"("expiry":"2030-01-02T03:04:05.006Z","refreshToken":null})"));
    // Parsing each written form gives back an equal value, so fromJson undoes toJson for both
    // shapes.
    for (const DriveCredentials& credentials : {withRefresh, withoutRefresh})
        EXPECT_EQ(DriveCredentials::fromJson(QJsonDocument::fromJson(credentials.toJson()).object()), credentials);
}
