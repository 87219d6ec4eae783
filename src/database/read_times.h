#pragma once

#include <QDateTime>
#include <QHash>

// Local date-times of one read by their stored seconds: turning seconds into local time is costly,
// and many rows of one read share a moment (an exam's day, the creation of one booking's rows).
class ReadTimes {
public:
    [[nodiscard]] QDateTime at(qint64 seconds)
    {
        auto found = m_times.constFind(seconds);
        if (found == m_times.constEnd())
            found = m_times.insert(seconds, QDateTime::fromSecsSinceEpoch(seconds));
        return found.value();
    }

private:
    QHash<qint64, QDateTime> m_times;
};
