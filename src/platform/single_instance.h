#pragma once

#include <future>

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One running copy per database file: a lock file beside it, held for this object's life (a lock
// left by a process that has died is taken over), and a local server under a name of that file's
// own, through which a later start asks the running copy to come to the front.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Held,          // this process is the database's one running copy (or the lock cannot be kept there)
        HeldElsewhere, // another running copy holds it and has been asked to come to the front
    };

    explicit SingleInstance(const QString& databaseFile, QObject* parent = nullptr);

    // Starts taking the lock on a worker thread: Qt flushes the lock file to disk, which need not
    // hold up what the start does meanwhile. claim() then waits for it.
    void beginClaim();
    [[nodiscard]] Claim claim();
    // Once Held: answers later starts' requests from the event loop. Until then a later start
    // finds no server and ends without bringing this copy to the front.
    void listen();

    // The lock file beside a database file.
    [[nodiscard]] static QString lockFile(const QString& databaseFile);
    // The local server's name for a database file: the same for every spelling of its path.
    [[nodiscard]] static QString serverName(const QString& databaseFile);

signals:
    // A later start on the same database asked this copy to come to the front.
    void activationRequested();

private:
    void askRunningCopyToFront() const;

    QString m_serverName;
    QLockFile m_lock;
    std::future<bool> m_locking; // ends before the lock it takes is destroyed
    QLocalServer m_server;
};
