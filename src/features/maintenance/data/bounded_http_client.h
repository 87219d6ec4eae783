#pragma once

#include <chrono>
#include <expected>
#include <functional>

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

#include "features/maintenance/data/network_failure.h"

class QHttpMultiPart;
class QNetworkReply;

// What one request may take: the whole exchange ends by the deadline, and an answer's body past
// maxBytes is abandoned as it arrives.
struct RequestBounds {
    std::chrono::milliseconds deadline;
    qint64 maxBytes = 0;
};

// The limits of every outside request of one service. A short answer (a manifest, a token, Drive's
// file description) is bounded in kilobytes; a transfer's deadline grows with its size, as a slow
// but working line would carry it.
struct NetworkLimits {
    std::chrono::milliseconds silence = std::chrono::seconds(30);
    std::chrono::milliseconds deadline = std::chrono::seconds(60);
    qint64 answerBytes = 256 * 1024;
    qint64 slowestBytesPerSecond = 128 * 1024;

    [[nodiscard]] RequestBounds answer() const;
    // A request that sends `sentBytes` and is answered briefly.
    [[nodiscard]] RequestBounds upload(qint64 sentBytes) const;
    // A request whose answer is `bytes` long.
    [[nodiscard]] RequestBounds download(qint64 bytes) const;
};

// An answer with a success status; its body is empty when it went to a sink.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QString contentType;
};

using HttpResult = std::expected<HttpAnswer, NetworkFailure>;
using HttpDone = std::function<void(const HttpResult&)>;
// Takes each chunk of a successful answer's body instead of holding it, with the length the answer
// announced (-1: none); false when it could not keep the chunk, which ends the request.
using ChunkSink = std::function<bool(const QByteArray& chunk, qint64 announcedLength)>;

// The one HTTP client of a service: every request it sends ends by its deadline or its size bound,
// whatever the server does, and every failure arrives as its kind; the client's own words, the
// address and the status go to the log, never a body that may carry a token.
class BoundedHttpClient : public QObject {
    Q_OBJECT
public:
    explicit BoundedHttpClient(std::chrono::milliseconds silence, QObject* parent = nullptr);

    void get(const QNetworkRequest& request, RequestBounds bounds, HttpDone done, ChunkSink sink = {});
    void post(const QNetworkRequest& request, const QByteArray& body, RequestBounds bounds, HttpDone done);
    // The parts become the request's own.
    void post(const QNetworkRequest& request, QHttpMultiPart* parts, RequestBounds bounds, HttpDone done);

private:
    void watch(QNetworkReply* reply, RequestBounds bounds, HttpDone done, ChunkSink sink);

    QNetworkAccessManager m_client;
};
