#pragma once

#include <ctime>

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <QtGlobal>

// Runs the code of its scope under another local time zone ("Africa/Cairo") and puts the
// previous one back after it, so no other test sees the change. POSIX takes the zone from TZ;
// Windows takes it from the system's settings and its C library knows no zone names, so there the
// zone stays the machine's: a test that depends on the zone skips unless isApplied().
class ScopedTimeZone {
public:
    static constexpr const char* notApplied = "this system cannot move one process to another time zone";

    explicit ScopedTimeZone(const char* zone)
        : m_zone(zone), m_wasSet(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_wasSet)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    // Whether local time now follows the zone, in winter and in summer.
    [[nodiscard]] bool isApplied() const
    {
        const QTimeZone wanted(m_zone);
        if (!wanted.isValid())
            return false;
        for (const int month : {1, 7}) {
            const QDateTime moment(QDate(2027, month, 15), QTime(12, 0), Qt::UTC);
            if (moment.toLocalTime().offsetFromUtc() != wanted.offsetFromUtc(moment))
                return false;
        }
        return true;
    }

private:
    QByteArray m_zone;
    bool m_wasSet;
    QByteArray m_previous;
};
