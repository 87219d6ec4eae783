#include <algorithm>

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkReply>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>

#include "features/maintenance/data/update_leftovers.h"
#include "features/maintenance/data/update_service.h"
#include "features/maintenance/presentation/state/update_dialog_cubit.h"
#include "support/captured_log.h"
#include "support/fake_http_server.h"
#include "support/qt_printers.h"
#include "support/recording_installer_starter.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "support/unruly_http_server.h"
#include "support/wait_until.h"
#include "support/wine.h"

using namespace Qt::StringLiterals;

namespace {

// 19 bytes repeated 500 times gives a 9500-byte body; its SHA-256 in lower-case hex is the
// checksum every successful offer states.
const QByteArray installer = QByteArray("MZ installer bytes ").repeated(500);
const QString installerDigest =
    QString::fromLatin1(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex());

// The update service over a fake web site on 127.0.0.1, with a recorded installer start and exit.
class UpdateFixture : public ::testing::Test {
protected:
    // httpsOnly defaults to false because the fake server speaks plain http; the test that passes
    // true expects the check to fail before any request.
    [[nodiscard]] std::shared_ptr<UpdateService> service(bool httpsOnly = false) const
    {
        return std::make_shared<UpdateService>(
            UpdateSettings{.manifestUrl = server.url(u"/tovlira/update.json"_s), .httpsOnly = httpsOnly}, u"1.0.0"_s,
            starter, exit);
    }
    void serveManifest(const QByteArray& body, const QByteArray& contentType = "application/json")
    {
        server.route(u"/tovlira/update.json"_s, {.contentType = contentType, .body = body});
    }
    [[nodiscard]] UpdateCheck check(const std::shared_ptr<UpdateService>& updates) const
    {
        // If waitUntil gives up, the EXPECT fails and an empty UpdateCheck is returned, so the
        // caller can go on without dereferencing an empty optional.
        std::optional<UpdateCheck> result;
        updates->checkForUpdate([&](const UpdateCheck& check) { result = check; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(UpdateCheck{});
    }
    [[nodiscard]] UpdateInfo offer(const QString& checksum, const QString& file = u"setup.exe"_s) const
    {
        // The offered 1.1.0 is above the services' 1.0.0, and the download address points at the
        // same fake server under /files/.
        return {.version = u"1.1.0"_s, .downloadUrl = server.url(u"/files/"_s + file).toString(), .checksum = checksum};
    }
    // Runs the dialog's update to its end: the installer started or a failure shown.
    UpdateDialogState runUpdate(UpdateDialogCubit& cubit) const
    {
        cubit.startUpdate();
        // A finished update, whether the installer started or a failure was shown, clears
        // isDownloading, so waiting on that flag covers both ends.
        EXPECT_TRUE(waitUntil([&] { return !cubit.state().isDownloading; }));
        return cubit.state();
    }

    FakeHttpServer server;
    // The starter and exit are shared by every service the fixture builds, so their records
    // accumulate across the cases of one test; the failure test checks them once after its loop
    // for that reason.
    std::shared_ptr<RecordingInstallerStarter> starter = std::make_shared<RecordingInstallerStarter>();
    std::shared_ptr<RecordingProcessExit> exit = std::make_shared<RecordingProcessExit>();
};

} // namespace

TEST(UpdateVersions, OfferedVersionIsNewerOnlyAtTheFirstLargerPart)
{
    struct Case {
        QString current;
        QString offered;
        bool newer;
    };
    const std::vector<Case> cases{
        {u"1.0.0"_s, u"1.0.1"_s, true},    {u"1.0.0"_s, u"1.0"_s, false},        {u"1.0"_s, u"1.0.0"_s, false},
        {u"1.0.0"_s, u"1.0.0.0"_s, false}, {u"1.0.0"_s, u"1.0.0.1"_s, true},     {u"1.2.0"_s, u"1.10.0"_s, true},
        {u"1.10.0"_s, u"1.9.9"_s, false},  {u"1.0.0"_s, u"0.9.9"_s, false},      {u"2.0"_s, u"1.99.99"_s, false},
        {u"1.0.0"_s, u"2"_s, true},        {u"1.0.0"_s, u"1.0.0-beta"_s, false}, {u"1.0.0"_s, u"1.0.1-rc1"_s, true},
        {u"1.0.0"_s, u"garbage"_s, false}, {u"1.0.0"_s, u""_s, false},           {u"1.0.0"_s, u"1.0.0"_s, false},
        {u"9.0.0"_s, u"10.0.0"_s, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateService::isNewerVersion(c.current, c.offered), c.newer)
            << c.current.toStdString() << " -> " << c.offered.toStdString();
}

TEST(UpdateManifest, AbsentKeysTakeDefaultsAndMistypedKeysFail)
{
    // An empty map gives a default UpdateInfo, and a full one survives toJson then fromJson
    // unchanged, the Arabic changelog and its newline included.
    EXPECT_EQ(UpdateInfo::fromJson({}), UpdateInfo{});
    const UpdateInfo full{.version = u"2.0.0"_s,
                          .downloadUrl = u"https://x/setup.exe"_s,
                          .changelog = u"سطر\nسطر"_s,
                          .checksum = u"ab"_s,
                          .isRequired = true,
                          .fileSize = 2048};
    EXPECT_EQ(UpdateInfo::fromJson(full.toJson()), full);
    // Each map holds one key of the wrong JSON type, a number for version or text for fileSize or
    // isRequired; fromJson must throw instead of coercing it.
    for (const QVariantMap& bad : {QVariantMap{{u"version"_s, 2}}, QVariantMap{{u"fileSize"_s, u"big"_s}},
                                   QVariantMap{{u"isRequired"_s, u"yes"_s}}})
        EXPECT_THROW((void)UpdateInfo::fromJson(bad), std::invalid_argument);
}

TEST_F(UpdateFixture, CheckHasThreeOutcomes)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> manifest; // none: nothing served (404)
        UpdateCheck::Outcome outcome;
    };
    // Only Newer carries info and only Failed carries an error text; the checks after the call
    // hold both rules for every case.
    const std::vector<Case> cases{
        {"newer", R"({"version":"1.0.1","changelog":"إصلاحات"})", UpdateCheck::Outcome::Newer},
        {"same", R"({"version":"1.0.0"})", UpdateCheck::Outcome::NotNewer},
        {"not found", std::nullopt, UpdateCheck::Outcome::Failed},
        {"not JSON", "<html>maintenance</html>", UpdateCheck::Outcome::Failed},
        {"not an object", R"(["1.0.1"])", UpdateCheck::Outcome::Failed},
        {"mistyped key", R"({"version":101})", UpdateCheck::Outcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own server, so a route one case sets cannot answer the next.
        FakeHttpServer site;
        if (c.manifest)
            site.route(u"/tovlira/update.json"_s, {.body = *c.manifest});
        UpdateService updates({.manifestUrl = site.url(u"/tovlira/update.json"_s), .httpsOnly = false}, u"1.0.0"_s,
                              starter, exit);
        std::optional<UpdateCheck> result;
        updates.checkForUpdate([&](const UpdateCheck& check) { result = check; });
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result->outcome, c.outcome);
        EXPECT_EQ(result->info.has_value(), c.outcome == UpdateCheck::Outcome::Newer);
        EXPECT_EQ(result->error.isEmpty(), c.outcome != UpdateCheck::Outcome::Failed);
    }
}

TEST_F(UpdateFixture, JsonWithoutCharsetReadsAsUtf8AndPlainTextAsLatin1)
{
    // Served as application/json without a charset, the bytes must decode as UTF-8; the same bytes
    // as text/plain decode otherwise and the Arabic changelog comes out different.
    serveManifest(R"({"version":"1.0.1","changelog":"إصلاحات"})");
    EXPECT_EQ(check(service()).info->changelog, u"إصلاحات"_s);
    serveManifest(R"({"version":"1.0.1","changelog":"إصلاحات"})", "text/plain");
    EXPECT_NE(check(service()).info->changelog, u"إصلاحات"_s);
}

TEST_F(UpdateFixture, PlainAddressesAreRefusedWhenHttpsIsForced)
{
    serveManifest(R"({"version":"9.0.0"})");
    EXPECT_EQ(check(service(true)).outcome, UpdateCheck::Outcome::Failed);
    // The refusal comes before any traffic: the fake server records no request at all.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(UpdateFixture, AVerifiedInstallerStartsAndEndsTheProgram)
{
    server.route(u"/files/setup.exe"_s, {.contentType = "application/octet-stream", .body = installer});
    // The digest is given in upper case, so the comparison must ignore the case of hex digits.
    UpdateDialogCubit cubit(offer(installerDigest.toUpper()), service());
    std::vector<QString> steps;
    // Only a change of status text is recorded, so repeated stateChanged signals with the same
    // text, such as progress updates, collapse into one step.
    QObject::connect(&cubit, &UpdateDialogCubit::stateChanged, [&] {
        if (steps.empty() || steps.back() != cubit.state().statusText)
            steps.push_back(cubit.state().statusText);
    });

    cubit.startUpdate();
    // The recorded exit is the last step of a good update, so once it holds a code the installer
    // has been started.
    ASSERT_TRUE(waitUntil([&] { return !exit->codes.isEmpty(); }));

    ASSERT_EQ(starter->started.size(), 1);
    const QString path = starter->started.front();
    EXPECT_EQ(QFileInfo(path).fileName(), u"tovlira_update.exe"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer);
#ifdef Q_OS_WIN
    // Windows keeps the file private by its folder: the user's own temporary folder, which other
    // users cannot read (its permission bits only say whether a file is read-only).
    EXPECT_TRUE(path.startsWith(QDir::tempPath() + u'/')) << path.toStdString();
#else
    // Elsewhere the downloaded installer must carry no read or write bit for other users.
    EXPECT_FALSE(file.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther));
#endif
    EXPECT_EQ(exit->codes, QList<int>{0});
    EXPECT_DOUBLE_EQ(cubit.state().progress, 1.0);
    // Exactly three texts in this order: downloading, verifying the package, starting the
    // installation.
    EXPECT_EQ(steps, (std::vector<QString>{u"جاري تنزيل ملف التحديث..."_s, u"جاري التحقق من سلامة وأمان الحزمة..."_s,
                                           u"جاري بدء التثبيت التلقائي..."_s}));
}

TEST_F(UpdateFixture, FailedUpdatesShowTheirReasonAndStartNothing)
{
    server.route(u"/files/setup.exe"_s, {.contentType = "application/octet-stream", .body = installer});
    server.route(u"/files/setup.sh"_s, {.contentType = "application/octet-stream", .body = installer});
    const QString mismatch = UpdateDialogCubit::checksumMismatch;
    struct Case {
        const char* name;
        UpdateInfo info;
        QString error;
    };
    // All three checksum faults give the same mismatch text; a correct digest with a leading space
    // fails too, so the digest is not trimmed. The .sh file has the right digest yet is refused as
    // no installer, since only .exe or .msi are taken.
    const std::vector<Case> cases{
        {"wrong checksum", offer(QString(64, u'0')), mismatch},
        {"no checksum", offer({}), mismatch},
        {"checksum with spaces", offer(u" "_s + installerDigest), mismatch},
        {"not found", offer(installerDigest, u"gone.exe"_s), u"فشل تنزيل ملف التحديث: رمز الحالة 404"_s},
        {"not an installer", offer(installerDigest, u"setup.sh"_s),
         u"فشل تنزيل ملف التحديث: الملف المعروض ليس برنامج تثبيت (.exe أو .msi)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateDialogCubit cubit(c.info, service());
        const UpdateDialogState state = runUpdate(cubit);
        EXPECT_EQ(state.errorText, c.error);
        // A failure clears the status line, so only the error shows.
        EXPECT_TRUE(state.statusText.isEmpty());
    }
    EXPECT_TRUE(starter->started.isEmpty());
    EXPECT_TRUE(exit->codes.isEmpty());
}

TEST_F(UpdateFixture, AStartedInstallerOutlivesTheProgram)
{
    server.route(u"/files/setup.exe"_s, {.contentType = "application/octet-stream", .body = installer});
    QString path;
    {
        // The cubit and its service die at the end of this block, as when the program ends; the
        // installer they wrote must outlive them.
        UpdateDialogCubit cubit(offer(installerDigest), service());
        cubit.startUpdate();
        ASSERT_TRUE(waitUntil([&] { return !exit->codes.isEmpty(); }));
        path = starter->started.front();
    }
    EXPECT_TRUE(QFile::exists(path)) << "the program has ended; its installer has yet to run";

    // This update's folder holds no outcome file, so clear gives no notice, yet it must still
    // remove the folder.
    EXPECT_EQ(UpdateLeftovers::clear(QDir::tempPath()), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath())) << "the next start removes the update's folder";
}

TEST_F(UpdateFixture, AMismatchDeletesTheFileAndARetryDownloadsAgain)
{
    server.route(u"/files/setup.msi"_s, {.contentType = "application/octet-stream", .body = installer});
    auto updates = service();
    std::optional<DownloadResult> download;
    // downloadUpdate alone takes the file with no checksum stated and succeeds, which yields the
    // path downloads are written to.
    updates->downloadUpdate(offer({}, u"setup.msi"_s), {}, [&](const DownloadResult& result) { download = result; });
    ASSERT_TRUE(waitUntil([&] { return download.has_value(); }));
    ASSERT_TRUE(download->has_value());

    // A bad checksum makes the cubit's download fail verification; the file at that path must then
    // be gone, and a second run must fetch again, giving three requests in all.
    UpdateDialogCubit cubit(offer(u"bad"_s, u"setup.msi"_s), updates);
    (void)runUpdate(cubit);
    EXPECT_FALSE(QFile::exists(**download));
    (void)runUpdate(cubit);
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(UpdateFixture, AnInstallerThatCannotStartKeepsTheProgramRunning)
{
    server.route(u"/files/setup.exe"_s, {.contentType = "application/octet-stream", .body = installer});
    // A nonempty failure makes the recording starter refuse to start the installer.
    starter->failure = u"no permission"_s;
    UpdateDialogCubit cubit(offer(installerDigest), service());

    const UpdateDialogState state = runUpdate(cubit);

    EXPECT_EQ(state.errorText, u"فشل تشغيل مثبت التحديث: لم يتمكن النظام من تشغيل برنامج التثبيت"_s);
    // A start that fails must not ask the program to exit.
    EXPECT_TRUE(exit->codes.isEmpty());
}

namespace {

// A web site on 127.0.0.1 that takes every connection and then falls silent, after the given
// bytes of its answer (none: not even a status line).
class SilentSite : public QObject {
public:
    // Listens on a port the system picks. On each read it drains the request and, the first time
    // only, writes the opening bytes; it never writes again or closes, so only the client's
    // silence limit ends the exchange.
    explicit SilentSite(QByteArray opening = {}) : m_opening(std::move(opening))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    // The flag lives on each socket, so a request arriving in several reads still
                    // gets the opening just once per connection.
                    if (!m_opening.isEmpty() && !socket->property("answered").toBool()) {
                        socket->write(m_opening);
                        socket->setProperty("answered", true);
                    }
                });
        });
    }
    [[nodiscard]] QUrl url(const QString& path) const
    {
        return QUrl(u"http://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(path));
    }

private:
    QTcpServer m_server;
    QByteArray m_opening;
};

} // namespace

TEST_F(UpdateFixture, ASilentServerEndsTheCheckAndTheDownloadAsFailures)
{
    using std::chrono::milliseconds;
    const QString silence = NetworkFailure{.kind = NetworkFailure::Kind::TimedOut}.text();
    const SilentSite manifestSite;
    // A 200 ms silence limit lets a server that never answers fail quickly, and the check must
    // name it a timeout.
    const auto updates =
        std::make_shared<UpdateService>(UpdateSettings{.manifestUrl = manifestSite.url(u"/tovlira/update.json"_s),
                                                       .httpsOnly = false,
                                                       .limits = {.silence = milliseconds(200)}},
                                        u"1.0.0"_s, starter, exit);

    const UpdateCheck result = check(updates);
    EXPECT_EQ(result.outcome, UpdateCheck::Outcome::Failed);
    EXPECT_EQ(result.error, silence);

    struct Case {
        const char* name;
        QByteArray opening;
    };
    const std::vector<Case> cases{
        {"nothing sent", {}},
        {"the body stops", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\nMZ first bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SilentSite installerSite(c.opening);
        UpdateInfo info = offer(installerDigest);
        info.downloadUrl = installerSite.url(u"/files/setup.exe"_s).toString();
        std::optional<DownloadResult> download;
        updates->downloadUpdate(info, {}, [&](const DownloadResult& r) { download = r; });
        ASSERT_TRUE(waitUntil([&] { return download.has_value(); }));
        ASSERT_FALSE(download->has_value());
        EXPECT_EQ(download->error(), u"فشل تنزيل ملف التحديث: "_s + silence);
    }
}

namespace {

using Kind = NetworkFailure::Kind;

const NetworkLimits testLimits = reachableLimits();

// A server on 127.0.0.1 that speaks plain HTTP at once, to a client that expects a secure
// connection as well.
class PlainSpokenSite : public QObject {
public:
    // Answers every connection at once with a plain-text 400 and closes, so a client starting a
    // TLS handshake gets bytes that are no handshake record.
    PlainSpokenSite()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
                socket->disconnectFromHost();
            }
        });
    }
    [[nodiscard]] QUrl secureUrl(const QString& path) const
    {
        return QUrl(u"https://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(path));
    }

private:
    QTcpServer m_server;
};

bool hasLatinLetter(const QString& text)
{
    // Below 0x250 lie the Latin blocks up to Latin Extended-B, so any letter there means a
    // sentence still has Latin words; digits such as 503 are not letters and pass.
    return std::ranges::any_of(text, [](QChar c) { return c.isLetter() && c.unicode() < 0x250; });
}

} // namespace

TEST(NetworkFailureWords, EachKindIsToldInItsOwnArabicSentence)
{
    using E = QNetworkReply::NetworkError;
    // Several Qt reply errors fold into one kind; a cancelled request, for one, counts as timed
    // out.
    const std::vector<std::pair<E, Kind>> kinds{
        {E::HostNotFoundError, Kind::NoConnection},     {E::TemporaryNetworkFailureError, Kind::NoConnection},
        {E::RemoteHostClosedError, Kind::NoConnection}, {E::ProxyNotFoundError, Kind::NoConnection},
        {E::ConnectionRefusedError, Kind::Refused},     {E::TimeoutError, Kind::TimedOut},
        {E::OperationCanceledError, Kind::TimedOut},    {E::SslHandshakeFailedError, Kind::Certificate},
        {E::ProtocolFailure, Kind::BadAnswer},          {E::TooManyRedirectsError, Kind::BadAnswer},
    };
    for (const auto& [error, kind] : kinds)
        EXPECT_EQ(NetworkFailure::fromReplyError(error).kind, kind) << error;

    QSet<QString> texts;
    for (const Kind kind : {Kind::NoConnection, Kind::Refused, Kind::TimedOut, Kind::Certificate, Kind::BadAnswer,
                            Kind::TooLarge, Kind::Status, Kind::NotKept}) {
        // Every kind gets status 503 so the Status sentence can show its number; the other kinds
        // must ignore it.
        const QString text = NetworkFailure{.kind = kind, .status = 503}.text();
        EXPECT_FALSE(hasLatinLetter(text)) << text.toStdString();
        texts.insert(text);
    }
    // Eight kinds and eight distinct texts: no two kinds may share a sentence.
    EXPECT_EQ(texts.size(), 8);
    const NetworkFailure unavailable{.kind = Kind::Status, .status = 503};
    EXPECT_TRUE(unavailable.text().contains(u"503"_s));
}

// Whatever the manifest's server does, the check ends by its deadline or its size bound, and says
// what went wrong by its kind; the client's own words go to the log.
TEST_F(UpdateFixture, AFailedCheckIsToldByTheFaultsKind)
{
    serveManifest("<html><body>maintenance</body></html>", "text/html");
    server.route(u"/broken.json"_s, {.status = 500, .body = "Internal Server Error"});
    const UnrulyHttpServer drip(UnrulyHttpServer::Pace::Drip);
    const UnrulyHttpServer flood(UnrulyHttpServer::Pace::Flood);
    // Drips its bytes slowly but announces 400 MB, and the case expects the check to fail as too
    // large, not as timed out.
    const UnrulyHttpServer announcesTooMuch(UnrulyHttpServer::Pace::Drip, 400LL * 1024 * 1024);
    const PlainSpokenSite plain;
    struct Case {
        const char* name;
        QUrl manifest;
        NetworkFailure failure;
    };
    // Wine's TLS layer never fails a handshake that is answered in plain text: it waits for the
    // rest of a record until the deadline ends the check.
    const Kind plainAnswerToAHandshake = runsUnderWine() ? Kind::TimedOut : Kind::Certificate;
    const std::vector<Case> cases{
        {"nothing listens", addressWhereNothingListens(u"/tovlira/update.json"_s), {.kind = Kind::Refused}},
        {"no secure connection", plain.secureUrl(u"/tovlira/update.json"_s), {.kind = plainAnswerToAHandshake}},
        {"a byte at a time", drip.url(u"/tovlira/update.json"_s), {.kind = Kind::TimedOut}},
        {"an answer without end", flood.url(u"/tovlira/update.json"_s), {.kind = Kind::TooLarge}},
        {"400 MB announced", announcesTooMuch.url(u"/tovlira/update.json"_s), {.kind = Kind::TooLarge}},
        {"a web page", server.url(u"/tovlira/update.json"_s), {.kind = Kind::BadAnswer}},
        {"a server error", server.url(u"/broken.json"_s), {.kind = Kind::Status, .status = 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is captured per case, so each failure must write its own detail.
        const CapturedLog log;
        // Only the cases that must end by the deadline get the short one, so a busy machine cannot
        // turn a refusal or a size bound into a timeout.
        NetworkLimits limits = testLimits;
        if (c.failure.kind != Kind::TimedOut)
            limits.deadline = std::chrono::seconds(20);
        const UpdateCheck result = check(std::make_shared<UpdateService>(
            UpdateSettings{.manifestUrl = c.manifest, .httpsOnly = false, .limits = limits}, u"1.0.0"_s, starter,
            exit));
        EXPECT_EQ(result.outcome, UpdateCheck::Outcome::Failed);
        EXPECT_EQ(result.error, c.failure.text());
        EXPECT_FALSE(log.lines().isEmpty()) << "the detail is logged";
    }
    // Under 64 MB sent shows the check stopped reading the flood once past its bound instead of
    // draining it.
    EXPECT_LT(flood.sentBytes(), 64LL * 1024 * 1024) << "the endless answer was abandoned as it came";
}

// An installer is taken at the size the manifest states, within a deadline that grows with it.
TEST_F(UpdateFixture, ADownloadPastItsSizeOrItsDeadlineFails)
{
    server.route(u"/files/setup.exe"_s, {.contentType = "application/octet-stream", .body = installer});
    const UnrulyHttpServer drip(UnrulyHttpServer::Pace::Drip);
    const UnrulyHttpServer flood(UnrulyHttpServer::Pace::Flood);
    // Floods a 404 body without end; the download must fail on the status and not wait for the
    // gigabyte stated below.
    const UnrulyHttpServer refusal(UnrulyHttpServer::Pace::Flood, std::nullopt, 404);
    struct Case {
        const char* name;
        QUrl installer;
        qint64 statedSize;
        QString reason;
    };
    const qint64 large = 1024LL * 1024 * 1024;
    // Stating one byte less than the real body makes an otherwise good installer too large.
    const std::vector<Case> cases{
        {"longer than stated", server.url(u"/files/setup.exe"_s), installer.size() - 1,
         NetworkFailure{.kind = Kind::TooLarge}.text()},
        {"without end", flood.url(u"/files/setup.exe"_s), 1024 * 1024, NetworkFailure{.kind = Kind::TooLarge}.text()},
        // Not waited for to the stated size: a refusal is not the installer.
        {"a refusal without end", refusal.url(u"/files/setup.exe"_s), large, u"رمز الحالة 404"_s},
        {"a byte at a time", drip.url(u"/files/setup.exe"_s), 1024 * 1024,
         NetworkFailure{.kind = Kind::TimedOut}.text()},
        {"nothing listens", addressWhereNothingListens(u"/files/setup.exe"_s), 1024,
         NetworkFailure{.kind = Kind::Refused}.text()},
    };
    const auto updates = std::make_shared<UpdateService>(
        UpdateSettings{.manifestUrl = server.url(u"/tovlira/update.json"_s), .httpsOnly = false, .limits = testLimits},
        u"1.0.0"_s, starter, exit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateInfo info = offer(installerDigest);
        info.downloadUrl = c.installer.toString();
        info.fileSize = c.statedSize;
        std::optional<DownloadResult> download;
        updates->downloadUpdate(info, {}, [&](const DownloadResult& r) { download = r; });
        ASSERT_TRUE(waitUntil([&] { return download.has_value(); }));
        ASSERT_FALSE(download->has_value());
        EXPECT_EQ(download->error(), u"فشل تنزيل ملف التحديث: "_s + c.reason);
    }
    // Both flooding servers must have been abandoned early, well under 64 MB each.
    EXPECT_LT(flood.sentBytes(), 64LL * 1024 * 1024);
    EXPECT_LT(refusal.sentBytes(), 64LL * 1024 * 1024);

    UpdateInfo exact = offer(installerDigest);
    // The same body with its exact size stated succeeds, so a download of exactly the stated size
    // is taken.
    exact.fileSize = installer.size();
    std::optional<DownloadResult> download;
    updates->downloadUpdate(exact, {}, [&](const DownloadResult& r) { download = r; });
    ASSERT_TRUE(waitUntil([&] { return download.has_value(); }));
    EXPECT_TRUE(download->has_value()) << "the stated size itself is taken";
}

#ifdef Q_OS_LINUX
namespace {

// Points the system's temporary folder somewhere else for its scope.
class ScopedTempPath {
public:
    // Saves TMPDIR so the destructor can put it back; Qt's temporary path on Linux follows TMPDIR,
    // so downloads go to the small disk.
    explicit ScopedTempPath(const QString& path) : m_previous(qgetenv("TMPDIR")) { qputenv("TMPDIR", path.toUtf8()); }
    ~ScopedTempPath() { qputenv("TMPDIR", m_previous); }
    ScopedTempPath(const ScopedTempPath&) = delete;
    ScopedTempPath& operator=(const ScopedTempPath&) = delete;

private:
    QByteArray m_previous;
};

} // namespace

// A temporary disk without room is named as such, never as a tampered file, and keeps no part of
// the installer.
TEST_F(UpdateFixture, ADownloadOntoAFullDiskSaysTheDiskIsFull)
{
    const TempFolder base;
    const SmallDisk disk(base.file(u"tmp"_s));
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small disk needs the right to mount";
    // 19 bytes repeated 20000 times makes a 380000-byte installer, with its real digest and size
    // stated so only the lack of room can fail it.
    const QByteArray large = QByteArray("MZ large installer ").repeated(20000);
    server.route(u"/files/setup.exe"_s, {.contentType = "application/octet-stream", .body = large});
    UpdateInfo info = offer(QString::fromLatin1(QCryptographicHash::hash(large, QCryptographicHash::Sha256).toHex()));
    info.fileSize = large.size();
    const ScopedTempPath temporary(disk.path());
    const auto updates = service();
    // The disk is filled after the service is made and just before the update runs, leaving 64
    // KiB, far below the installer, so the write runs out of room partway.
    disk.fillLeaving(64 * 1024);
    UpdateDialogCubit cubit(info, updates);

    const UpdateDialogState state = runUpdate(cubit);

    ASSERT_TRUE(state.errorText.has_value());
    EXPECT_TRUE(
        state.errorText->startsWith(u"فشل تنزيل ملف التحديث: لا توجد مساحة كافية على القرص في المجلد المؤقت \u2066"_s +
                                    QDir::toNativeSeparators(disk.path())))
        << state.errorText->toStdString();
    // Running out of room must never be reported as a checksum mismatch.
    EXPECT_FALSE(state.errorText->contains(UpdateDialogCubit::checksumMismatch));
    EXPECT_TRUE(starter->started.isEmpty());
    QDir folders(disk.path());
    // Folders may remain on the small disk, but each must be empty: the partial installer was
    // deleted.
    for (const QString& folder : folders.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_TRUE(QDir(folders.filePath(folder)).isEmpty()) << "no part of the installer stays";
}
#endif
