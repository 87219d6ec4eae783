#pragma once

#include <exception>
#include <optional>

#include <QFileDevice>
#include <QString>

// What went wrong on a disk, by what the user can do about it.
enum class DiskFaultKind { Full, ReadOnly, NoPermission, InputOutput, InTheWay };

// A disk fault at a place, told to the user in Arabic by its kind; the engine's or the library's
// own text never reaches it (it goes to the log). `saved` marks a fault reported after the change
// had reached the disk: the change stays, and the user is told so.
struct DiskFault {
    DiskFaultKind kind = DiskFaultKind::InputOutput;
    // The file or folder concerned, in any form; shown in the platform's own form. May be empty.
    QString path;
    bool saved = false;

    // The sentence a user reads.
    [[nodiscard]] QString userText() const;

    bool operator==(const DiskFault&) const = default;
};

// The fault an error number of the system names (errno; on Windows GetLastError's codes), none
// for a number that is no disk fault.
[[nodiscard]] std::optional<DiskFaultKind> diskFaultKindOfSystemError(int systemError);
// The fault an SQLite extended result code names; the system error SQLite saw, when it names a
// fault, tells the kind first (SQLite reports a write onto a full disk as an I/O error at times).
[[nodiscard]] std::optional<DiskFaultKind> diskFaultKindOfSqlite(int extendedCode, int systemError = 0);
// The fault a failed file operation names, the system error saved right after it taking the lead.
[[nodiscard]] std::optional<DiskFaultKind> diskFaultKindOfFile(QFileDevice::FileError error, int systemError = 0);
// An error of a lower layer (the storage engine's) that can say which disk fault it is.
class DiskFaultSource {
public:
    virtual ~DiskFaultSource() = default;
    [[nodiscard]] virtual std::optional<DiskFault> diskFault() const = 0;
};

// The disk fault a caught error names: the program's own DiskFaultException or an error that is
// a DiskFaultSource; none for any other error.
[[nodiscard]] std::optional<DiskFault> diskFaultOf(const std::exception& error);
