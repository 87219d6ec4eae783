#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

class SqliteConnection;

// How a file's schema differs from the program's, named by the first object found that differs.
struct SchemaDifference {
    enum class Kind {
        Trigger,
        View,
        VirtualTable,
        ForeignTable,
        MissingTable,
        OtherColumns,     // names, types, null clauses, defaults or the primary key
        OtherConstraints, // CHECKs, references, UNIQUE or anything else of the table's statement
        ForeignIndex,
    };
    Kind kind;
    QString objectName;

    bool operator==(const SchemaDifference&) const = default;
};

// The schema this program gives a database file at one of its versions, built by the program's
// own schema code in an in-memory database and kept for the process. The exams table is taken in both of
// its real forms: a version-1 file may or may not have extra_seats yet, and a version-2 file made
// from a version-1 one has the column the upgrade added at the end of its columns. The file may lack
// some of the program's indexes (each opening makes them); it may hold nothing else.
class ProgramSchema {
public:
    // Version 1 or 2; none for any other.
    [[nodiscard]] static const ProgramSchema* atVersion(qint64 version);

    // None when the file's schema is this one.
    [[nodiscard]] std::optional<SchemaDifference> differenceFrom(SqliteConnection& file) const;

private:
    struct TableForm {
        QString statement;
        QStringList columns;
        bool operator==(const TableForm&) const = default;
    };
    struct Snapshot {
        std::map<QString, TableForm> tables;
        std::map<QString, QString> indexes;              // name -> statement (empty for SQLite's own)
        std::vector<std::pair<QString, QString>> others; // type and name: triggers and views
    };

    static Snapshot read(SqliteConnection& connection);
    void take(const Snapshot& snapshot);
    [[nodiscard]] std::optional<SchemaDifference> tableDifference(const QString& name, const TableForm& form) const;

    std::map<QString, std::vector<TableForm>> m_tables;
    std::map<QString, QString> m_indexes;
};
