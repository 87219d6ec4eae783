#pragma once

#include <memory>

#include <QProcess>
#include <QString>

// Another process that claims a database's running-copy lock (tests/helpers/single_instance_holder):
// each line it says is read with a bounded wait for its output, never a sleep.
class SingleInstanceHolder {
public:
    explicit SingleInstanceHolder(const QString& databaseFile)
    {
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->start(QStringLiteral(SINGLE_INSTANCE_HOLDER), {databaseFile});
    }
    ~SingleInstanceHolder()
    {
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished();
        }
    }

    [[nodiscard]] qint64 processId() const { return m_process->processId(); }
    // Whether a line of its waits to be read; the caller runs the event loop meanwhile.
    [[nodiscard]] bool hasLine() const { return m_process->canReadLine(); }
    // The next line it says; empty when it says nothing within a few seconds.
    [[nodiscard]] QString nextLine()
    {
        while (!m_process->canReadLine()) {
            if (!m_process->waitForReadyRead(10000))
                return {};
        }
        return QString::fromLocal8Bit(m_process->readLine()).trimmed();
    }
    // Ends it as a crash would: no clean-up of its own runs.
    void kill()
    {
        m_process->kill();
        m_process->waitForFinished();
    }
    // Its exit code once it has ended by itself; -1 when it does not end within a few seconds. It
    // may have ended already while the caller ran the event loop.
    [[nodiscard]] int exitCode()
    {
        if (m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(10000))
            return -1;
        return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
    }

private:
    std::unique_ptr<QProcess> m_process = std::make_unique<QProcess>();
};
