/*
 * Reads errno and fsyncs a Qt file's descriptor, on POSIX systems.
 */
#include "platform/system_error.h"

#include <cerrno>

#include <unistd.h>

#include <QFileDevice>

int lastSystemError()
{
    return errno;
}

bool syncToDisk(QFileDevice& file)
{
    return ::fsync(file.handle()) == 0;
}
