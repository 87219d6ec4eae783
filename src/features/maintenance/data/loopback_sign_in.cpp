#include "features/maintenance/data/loopback_sign_in.h"

#include <QCryptographicHash>
#include <QTcpSocket>
#include <QUrlQuery>

#include <openssl/rand.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString randomToken()
{
    QByteArray data(32, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size())) != 1)
        throw std::runtime_error("no random bytes for the sign-in");
    return QString::fromLatin1(data.toBase64(base64Url));
}

void answerBrowser(QTcpSocket* socket, bool accepted)
{
    const QByteArray page =
        accepted ? u"<html dir=\"rtl\"><body><h3>تم ربط الحساب، يمكنك إغلاق هذه النافذة والعودة إلى البرنامج."
                   u"</h3></body></html>"_s.toUtf8()
                 : u"<html dir=\"rtl\"><body><h3>تعذر ربط الحساب.</h3></body></html>"_s.toUtf8();
    socket->write((accepted ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 400 Bad Request\r\n") +
                  QByteArray("Content-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: ") +
                  QByteArray::number(page.size()) + "\r\n\r\n" + page);
    socket->disconnectFromHost();
}

} // namespace

LoopbackSignIn::LoopbackSignIn(Options options, QObject* parent) : QObject(parent), m_options(std::move(options))
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(std::nullopt); });
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRedirect(socket); });
        }
    });
}

std::optional<QUrl> LoopbackSignIn::start(std::function<void(std::optional<Grant>)> done)
{
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return std::nullopt;
    m_done = std::move(done);
    m_state = randomToken();
    m_codeVerifier = randomToken();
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
    if (!m_done || !socket->canReadLine())
        return;
    // "GET /?code=...&state=... HTTP/1.1"
    const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
    const QUrlQuery query(QUrl(QString::fromLatin1(requestLine.value(1))).query());
    const QString code = query.queryItemValue(u"code"_s, QUrl::FullyDecoded);
    const bool accepted = requestLine.value(0) == "GET" &&
                          query.queryItemValue(u"state"_s, QUrl::FullyDecoded) == m_state && !code.isEmpty();
    answerBrowser(socket, accepted);
    if (!accepted) {
        finish(std::nullopt);
        return;
    }
    finish(Grant{.code = code,
                 .codeVerifier = m_codeVerifier,
                 .redirectUri = u"http://127.0.0.1:%1"_s.arg(m_server.serverPort())});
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
