#pragma once

#include <stdexcept>

#include <QString>

#include "core/disk_fault.h"

// The errors of the storage layer. They are not part of the program's AppException hierarchy on
// purpose: data sources catch them and map them to their own exceptions, and errorText() shows
// them by what(), which is their text form.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message);
    DatabaseError(const QString& kind, const QString& message);

    // The bare message, without the kind that heads the text form.
    [[nodiscard]] const QString& message() const { return m_message; }
    // The text form: the kind, ": " and the message.
    [[nodiscard]] QString toString() const { return QString::fromUtf8(what()); }

private:
    QString m_message;
};

// An error reported by the SQLite engine (a constraint, a locked or unreadable file, bad SQL), with
// the system error SQLite saw and the database file, from which a disk fault is told by its kind.
class SqliteError : public DatabaseError, public DiskFaultSource {
public:
    SqliteError(int extendedCode, const QString& engineMessage, const QString& sql, int systemError = 0,
                QString filePath = {});

    [[nodiscard]] int code() const { return m_extendedCode & 0xFF; }
    [[nodiscard]] int extendedCode() const { return m_extendedCode; }
    [[nodiscard]] const QString& sql() const { return m_sql; }
    [[nodiscard]] const QString& filePath() const { return m_filePath; }
    // Another program holds the file's lock for longer than the wait: no sign of a damaged file.
    [[nodiscard]] bool isInUse() const;
    [[nodiscard]] std::optional<DiskFault> diskFault() const override;

private:
    int m_extendedCode;
    QString m_sql;
    int m_systemError;
    QString m_filePath;
};

// A commit whose changes reached the disk but which the engine still reported as failed (the
// folder sync after the journal's deletion, which comes after the commit point): the change is
// stored, so it must be told as saved and read back, never retried.
class SavedWithDiskError : public DatabaseError, public DiskFaultSource {
public:
    explicit SavedWithDiskError(const SqliteError& commitError);

    [[nodiscard]] std::optional<DiskFault> diskFault() const override { return m_fault; }

private:
    DiskFault m_fault;
};

// A value set refused by its table's check before any statement was sent.
class InvalidDataError : public DatabaseError {
public:
    explicit InvalidDataError(const QString& message) : DatabaseError(QStringLiteral("InvalidDataError"), message) {}
};

// A single-row read that found more than one row.
class TooManyElementsError : public DatabaseError {
public:
    TooManyElementsError() : DatabaseError(QStringLiteral("Bad state"), QStringLiteral("Too many elements")) {}
};

// A statement on a database object after close().
class DatabaseClosedError : public DatabaseError {
public:
    DatabaseClosedError()
        : DatabaseError(QStringLiteral("DatabaseClosedError"),
                        QStringLiteral("The database has been closed and accepts no statement"))
    {
    }
};

// The database file could not be opened or brought to the program's schema (a damaged or foreign
// file, a directory in its place, a newer schema version); the file is left as it was.
class DatabaseOpenError : public DatabaseError {
public:
    explicit DatabaseOpenError(const QString& message) : DatabaseError(QStringLiteral("DatabaseOpenError"), message) {}

protected:
    DatabaseOpenError(const QString& kind, const QString& message) : DatabaseError(kind, message) {}
};

// The database's file or folder cannot be reached for a disk fault (a folder in the file's place,
// a folder that cannot be made, a read-only or full disk); the message is the fault's sentence.
class DatabaseDiskError : public DatabaseOpenError, public DiskFaultSource {
public:
    explicit DatabaseDiskError(DiskFault fault);

    [[nodiscard]] std::optional<DiskFault> diskFault() const override { return m_fault; }

private:
    DiskFault m_fault;
};

// The disk that holds the database file (or SQLite's temporary files) has no room left for the
// opening's writes; the file is left as it was.
class DiskFullError : public DatabaseOpenError {
public:
    explicit DiskFullError(const QString& filePath);
};

// The database file is locked by another program for longer than the wait.
class DatabaseInUseError : public DatabaseOpenError {
public:
    explicit DatabaseInUseError(const QString& filePath);
};

// A statement or commit of a transaction that SQLite has already rolled back by itself, or one of
// whose savepoints could not be undone; nothing of the transaction is kept.
class TransactionEndedError : public DatabaseError {
public:
    TransactionEndedError();
};

// A stored value that cannot be read as its column's kind (a null in a required column, a
// date-time out of range).
class RowReadError : public DatabaseError {
public:
    explicit RowReadError(const QString& message) : DatabaseError(QStringLiteral("RowReadError"), message) {}
};
