/*
 * Listens on a loopback port the system picks. Each accepted socket buffers its bytes until the
 * headers and the declared body have arrived. The parsed request is then recorded, answered from
 * the route table, and the connection is closed after the reply. Routes can be replaced between
 * requests, and requests() keeps every parsed request in the order it completed.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP server on 127.0.0.1 for the network tests: each path answers with its canned
// response (404 for any other), one request per connection, and every request is recorded.
class FakeHttpServer : public QObject {
public:
    struct Response {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        QByteArray location; // where a redirect sends the client
    };
    struct Request {
        QByteArray method;
        QString target;                        // path and query
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    FakeHttpServer()
    {
        // Port 0 asks the system for any free port; url() reads the chosen one back through
        // serverPort().
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    void route(const QString& path, Response response) { m_routes.insert(path, std::move(response)); }
    [[nodiscard]] QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    [[nodiscard]] const QList<Request>& requests() const { return m_requests; }

private:
    void serve(QTcpSocket* socket)
    {
        // The socket schedules its own deletion once either side closes the connection, including
        // the close in answer().
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Bytes pile up per socket across readyRead calls, since headers and body may arrive
            // in several pieces.
            QByteArray& buffer = m_buffers[socket];
            buffer += socket->readAll();
            const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            Request request;
            const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.target = QString::fromLatin1(first.value(1));
            for (const QByteArray& line : lines.mid(1)) {
                const qsizetype colon = line.indexOf(':');
                if (colon > 0)
                    request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
            }
            // A missing Content-Length means an empty body. Example: headers ending at offset 100
            // with length 20 need 124 buffered bytes, 100 + 4 + 20, before the request is handled.
            const qsizetype length = request.headers.value("content-length", "0").toLongLong();
            if (buffer.size() < headerEnd + 4 + length)
                return;
            request.body = buffer.mid(headerEnd + 4, length);
            m_buffers.remove(socket);
            m_requests.append(request);
            // Only the target's path picks the route, so "/a?x=1" is answered by the route for
            // "/a".
            answer(socket, m_routes.value(QUrl(request.target).path(), Response{.status = 404, .body = "missing"}));
        });
    }

    static void answer(QTcpSocket* socket, const Response& response)
    {
        // The reason phrase is always "Status" whatever the code.
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\nConnection: close\r\n";
        if (!response.contentType.isEmpty())
            head += "Content-Type: " + response.contentType + "\r\n";
        if (!response.location.isEmpty())
            head += "Location: " + response.location + "\r\n";
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        socket->write(head + "\r\n" + response.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, Response> m_routes;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<Request> m_requests;
};
