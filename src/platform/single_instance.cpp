#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

using namespace Qt::StringLiterals;

namespace {

// How long a later start waits for the running copy to take its request; the running copy
// answers from its event loop, so this is only reached when it hangs.
constexpr int requestWaitMs = 2000;

QString canonicalPath(const QString& file)
{
    const QFileInfo info(file);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName());
}

} // namespace

SingleInstance::SingleInstance(const QString& databaseFile, QObject* parent)
    : QObject(parent), m_serverName(serverName(databaseFile)), m_lock(lockFile(databaseFile))
{
    // The lock is held for the program's whole life: only a dead owner makes it stale, never its age.
    m_lock.setStaleLockTime(std::chrono::milliseconds::zero());
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* request = m_server.nextPendingConnection()) {
            connect(request, &QLocalSocket::disconnected, request, &QObject::deleteLater);
            request->disconnectFromServer();
            emit activationRequested();
        }
    });
}

void SingleInstance::beginClaim()
{
    m_locking = std::async(std::launch::async, [this] { return m_lock.tryLock(std::chrono::milliseconds::zero()); });
}

SingleInstance::Claim SingleInstance::claim()
{
    const bool locked = m_locking.valid() ? m_locking.get() : m_lock.tryLock(std::chrono::milliseconds::zero());
    if (locked)
        return Claim::Held;
    // A folder where no lock can be written is no second copy; the opening reports the folder.
    if (m_lock.error() != QLockFile::LockFailedError)
        return Claim::Held;
    askRunningCopyToFront();
    return Claim::HeldElsewhere;
}

QString SingleInstance::lockFile(const QString& databaseFile)
{
    return databaseFile + u".lock"_s;
}

QString SingleInstance::serverName(const QString& databaseFile)
{
    const QByteArray digest =
        QCryptographicHash::hash(canonicalPath(databaseFile).toUtf8(), QCryptographicHash::Sha256).toHex();
    return u"tovlira-"_s + QString::fromLatin1(digest.left(24));
}

void SingleInstance::listen()
{
    // Under the lock, a server of that name is one a dead copy left behind.
    QLocalServer::removeServer(m_serverName);
    (void)m_server.listen(m_serverName);
}

void SingleInstance::askRunningCopyToFront() const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (socket.waitForConnected(requestWaitMs))
        (void)socket.waitForDisconnected(requestWaitMs);
}
