#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include "platform/local_server_channel.h"

using namespace Qt::StringLiterals;

namespace {

// How long a later start waits for the running copy to take its request: the running copy
// answers at once, or listens within this time when it is starting itself.
constexpr int requestWaitMs = 2000;
constexpr unsigned long retryMs = 50;

QString canonicalPath(const QString& file)
{
    const QFileInfo info(file);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName());
}

QString digest(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
}

} // namespace

SingleInstance::SingleInstance(const QString& databaseFile, QObject* parent)
    : QObject(parent), m_serverName(serverName(databaseFile)), m_lock(lockFile(databaseFile))
{
    // The lock is held for the program's whole life: never its age makes it stale.
    m_lock.setStaleLockTime(std::chrono::milliseconds::zero());
}

void SingleInstance::beginClaim()
{
    m_locking = std::async(std::launch::async, [this] { return lockNow(); });
}

SingleInstance::Claim SingleInstance::claim()
{
    const bool locked = m_locking.valid() ? m_locking.get() : lockNow();
    // A folder where no lock can be written is no second copy; the opening reports the folder.
    if (locked || m_lock.error() != QLockFile::LockFailedError)
        return Claim::Held;
    return handOverOrTakeOver();
}

QString SingleInstance::lockFile(const QString& databaseFile)
{
    return databaseFile + u".lock"_s;
}

QString SingleInstance::serverName(const QString& databaseFile)
{
    const QString database = canonicalPath(databaseFile);
#ifdef Q_OS_WIN
    // A pipe's name is one for the whole machine: the user's own folder is part of it.
    return u"tovlira-"_s + digest(QDir::homePath() + u'\n' + database);
#else
    // A socket file in the user's runtime folder, which only the user may enter; without one,
    // beside the database.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QFileInfo(database).absolutePath();
    return folder + u"/tovlira-"_s + digest(database);
#endif
}

void SingleInstance::listen()
{
    (void)LocalServerChannel::listen(m_serverName, this, [this] { emit activationRequested(); });
}

bool SingleInstance::lockNow()
{
    return m_lock.tryLock(std::chrono::milliseconds::zero());
}

// Only a running copy that answers keeps the database. A lock no live process holds (a dead
// copy's, one a power cut left empty or half written, one from another machine through a
// synchronised folder) can be removed, and is taken over at once; a running copy holds its lock
// file open, so its lock is taken over only when it has not answered within the wait.
SingleInstance::Claim SingleInstance::handOverOrTakeOver()
{
    const QDeadlineTimer deadline(requestWaitMs);
    while (true) {
        if (LocalServerChannel::askToFront(m_serverName, int(deadline.remainingTime())))
            return Claim::HeldElsewhere;
        if (m_lock.removeStaleLockFile() && lockNow())
            return Claim::Held;
        if (deadline.hasExpired())
            break;
        QThread::msleep(retryMs);
    }
    QFile::remove(m_lock.fileName());
    (void)lockNow();
    return Claim::Held;
}
