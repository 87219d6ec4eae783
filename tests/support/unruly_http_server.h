#pragma once

#include <optional>

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "features/maintenance/data/bounded_http_client.h"

// Limits a test reaches at once: a short deadline and answers of a few kilobytes. Silence and a
// transfer's pace never end a request first, so what ends one is the deadline or the size bound.
inline NetworkLimits reachableLimits()
{
    return {.silence = std::chrono::seconds(30),
            .deadline = std::chrono::milliseconds(300),
            .answerBytes = 64 * 1024,
            .slowestBytesPerSecond = 1024LL * 1024 * 1024};
}

// An address on 127.0.0.1 where nothing listens.
inline QUrl addressWhereNothingListens(const QString& path)
{
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(closed.serverPort()).arg(path));
}

// A server on 127.0.0.1 that answers every request with its status (a success unless told) and then
// a body without end: a byte at each tick of its timer (a slow drip that is never silent), or as
// fast as the connection takes it (a flood). It counts what it sent.
class UnrulyHttpServer : public QObject {
public:
    enum class Pace { Drip, Flood };

    // `announcedLength`: the Content-Length it claims (none: no length).
    explicit UnrulyHttpServer(Pace pace, std::optional<qint64> announcedLength = std::nullopt, int status = 200)
        : m_pace(pace), m_announcedLength(announcedLength), m_status(status)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    [[nodiscard]] QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    [[nodiscard]] qint64 sentBytes() const { return m_sent; }
    [[nodiscard]] bool hungUpOn() const { return m_hungUpOn; }

private:
    void serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_hungUpOn = true;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            if (!socket->readAll().contains("\r\n\r\n") || socket->property("answering").toBool())
                return;
            socket->setProperty("answering", true);
            QByteArray head = "HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\nContent-Type: text/html\r\n";
            if (m_announcedLength)
                head += "Content-Length: " + QByteArray::number(*m_announcedLength) + "\r\n";
            socket->write(head + "\r\n");
            if (m_pace == Pace::Flood)
                flood(socket);
            else
                drip(socket);
        });
    }

    void flood(QTcpSocket* socket)
    {
        const QByteArray block(64 * 1024, 'x');
        const auto more = [this, socket, block] {
            if (socket->bytesToWrite() < block.size() && socket->state() == QAbstractSocket::ConnectedState)
                m_sent += socket->write(block);
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    void drip(QTcpSocket* socket)
    {
        auto* tick = new QTimer(socket);
        connect(tick, &QTimer::timeout, socket, [this, socket] { m_sent += socket->write("x"); });
        tick->start(10);
    }

    QTcpServer m_server;
    Pace m_pace;
    std::optional<qint64> m_announcedLength;
    int m_status;
    qint64 m_sent = 0;
    bool m_hungUpOn = false;
};
