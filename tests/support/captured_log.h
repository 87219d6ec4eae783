/*
 * Swaps Qt's message handler for one that appends each message's text to a list, and puts the
 * handler it replaced back when destroyed.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the program's log lines while it lives, instead of printing them.
class CapturedLog {
public:
    CapturedLog() { m_previous = qInstallMessageHandler(&CapturedLog::record); }
    ~CapturedLog()
    {
        qInstallMessageHandler(m_previous);
        // The list is a function-local static shared by every instance, so destroying any one
        // empties it for all.
        lines().clear();
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    [[nodiscard]] static QStringList& lines()
    {
        static QStringList recorded;
        return recorded;
    }
    [[nodiscard]] bool contains(const QString& part) const
    {
        for (const QString& line : lines()) {
            if (line.contains(part))
                return true;
        }
        return false;
    }

private:
    // Type and context are dropped, and nothing reaches the previous handler.
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) { lines() << message; }

    QtMessageHandler m_previous = nullptr;
};
