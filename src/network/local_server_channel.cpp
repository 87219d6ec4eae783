/*
 * Runs the one-running-copy channel on the calling thread. listen makes a server owned by owner,
 * clears any leftover of the name, then listens. Each connection is closed at once and counts as
 * one request. askToFront only connects and waits for that close.
 */
#include "network/local_server_channel.h"

#include <QLocalServer>
#include <QLocalSocket>

bool LocalServerChannel::listen(const QString& name, QObject* owner, std::function<void()> onRequest)
{
    auto* server = new QLocalServer(owner);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server, &QLocalServer::newConnection, server, [server, onRequest = std::move(onRequest)] {
        // A single newConnection can stand for several clients, so all pending ones are drained
        // and each calls onRequest once.
        while (QLocalSocket* request = server->nextPendingConnection()) {
            QObject::connect(request, &QLocalSocket::disconnected, request, &QObject::deleteLater);
            request->disconnectFromServer();
            onRequest();
        }
    });
    // Under the running-copy lock, a server of that name is one a dead copy left behind.
    QLocalServer::removeServer(name);
    return server->listen(name);
}

void LocalServerChannel::askToFront(const QString& name, int waitMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    // Each wait may take up to waitMs, so 500 ms can last about one second in all.
    if (socket.waitForConnected(waitMs))
        (void)socket.waitForDisconnected(waitMs);
}
