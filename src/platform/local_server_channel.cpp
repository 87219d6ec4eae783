#include "platform/local_server_channel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

bool LocalServerChannel::listen(const QString& name, QObject* owner, std::function<void()> onRequest)
{
    // The server answers on a thread of its own: a later start that gets no answer takes the
    // database over, so a window busy with a long task must still answer at once. The request
    // itself reaches the window when its event loop runs again.
    auto* thread = new QThread(owner);
    auto* server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, server, &QObject::deleteLater);
    QObject::connect(owner, &QObject::destroyed, thread, [thread] {
        thread->quit();
        thread->wait();
    });
    QObject::connect(server, &QLocalServer::newConnection, server, [server, owner, onRequest = std::move(onRequest)] {
        while (QLocalSocket* request = server->nextPendingConnection()) {
            QObject::connect(request, &QLocalSocket::disconnected, request, &QObject::deleteLater);
            QMetaObject::invokeMethod(owner, onRequest, Qt::QueuedConnection);
            request->disconnectFromServer();
        }
    });
    thread->start();
    bool listening = false;
    QMetaObject::invokeMethod(
        server,
        [server, &name, &listening] {
            // Under the running-copy lock, a server of that name is one a dead copy left behind.
            QLocalServer::removeServer(name);
            listening = server->listen(name);
        },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        thread->quit();
        thread->wait();
        delete thread;
    }
    return listening;
}

bool LocalServerChannel::askToFront(const QString& name, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    QLocalSocket socket;
    socket.connectToServer(name);
    // The running copy closes the connection once it has taken the request.
    return socket.waitForConnected(int(deadline.remainingTime())) &&
           socket.waitForDisconnected(int(deadline.remainingTime()));
}
