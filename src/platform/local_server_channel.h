#pragma once

#include <functional>

#include <QObject>
#include <QString>

// The one-running-copy channel over Qt's local sockets: a named pipe on Windows, a socket file
// elsewhere.
class LocalServerChannel {
public:
    static bool listen(const QString& name, QObject* owner, std::function<void()> onRequest);
    static bool askToFront(const QString& name, int waitMs);
};
