#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>

#include <QString>
#include <QUtf8StringView>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

// The text of stored UTF-8 bytes, a leading U+FEFF kept.
[[nodiscard]] QString storedText(QUtf8StringView bytes);

// One prepared statement. Values are always bound, never spliced into the SQL text.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const QString& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds one value at a 1-based position: an invalid or null QVariant as NULL, integers and
    // booleans (1 or 0) as INTEGER, floating values as REAL, a QDateTime as whole seconds since
    // the epoch, a QByteArray as BLOB, anything else as TEXT.
    void bind(int position, const QVariant& value);
    void bindAll(const QVariantList& values);
    // Steps once; true while a row is available.
    [[nodiscard]] bool step();
    // Runs a statement that yields no row of interest to its end.
    void run();
    // Resets the statement and clears its bindings, ready for the next use.
    void reset();

    [[nodiscard]] int columnCount() const;
    [[nodiscard]] QString columnName(int index) const;
    [[nodiscard]] bool isNull(int index) const;
    [[nodiscard]] qint64 integer(int index) const;
    [[nodiscard]] double real(int index) const;
    [[nodiscard]] QString text(int index) const;
    // The stored text, none for NULL (one call into SQLite fewer than isNull and text).
    [[nodiscard]] std::optional<QString> optionalText(int index) const;
    // The stored text's own bytes, valid until the next step or reset; empty for NULL.
    [[nodiscard]] QUtf8StringView utf8(int index) const;
    // 1 integer, 2 float, 3 text, 4 blob, 5 null (SQLite's fundamental types).
    [[nodiscard]] int type(int index) const;
    // The stored value as a QVariant (qint64, double, QString, QByteArray, or an invalid QVariant for NULL).
    [[nodiscard]] QVariant value(int index) const;
    [[nodiscard]] const QString& sql() const { return m_sql; }
    [[nodiscard]] bool inUse() const { return m_inUse; }
    void setInUse(bool inUse) { m_inUse = inUse; }

private:
    [[noreturn]] void raise(int rc) const;

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
    bool m_inUse = false;
};

// The use of one prepared statement: a cached one (marked in use until the lease ends) or, when
// the cached one is in use already (a statement run again from inside its own row loop), a fresh
// one owned by the lease. The statement is reset when the lease ends, whatever happened.
class StatementLease {
public:
    StatementLease(SqliteStatement* cached, std::unique_ptr<SqliteStatement> owned);
    ~StatementLease();
    StatementLease(StatementLease&& other) noexcept;
    StatementLease& operator=(StatementLease&&) = delete;
    StatementLease(const StatementLease&) = delete;
    StatementLease& operator=(const StatementLease&) = delete;

    SqliteStatement* operator->() const { return m_statement; }
    SqliteStatement& operator*() const { return *m_statement; }

private:
    SqliteStatement* m_statement;
    std::unique_ptr<SqliteStatement> m_owned;
};

// One open SQLite connection with a cache of prepared statements.
class SqliteConnection {
public:
    // SharedMemory: the path names a database held in memory, shared by the process's connections
    // to that name and gone with the last of them.
    enum class Mode { ReadWriteCreate, ReadWrite, ReadOnly, SharedMemory };
    // How long a statement waits for a lock that another connection holds.
    static constexpr std::chrono::milliseconds defaultBusyWait{5000};

    // Opens the file (read-write, creating it when missing only in ReadWriteCreate), its commits
    // synced with their folder (synchronous EXTRA); throws SqliteError on failure.
    explicit SqliteConnection(const QString& filePath, Mode mode = Mode::ReadWriteCreate,
                              std::chrono::milliseconds busyWait = defaultBusyWait);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs one statement without bound values to its end.
    void execute(const QString& sql);
    // A prepared statement kept for the life of the connection (or a fresh one while the kept
    // one is in use).
    [[nodiscard]] StatementLease cached(const QString& sql);
    [[nodiscard]] std::unique_ptr<SqliteStatement> prepare(const QString& sql);
    [[nodiscard]] qint64 changes() const;
    [[nodiscard]] qint64 lastInsertRowId() const;
    [[nodiscard]] bool inAutocommit() const;
    // The change counter in the database file's header, as the disk holds it: every committed
    // write transaction changes it. None when the file cannot be read. Read it while a
    // transaction is open, so that no other writer's commit and no hot journal is in between.
    [[nodiscard]] std::optional<quint32> storedChangeCounter() const;
    [[nodiscard]] sqlite3* raw() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
    std::unordered_map<QString, std::unique_ptr<SqliteStatement>> m_cache;
};
