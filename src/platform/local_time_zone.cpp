/*
 * Points TZ at the system's zone file on Linux, unless TZ is already set.
 */
#include "platform/local_time_zone.h"

#include <QtGlobal>

void keepLocalTimeZoneLoaded()
{
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
#endif
}
