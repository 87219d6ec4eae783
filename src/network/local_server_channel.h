#pragma once

#include <functional>

#include <QObject>
#include <QString>

// The one-running-copy channel over Qt's local sockets: a named pipe on Windows, a socket file in
// the user's runtime folder elsewhere.
class LocalServerChannel {
public:
    static bool listen(const QString& name, QObject* owner, std::function<void()> onRequest);
    static void askToFront(const QString& name, int waitMs);
};
