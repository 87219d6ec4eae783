#include "features/maintenance/data/loopback_sign_in.h"

#include <QCryptographicHash>
#include <QTcpSocket>
#include <QUrlQuery>

#include "platform/crypto_library.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// The longest request line taken; a browser's redirect is far shorter. Nothing beyond it is held.
constexpr qint64 longestRequestLine = 8 * 1024;

QString randomToken()
{
    return QString::fromLatin1(CryptoLibrary::shared().randomBytes(32).toBase64(base64Url));
}

// The page the browser shows after the redirect: whether the account was linked, and that the
// window may be closed.
QByteArray browserAnswer(bool linked)
{
    const QString headline = linked ? u"تم ربط حساب Google Drive بنجاح"_s : u"لم يتم ربط حساب Google Drive"_s;
    const QByteArray page = (u"<!DOCTYPE html><html lang=\"ar\" dir=\"rtl\"><head><meta charset=\"utf-8\">"
                             u"<title>Tovlira</title></head><body style=\"font-family: sans-serif; text-align: center;"
                             u" margin-top: 4em\"><h2>"_s +
                             headline + u"</h2><p>يمكنك إغلاق هذه النافذة والعودة إلى البرنامج.</p></body></html>"_s)
                                .toUtf8();
    return (linked ? QByteArray("HTTP/1.1 200 OK\r\n") : QByteArray("HTTP/1.1 400 Bad Request\r\n")) +
           "Content-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n"
           "Content-Length: " +
           QByteArray::number(page.size()) + "\r\n\r\n" + page;
}

// Writes the answer and closes once it is sent; the socket then deletes itself, so the answer
// reaches the browser even when the sign-in is gone by then.
void sendAndClose(QTcpSocket* socket, const QByteArray& answer)
{
    socket->setParent(nullptr);
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->write(answer);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater(); // the browser had gone already
}

void answerBrowser(QTcpSocket* socket, bool linked)
{
    sendAndClose(socket, browserAnswer(linked));
}

// A request that is not the redirect (the browser's icon, a page of its own, another program).
void answerNotHere(QTcpSocket* socket)
{
    sendAndClose(socket, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
}

} // namespace

LoopbackSignIn::LoopbackSignIn(Options options, QObject* parent) : QObject(parent), m_options(std::move(options))
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(std::nullopt); });
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // A line longer than this is refused once the buffer is full; no more is read.
            socket->setReadBufferSize(longestRequestLine);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRedirect(socket); });
        }
    });
}

std::optional<QUrl> LoopbackSignIn::start(std::function<void(std::optional<Grant>)> done)
{
    // Drawn first: without a random source nothing is left listening.
    m_state = randomToken();
    m_codeVerifier = randomToken();
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return std::nullopt;
    m_done = std::move(done);
    const QByteArray challenge =
        QCryptographicHash::hash(m_codeVerifier.toLatin1(), QCryptographicHash::Sha256).toBase64(base64Url);
    QUrlQuery query;
    query.addQueryItem(u"client_id"_s, m_options.clientId);
    query.addQueryItem(u"redirect_uri"_s, u"http://127.0.0.1:%1"_s.arg(m_server.serverPort()));
    query.addQueryItem(u"response_type"_s, u"code"_s);
    query.addQueryItem(u"scope"_s, m_options.scope);
    query.addQueryItem(u"code_challenge"_s, QString::fromLatin1(challenge));
    query.addQueryItem(u"code_challenge_method"_s, u"S256"_s);
    query.addQueryItem(u"state"_s, m_state);
    // Without these, a second consent gives no refresh token.
    query.addQueryItem(u"access_type"_s, u"offline"_s);
    query.addQueryItem(u"prompt"_s, u"consent"_s);
    QUrl consent = m_options.authorizationUrl;
    consent.setQuery(query);
    m_timeout.start(m_options.timeout);
    return consent;
}

void LoopbackSignIn::readRedirect(QTcpSocket* socket)
{
    if (!m_done)
        return;
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= longestRequestLine)
            answerNotHere(socket);
        return;
    }
    // "GET /?code=...&state=... HTTP/1.1"
    const QList<QByteArray> requestLine = socket->readLine(longestRequestLine).trimmed().split(' ');
    const QUrl target(QString::fromLatin1(requestLine.value(1)));
    const QUrlQuery query(target.query());
    // Only the redirect to this sign-in's own address ends it; every other request is answered and
    // the sign-in goes on waiting, until its own time-out.
    if (requestLine.value(0) != "GET" || target.path() != u"/") {
        answerNotHere(socket);
        return;
    }
    if (query.queryItemValue(u"state"_s, QUrl::FullyDecoded) != m_state) {
        answerBrowser(socket, false); // an earlier sign-in's page, reloaded
        return;
    }
    const QString code = query.queryItemValue(u"code"_s, QUrl::FullyDecoded);
    if (code.isEmpty()) {
        answerBrowser(socket, false); // consent refused
        finish(std::nullopt);
        return;
    }
    disconnect(socket, nullptr, this, nullptr);
    m_waitingBrowser = socket;
    finish(Grant{.code = code,
                 .codeVerifier = m_codeVerifier,
                 .redirectUri = u"http://127.0.0.1:%1"_s.arg(m_server.serverPort())});
}

LoopbackSignIn::~LoopbackSignIn()
{
    answer(false);
}

void LoopbackSignIn::answer(bool linked)
{
    if (QTcpSocket* socket = m_waitingBrowser.data()) {
        m_waitingBrowser.clear();
        answerBrowser(socket, linked);
    }
}

void LoopbackSignIn::finish(std::optional<Grant> grant)
{
    if (!m_done)
        return;
    m_timeout.stop();
    m_server.close();
    auto done = std::move(m_done);
    m_done = nullptr;
    done(std::move(grant));
}
