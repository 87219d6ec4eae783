#pragma once

#include <ctime>

#include <QByteArray>
#include <QtGlobal>

// Runs the code of its scope under another local time zone ("Africa/Cairo") and puts the
// previous one back after it, so no other test sees the change.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : m_wasSet(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ"))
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

private:
    bool m_wasSet;
    QByteArray m_previous;
};
