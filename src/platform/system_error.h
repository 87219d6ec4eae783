#pragma once

class QFileDevice;

// The system's last error number (errno; on Windows GetLastError), read right after a failing call.
[[nodiscard]] int lastSystemError();

// Flushes an open file's bytes from the system's cache to the disk (fsync; FlushFileBuffers on
// Windows); false when the disk refuses, lastSystemError() then saying why.
[[nodiscard]] bool syncToDisk(QFileDevice& file);
