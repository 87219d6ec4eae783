#pragma once

#include <array>

#include <QSet>
#include <QString>

#include "database/database_session.h"

class TableAccess;

// Brings a freshly opened file to the program's schema, or refuses it. Refused with
// DatabaseOpenError and left unchanged: a file that is not an SQLite database, a foreign
// database, a schema version above the latest; refused with DatabaseInUseError: a file that
// another program keeps locked. Otherwise PRAGMA foreign_keys = ON and, in one transaction, every
// version step above the file's version, the indexes (IF NOT EXISTS) and the new user_version.
class SchemaUpgrade {
public:
    // What brings a file of the version before to `version`.
    struct Step {
        int version;
        void (SchemaUpgrade::*apply)(SqliteConnection&) const;
    };

    // The version steps in order; a file of version v runs every step above v.
    static constexpr std::array<Step, 2> steps()
    {
        return {{{1, &SchemaUpgrade::createTables}, {2, &SchemaUpgrade::addExtraSeatsWhereMissing}}};
    }
    static constexpr int latestVersion() { return steps().back().version; }

    SchemaUpgrade(const TableAccess& tables, const StatementObserver& observer);

    void run(SqliteConnection& connection, const QString& path) const;

private:
    void createTables(SqliteConnection& connection) const;
    void addExtraSeatsWhereMissing(SqliteConnection& connection) const;
    void createIndexes(SqliteConnection& connection) const;
    void refuseForeignFile(const QString& path, qint64 version, const QSet<QString>& existing) const;
    void rollBack(SqliteConnection& connection) const;
    void execute(SqliteConnection& connection, const QString& sql) const;
    [[nodiscard]] qint64 scalar(SqliteConnection& connection, const QString& sql) const;

    const TableAccess& m_tables;
    const StatementObserver& m_observer;
};
