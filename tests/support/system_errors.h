#pragma once

#include <cerrno>

#include <QtGlobal>

// The system's own numbers for the disk faults tests make, as the program reads them there:
// errno here, GetLastError's codes on Windows.
namespace systemError {
#ifdef Q_OS_WIN
inline constexpr int noSpace = 112;       // ERROR_DISK_FULL
inline constexpr int readOnly = 19;       // ERROR_WRITE_PROTECT
inline constexpr int noPermission = 5;    // ERROR_ACCESS_DENIED
inline constexpr int inputOutput = 1117;  // ERROR_IO_DEVICE
inline constexpr int isADirectory = 183;  // ERROR_ALREADY_EXISTS
inline constexpr int notADirectory = 267; // ERROR_DIRECTORY
#else
inline constexpr int noSpace = ENOSPC;
inline constexpr int readOnly = EROFS;
inline constexpr int noPermission = EACCES;
inline constexpr int inputOutput = EIO;
inline constexpr int isADirectory = EISDIR;
inline constexpr int notADirectory = ENOTDIR;
#endif
} // namespace systemError
