/*
 * Windows versions: GetLastError, and FlushFileBuffers on the handle behind the file's C runtime
 * descriptor.
 */
#include "platform/system_error.h"

#include <io.h>
#include <windows.h>

#include <QFileDevice>

int lastSystemError()
{
    return int(GetLastError());
}

bool syncToDisk(QFileDevice& file)
{
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != 0;
}
