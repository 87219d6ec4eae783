#include "features/maintenance/data/bounded_http_client.h"

#include <limits>
#include <memory>
#include <optional>

#include <QDebug>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Qt's own buffer of a reply stays this small; the rest waits in the connection.
constexpr qint64 readChunkBytes = 1024 * 1024;
// A refusal's body is kept for the log only, and only this much of it.
constexpr qint64 refusalBodyBytes = 16 * 1024;

// The longest a QTimer waits.
constexpr std::chrono::milliseconds longestWait(std::numeric_limits<int>::max());

std::chrono::milliseconds timeFor(qint64 bytes, qint64 bytesPerSecond)
{
    const double seconds =
        static_cast<double>(qMax<qint64>(bytes, 0)) / static_cast<double>(qMax<qint64>(bytesPerSecond, 1));
    return std::chrono::milliseconds(
        static_cast<qint64>(qMin(seconds * 1000.0, static_cast<double>(longestWait.count()))));
}

int statusOf(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

// A server's own word on a refusal, as Google's endpoints give it ({"error": "invalid_grant"} or
// {"error": {"message": ...}}); nothing else of a body is logged.
QString serversOwnReason(const QByteArray& body)
{
    const QJsonValue error = QJsonDocument::fromJson(body).object().value(u"error"_s);
    return error.isObject() ? error.toObject().value(u"message"_s).toString() : error.toString();
}

// Where a request went, without its query.
QString addressOf(const QNetworkReply* reply)
{
    return reply->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

// What is known of one reply while it runs.
struct ReplyWatch {
    RequestBounds bounds;
    ChunkSink sink;
    QByteArray body;
    qint64 received = 0;
    std::optional<NetworkFailure> stopped;
};

HttpResult replyOutcome(const QNetworkReply* reply, const ReplyWatch& watch)
{
    if (watch.stopped)
        return std::unexpected(*watch.stopped);
    const int status = statusOf(reply);
    const QNetworkReply::NetworkError error = reply->error();
    // Below 200 the client names a fault of the connection, which no status outweighs.
    if (error != QNetworkReply::NoError && (error < 200 || status == 0))
        return std::unexpected(NetworkFailure::fromReplyError(error));
    if (status == 0)
        return std::unexpected(NetworkFailure{.kind = NetworkFailure::Kind::BadAnswer});
    if (!isSuccess(status))
        return std::unexpected(NetworkFailure{.kind = NetworkFailure::Kind::Status, .status = status});
    return HttpAnswer{.status = status,
                      .body = watch.body,
                      .contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString()};
}

void logRequestFailure(const QNetworkReply* reply, const ReplyWatch& watch, const NetworkFailure& failure)
{
    QString detail = reply->errorString();
    if (failure.kind == NetworkFailure::Kind::Status) {
        detail = u"HTTP %1"_s.arg(failure.status);
        if (const QString reason = serversOwnReason(watch.body); !reason.isEmpty())
            detail += u" (%1)"_s.arg(reason);
    } else if (watch.stopped) {
        detail = u"stopped after %1 bytes: %2"_s.arg(watch.received).arg(failure.text());
    }
    qWarning().noquote() << u"The request to"_s << addressOf(reply) << u"failed:"_s << detail;
}

// Qt hands a reply's buffer size to its HTTP thread only for a request that has started, and a
// request with a body, like the next request of a redirect, starts from the event loop. A size
// given before that is lost: the thread then reads the answer as fast as it comes and queues it all
// here, and once this thread is behind no readyRead comes at all. So the size is given now, for a
// request without a body, and again after each start, which was queued first.
void limitReadBuffer(QNetworkReply* reply, qint64 bytes)
{
    reply->setReadBufferSize(bytes);
    const auto afterStart = [reply, bytes] {
        QMetaObject::invokeMethod(
            reply, [reply, bytes] { reply->setReadBufferSize(bytes); }, Qt::QueuedConnection);
    };
    afterStart();
    QObject::connect(reply, &QNetworkReply::redirected, reply, afterStart);
}

} // namespace

RequestBounds NetworkLimits::answer() const
{
    return {.deadline = deadline, .maxBytes = answerBytes};
}

RequestBounds NetworkLimits::upload(qint64 sentBytes) const
{
    return {.deadline = deadline + timeFor(sentBytes, slowestBytesPerSecond), .maxBytes = answerBytes};
}

RequestBounds NetworkLimits::download(qint64 bytes) const
{
    return {.deadline = deadline + timeFor(bytes, slowestBytesPerSecond), .maxBytes = bytes};
}

BoundedHttpClient::BoundedHttpClient(std::chrono::milliseconds silence, QObject* parent) : QObject(parent)
{
    m_client.setTransferTimeout(static_cast<int>(silence.count()));
}

void BoundedHttpClient::get(const QNetworkRequest& request, RequestBounds bounds, HttpDone done, ChunkSink sink)
{
    watch(m_client.get(request), bounds, std::move(done), std::move(sink));
}

void BoundedHttpClient::post(const QNetworkRequest& request, const QByteArray& body, RequestBounds bounds,
                             HttpDone done)
{
    watch(m_client.post(request, body), bounds, std::move(done), {});
}

void BoundedHttpClient::post(const QNetworkRequest& request, QHttpMultiPart* parts, RequestBounds bounds, HttpDone done)
{
    QNetworkReply* reply = m_client.post(request, parts);
    parts->setParent(reply);
    watch(reply, bounds, std::move(done), {});
}

void BoundedHttpClient::watch(QNetworkReply* reply, RequestBounds bounds, HttpDone done, ChunkSink sink)
{
    auto watch = std::make_shared<ReplyWatch>(ReplyWatch{.bounds = bounds, .sink = std::move(sink)});
    limitReadBuffer(reply, qMin(bounds.maxBytes + 1, readChunkBytes));
    const auto stop = [reply, watch](NetworkFailure failure) {
        if (watch->stopped)
            return;
        watch->stopped = failure;
        reply->abort();
    };
    // A refusal's body is not the answer asked for: past its own short bound it is not waited for.
    const auto boundOf = [reply, watch] {
        return isSuccess(statusOf(reply)) ? watch->bounds.maxBytes : qMin(watch->bounds.maxBytes, refusalBodyBytes);
    };
    const auto overBound = [reply] {
        const int status = statusOf(reply);
        return isSuccess(status) ? NetworkFailure{.kind = NetworkFailure::Kind::TooLarge}
                                 : NetworkFailure{.kind = NetworkFailure::Kind::Status, .status = status};
    };
    const auto consume = [reply, watch, stop, boundOf, overBound] {
        if (watch->stopped || !reply->isOpen())
            return;
        const QByteArray chunk = reply->readAll();
        watch->received += chunk.size();
        if (watch->received > boundOf()) {
            stop(overBound());
            return;
        }
        if (!watch->sink || !isSuccess(statusOf(reply))) {
            watch->body += chunk;
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!chunk.isEmpty() && !watch->sink(chunk, length.isValid() ? length.toLongLong() : -1))
            stop({.kind = NetworkFailure::Kind::NotKept});
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, stop, boundOf, overBound] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > boundOf())
            stop(overBound());
    });
    connect(reply, &QNetworkReply::readyRead, reply, consume);
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [stop] { stop({.kind = NetworkFailure::Kind::TimedOut}); });
    deadline->start(qMin(bounds.deadline, longestWait));
    connect(reply, &QNetworkReply::finished, this, [reply, watch, consume, done = std::move(done)] {
        reply->deleteLater();
        consume();
        const HttpResult result = replyOutcome(reply, *watch);
        if (!result)
            logRequestFailure(reply, *watch, result.error());
        done(result);
    });
}
