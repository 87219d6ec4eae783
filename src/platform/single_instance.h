#pragma once

#include <future>

#include <QLockFile>
#include <QObject>
#include <QString>

// One running copy per database file: a lock file beside it, held for this object's life, and a
// local server under a name of that file's own, through which a later start asks the running copy
// to come to the front. Only a copy that answers there keeps a later start out: any other lock is
// stale and taken over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Held,          // this process is the database's one running copy (or the lock cannot be kept there)
        HeldElsewhere, // another running copy holds it and took the request to come to the front
    };

    explicit SingleInstance(const QString& databaseFile, QObject* parent = nullptr);

    // Starts taking the lock on a worker thread: Qt flushes the lock file to disk, which need not
    // hold up what the start does meanwhile. claim() then waits for it.
    void beginClaim();
    [[nodiscard]] Claim claim();
    // Once Held: answers later starts' requests on a thread of its own. A
    // later start waits a while for it to listen; one that gets no answer takes the lock over.
    void listen();

    // The lock file beside a database file.
    [[nodiscard]] static QString lockFile(const QString& databaseFile);
    // The local server's name for a database file: the same for every spelling of its path, and
    // the user's own, so that no other user of the machine can take it first.
    [[nodiscard]] static QString serverName(const QString& databaseFile);

signals:
    // A later start on the same database asked this copy to come to the front.
    void activationRequested();

private:
    [[nodiscard]] bool lockNow();
    [[nodiscard]] Claim handOverOrTakeOver();

    QString m_serverName;
    QLockFile m_lock;
    std::future<bool> m_locking; // ends before the lock it takes is destroyed
};
