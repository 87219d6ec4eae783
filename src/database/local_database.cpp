#include "database/local_database.h"

#include <mutex>

#include <sqlite3.h>

#include <QStringList>

#include "database/colleges_halls_dao.h"
#include "database/courses_dao.h"
#include "database/exam_types_dao.h"
#include "database/exams_dao.h"
#include "database/profiles_dao.h"

using namespace Qt::StringLiterals;

namespace {

// The indexes made at every opening after the upgrade; the table statements stay as they are.
const char* const indexStatements[] = {
    "CREATE INDEX IF NOT EXISTS \"idx_seat_allocations_exam_id\" ON \"seat_allocations\" (\"exam_id\");",
    "CREATE INDEX IF NOT EXISTS \"idx_seat_allocations_hall_id\" ON \"seat_allocations\" (\"hall_id\");",
    "CREATE INDEX IF NOT EXISTS \"idx_exams_exam_date\" ON \"exams\" (\"exam_date\");",
    "CREATE INDEX IF NOT EXISTS \"idx_hall_sections_hall_id\" ON \"hall_sections\" (\"hall_id\");",
    "CREATE INDEX IF NOT EXISTS \"idx_courses_college_id\" ON \"courses\" (\"college_id\");",
    "CREATE INDEX IF NOT EXISTS \"idx_profiles_college_id\" ON \"profiles\" (\"college_id\");",
    "CREATE INDEX IF NOT EXISTS \"idx_exams_college_id\" ON \"exams\" (\"college_id\");",
    // The foreign-key checks of a profile or exam-type delete look exams up by these.
    "CREATE INDEX IF NOT EXISTS \"idx_exams_created_by\" ON \"exams\" (\"created_by\");",
    "CREATE INDEX IF NOT EXISTS \"idx_exams_exam_type_id\" ON \"exams\" (\"exam_type_id\");",
};

QString columnList(const TableDescriptor& table)
{
    return table.selectColumnList();
}

QString orderSql(const std::vector<OrderingTerm>& order)
{
    QString text;
    for (const OrderingTerm& term : order) {
        text += text.isEmpty() ? QStringLiteral(" ORDER BY ") : QStringLiteral(", ");
        text += term.sql();
    }
    return text;
}

} // namespace

QString detail::selectSql(const TableDescriptor& table, const Filter& filter, const std::vector<OrderingTerm>& order,
                          std::optional<qint64> limit, std::optional<qint64> offset, QVariantList& arguments)
{
    QString sql = QStringLiteral("SELECT ") + columnList(table) + QStringLiteral(" FROM ") + table.quotedName();
    if (!filter.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + filter.sql();
        filter.appendArguments(arguments);
    }
    sql += orderSql(order);
    if (limit) {
        sql += QStringLiteral(" LIMIT ?");
        arguments << *limit;
        if (offset) {
            sql += QStringLiteral(" OFFSET ?");
            arguments << *offset;
        }
    }
    return sql;
}

std::vector<TypedResult> JoinedSelect::get() const
{
    std::vector<const TableDescriptor*> tables{&m_table};
    QString sql = QStringLiteral("SELECT ") + columnList(m_table);
    for (const JoinClause& join : m_joins) {
        sql += QStringLiteral(", ") + columnList(*join.table);
        tables.push_back(join.table);
    }
    sql += QStringLiteral(" FROM ") + m_table.quotedName();
    for (const JoinClause& join : m_joins) {
        sql += QStringLiteral(" LEFT OUTER JOIN ") + join.table->quotedName() + QStringLiteral(" ON ") +
               join.tableColumn->qualifiedName() + QStringLiteral(" = ") + join.otherColumn->qualifiedName();
    }
    QVariantList arguments;
    if (!m_filter.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + m_filter.sql();
        m_filter.appendArguments(arguments);
    }
    sql += orderSql(m_order);

    QStringList keys;
    for (const TableDescriptor* table : tables) {
        for (const ColumnDescriptor& column : table->columns())
            keys << table->tableName() + QLatin1Char('.') + column.name;
    }
    std::vector<TypedResult> results;
    m_database.forEachRow(sql, arguments, [&](const SqliteStatement& statement) {
        QVariantMap data;
        for (int i = 0; i < keys.size(); ++i)
            data.insert(keys[i], statement.value(i));
        results.emplace_back(std::move(data));
    });
    return results;
}

namespace {

// Every row read turns stored seconds into local date-times. Without TZ, glibc re-reads
// /etc/localtime at each conversion (microseconds each); naming that same file in TZ keeps the
// time zone exactly as it is and lets the C library keep it loaded.
void keepLocalTimeZoneLoaded()
{
#ifdef Q_OS_LINUX
    static std::once_flag once;
    std::call_once(once, [] {
        if (!qEnvironmentVariableIsSet("TZ"))
            qputenv("TZ", ":/etc/localtime");
    });
#endif
}

} // namespace

LocalDatabase::LocalDatabase(std::unique_ptr<DatabaseConnection> connection)
    : m_connection(std::move(connection)), m_hub(std::make_shared<TableChangeHub>())
{
    keepLocalTimeZoneLoaded();
}

LocalDatabase::~LocalDatabase() = default;

namespace {

// Tables and data-access objects are made on first use and kept for the database's life.
template <class T, class Owner> T& lazily(std::unique_ptr<T>& member, Owner&& owner)
{
    if (!member)
        member = std::make_unique<T>(std::forward<Owner>(owner));
    return *member;
}

} // namespace

const LocalCollegesTable& LocalDatabase::colleges() const
{
    return lazily(m_colleges, this);
}
const LocalCoursesTable& LocalDatabase::courses() const
{
    return lazily(m_courses, this);
}
const LocalExamTypesTable& LocalDatabase::examTypes() const
{
    return lazily(m_examTypes, this);
}
const LocalProfilesTable& LocalDatabase::profiles() const
{
    return lazily(m_profiles, this);
}
const LocalExamsTable& LocalDatabase::exams() const
{
    return lazily(m_exams, this);
}
const LocalHallsTable& LocalDatabase::halls() const
{
    return lazily(m_halls, this);
}
const LocalHallSectionsTable& LocalDatabase::hallSections() const
{
    return lazily(m_hallSections, this);
}
const LocalSeatAllocationsTable& LocalDatabase::seatAllocations() const
{
    return lazily(m_seatAllocations, this);
}

ProfilesDao& LocalDatabase::profilesDao()
{
    return lazily(m_profilesDao, *this);
}
ExamsDao& LocalDatabase::examsDao()
{
    return lazily(m_examsDao, *this);
}
CollegesHallsDao& LocalDatabase::collegesHallsDao()
{
    return lazily(m_collegesHallsDao, *this);
}
CoursesDao& LocalDatabase::coursesDao()
{
    return lazily(m_coursesDao, *this);
}
ExamTypesDao& LocalDatabase::examTypesDao()
{
    return lazily(m_examTypesDao, *this);
}

std::vector<const TableDescriptor*> LocalDatabase::allTables() const
{
    return {&colleges(), &courses(), &examTypes(),    &profiles(),
            &exams(),    &halls(),   &hallSections(), &seatAllocations()};
}

void LocalDatabase::setChangeHub(std::shared_ptr<TableChangeHub> hub)
{
    m_hub = hub ? std::move(hub) : std::make_shared<TableChangeHub>();
}

void LocalDatabase::close()
{
    m_closed = true;
    m_transactionTables.clear();
    m_transactionEnded = false;
    m_sqlite.reset();
}

SqliteConnection& LocalDatabase::connection()
{
    ensureOpen();
    return *m_sqlite;
}

StatementLease LocalDatabase::prepared(const QString& sql)
{
    SqliteConnection& connection = this->connection();
    refuseInsideEndedTransaction(connection);
    return lease(connection, sql);
}

StatementLease LocalDatabase::lease(SqliteConnection& connection, const QString& sql)
{
    if (m_observer)
        m_observer(sql);
    return connection.cached(sql);
}

// SQLite rolls the whole transaction back by itself on a full disk or an I/O error and goes on
// in autocommit mode; a body that went on writing would have each write kept on its own.
void LocalDatabase::refuseInsideEndedTransaction(const SqliteConnection& connection)
{
    if (m_transactionTables.empty())
        return;
    if (connection.inAutocommit())
        m_transactionEnded = true;
    if (m_transactionEnded)
        throw TransactionEndedError();
}

void LocalDatabase::runControl(const QString& sql)
{
    lease(*m_sqlite, sql)->run();
}

void LocalDatabase::ensureOpen()
{
    if (m_closed)
        throw DatabaseClosedError();
    if (m_sqlite)
        return;
    std::unique_ptr<SqliteConnection> sqlite = m_connection->open();
    runOpening(*sqlite);
    m_sqlite = std::move(sqlite);
}

void LocalDatabase::execute(SqliteConnection& connection, const QString& sql)
{
    if (m_observer)
        m_observer(sql);
    connection.execute(sql);
}

void LocalDatabase::executeCached(const QString& sql)
{
    StatementLease statement = prepared(sql);
    statement->run();
}

namespace {

// Another program holding the file's lock for longer than the wait is no sign of a damaged file.
bool isInUse(const SqliteError& error)
{
    return error.code() == SQLITE_BUSY || error.code() == SQLITE_LOCKED;
}

[[noreturn]] void raiseOpeningError(const QString& path, const SqliteError& error, const QString& problem)
{
    if (isInUse(error))
        throw DatabaseInUseError(path);
    throw DatabaseOpenError(problem.arg(path, error.message()));
}

} // namespace

// One transaction brings the file to the schema (tables, added column, indexes, version), so a
// first start commits once and a failed upgrade leaves the file as it was.
void LocalDatabase::runOpening(SqliteConnection& connection)
{
    const QString path = m_connection->filePath();
    auto scalar = [&](const QString& sql) {
        if (m_observer)
            m_observer(sql);
        SqliteStatement statement(connection.raw(), sql);
        return statement.step() ? statement.integer(0) : 0;
    };
    qint64 version = 0;
    QSet<QString> existing;
    try {
        // Inside a transaction the pragma would do nothing.
        execute(connection, u"PRAGMA foreign_keys = ON"_s);
        execute(connection, u"BEGIN IMMEDIATE"_s);
        version = scalar(u"PRAGMA user_version;"_s);
        SqliteStatement tables(connection.raw(), u"SELECT name FROM sqlite_master WHERE type = 'table'"_s);
        while (tables.step())
            existing.insert(tables.text(0));
    } catch (const SqliteError& error) {
        rollBackOpening(connection);
        raiseOpeningError(path, error, u"The file %1 is not a database of this program or is damaged: %2"_s);
    }
    try {
        refuseForeignFile(path, version, existing);
        if (version == 0) {
            for (const TableDescriptor* table : allTables())
                execute(connection, createTableStatement(*table));
        }
        if (version < 2)
            addExtraSeatsWhereMissing(connection);
        for (const char* index : indexStatements)
            execute(connection, QString::fromLatin1(index));
        if (version != schemaVersion)
            execute(connection, u"PRAGMA user_version = 2;"_s);
        execute(connection, u"COMMIT TRANSACTION"_s);
    } catch (const SqliteError& error) {
        rollBackOpening(connection);
        raiseOpeningError(path, error, u"The database file %1 could not be brought to schema version 2: %2"_s);
    } catch (...) {
        rollBackOpening(connection);
        throw;
    }
}

void LocalDatabase::refuseForeignFile(const QString& path, qint64 version, const QSet<QString>& existing) const
{
    if (version > schemaVersion) {
        throw DatabaseOpenError(u"The database file %1 has schema version %2, newer than version %3 of "
                                u"this program; it was left unchanged"_s.arg(path)
                                    .arg(version)
                                    .arg(schemaVersion));
    }
    if (version < 0)
        throw DatabaseOpenError(u"The database file %1 has the invalid schema version %2"_s.arg(path).arg(version));

    QSet<QString> userTables;
    for (const QString& name : existing) {
        if (!name.startsWith("sqlite_"_L1))
            userTables.insert(name);
    }
    // A file without version that holds tables, none of them ours, belongs to another program.
    if (version == 0 && !userTables.isEmpty() && !userTables.intersects(allTableNames()))
        throw DatabaseOpenError(u"The file %1 is a database of another program; it was left unchanged"_s.arg(path));
}

void LocalDatabase::addExtraSeatsWhereMissing(SqliteConnection& connection)
{
    const QString info = u"PRAGMA table_info(\"exams\");"_s;
    if (m_observer)
        m_observer(info);
    SqliteStatement statement(connection.raw(), info);
    const int nameColumn = [&] {
        for (int i = 0; i < statement.columnCount(); ++i) {
            if (statement.columnName(i) == "name"_L1)
                return i;
        }
        return 1;
    }();
    bool hasExtraSeats = false;
    while (statement.step())
        hasExtraSeats = hasExtraSeats || statement.text(nameColumn) == "extra_seats"_L1;
    if (!hasExtraSeats)
        execute(connection, u"ALTER TABLE "_s + exams().quotedName() + u" ADD COLUMN "_s +
                                columnDefinition(exams().extraSeats()) + u";"_s);
}

void LocalDatabase::rollBackOpening(SqliteConnection& connection)
{
    if (connection.inAutocommit())
        return;
    try {
        execute(connection, u"ROLLBACK TRANSACTION"_s);
    } catch (const SqliteError&) {
        // The opening's own error is the one to report.
    }
}

void LocalDatabase::noteWrite(const QString& table)
{
    if (m_transactionTables.empty())
        announce({table});
    else
        m_transactionTables.back().insert(table);
}

void LocalDatabase::announce(const QSet<QString>& tables)
{
    if (m_hub)
        m_hub->announce(tables);
}

void LocalDatabase::forEachRow(const QString& sql, const QVariantList& arguments,
                               const std::function<void(const SqliteStatement&)>& onRow)
{
    StatementLease statement = prepared(sql);
    statement->bindAll(arguments);
    while (statement->step())
        onRow(*statement);
}

std::vector<QueryRow> LocalDatabase::customSelect(const QString& sql, const QVariantList& arguments)
{
    StatementLease statement = prepared(sql);
    statement->bindAll(arguments);
    std::vector<QueryRow> rows;
    std::shared_ptr<QStringList> names;
    while (statement->step()) {
        const int count = statement->columnCount();
        if (!names) {
            auto list = std::make_shared<QStringList>();
            for (int i = 0; i < count; ++i)
                list->append(statement->columnName(i));
            names = std::move(list);
        }
        QVariantList values;
        values.reserve(count);
        for (int i = 0; i < count; ++i)
            values.append(statement->value(i));
        rows.emplace_back(names, std::move(values));
    }
    return rows;
}

void LocalDatabase::customStatement(const QString& sql, const QVariantList& arguments)
{
    StatementLease statement = prepared(sql);
    statement->bindAll(arguments);
    statement->run();
}

qint64 LocalDatabase::customUpdate(const QString& sql, const QVariantList& arguments,
                                   const QSet<QString>& updatedTables)
{
    customStatement(sql, arguments);
    const qint64 count = m_sqlite->changes();
    if (count > 0) {
        for (const QString& table : updatedTables)
            noteWrite(table);
    }
    return count;
}

qint64 LocalDatabase::insertColumns(const TableDescriptor& table, const ColumnSet& columns)
{
    const QString key = QStringLiteral("I:%1:%2").arg(table.tableName()).arg(columns.mask());
    QString& sql = m_sqlCache[key];
    if (sql.isEmpty()) {
        if (columns.isEmpty()) {
            sql = QStringLiteral("INSERT INTO ") + table.quotedName() + QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList names;
            QStringList marks;
            for (const ColumnSet::Entry& entry : columns.entries()) {
                names << quoteIdentifier(table.column(entry.column).name);
                marks << QStringLiteral("?");
            }
            sql = QStringLiteral("INSERT INTO ") + table.quotedName() + QStringLiteral(" (") +
                  names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                  QLatin1Char(')');
        }
    }
    const QString text = sql;
    StatementLease statement = prepared(text);
    int position = 1;
    for (const ColumnSet::Entry& entry : columns.entries())
        statement->bind(position++, entry.value);
    statement->run();
    const qint64 rowId = m_sqlite->lastInsertRowId();
    noteWrite(table.tableName());
    return rowId;
}

bool LocalDatabase::replaceColumns(const TableDescriptor& table, const ColumnSet& columns)
{
    QVariant id;
    QStringList assignments;
    QVariantList values;
    for (const ColumnSet::Entry& entry : columns.entries()) {
        const ColumnDescriptor& column = table.column(entry.column);
        if (column.name == QLatin1String("id")) {
            id = entry.value;
            continue;
        }
        assignments << quoteIdentifier(column.name) + QStringLiteral(" = ?");
        values << entry.value;
    }
    const QString sql = QStringLiteral("UPDATE ") + table.quotedName() + QStringLiteral(" SET ") +
                        assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                        quoteIdentifier(QStringLiteral("id")) + QStringLiteral(" = ?");
    values << id;
    StatementLease statement = prepared(sql);
    statement->bindAll(values);
    statement->run();
    const bool changed = m_sqlite->changes() > 0;
    if (changed)
        noteWrite(table.tableName());
    return changed;
}

qint64 LocalDatabase::updateColumns(const TableDescriptor& table, const ColumnSet& columns, const Filter& where)
{
    if (columns.isEmpty())
        return 0;
    QStringList assignments;
    QVariantList values;
    for (const ColumnSet::Entry& entry : columns.entries()) {
        assignments << quoteIdentifier(table.column(entry.column).name) + QStringLiteral(" = ?");
        values << entry.value;
    }
    QString sql = QStringLiteral("UPDATE ") + table.quotedName() + QStringLiteral(" SET ") +
                  assignments.join(QStringLiteral(", "));
    if (!where.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + where.sql();
        where.appendArguments(values);
    }
    StatementLease statement = prepared(sql);
    statement->bindAll(values);
    statement->run();
    const qint64 count = m_sqlite->changes();
    if (count > 0)
        noteWrite(table.tableName());
    return count;
}

qint64 LocalDatabase::deleteWhere(const TableDescriptor& table, const Filter& where)
{
    QString sql = QStringLiteral("DELETE FROM ") + table.quotedName();
    QVariantList values;
    if (!where.isEmpty()) {
        sql += QStringLiteral(" WHERE ") + where.sql();
        where.appendArguments(values);
    }
    StatementLease statement = prepared(sql);
    statement->bindAll(values);
    statement->run();
    const qint64 count = m_sqlite->changes();
    if (count > 0)
        noteWrite(table.tableName());
    return count;
}

LocalDatabase::TransactionScope::TransactionScope(LocalDatabase& database) : m_database(database)
{
    const size_t depth = database.m_transactionTables.size();
    database.executeCached(depth == 0 ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT s%1").arg(depth));
    database.m_transactionTables.emplace_back();
}

void LocalDatabase::TransactionScope::commit()
{
    LocalDatabase& db = m_database;
    const size_t depth = db.m_transactionTables.size() - 1;
    if (depth == 0) {
        db.executeCached(QStringLiteral("COMMIT TRANSACTION"));
        m_done = true;
        const QSet<QString> written = std::move(db.m_transactionTables.back());
        db.m_transactionTables.pop_back();
        db.announce(written);
    } else {
        db.executeCached(QStringLiteral("RELEASE s%1").arg(depth));
        m_done = true;
        QSet<QString> written = std::move(db.m_transactionTables.back());
        db.m_transactionTables.pop_back();
        db.m_transactionTables.back().unite(written);
    }
}

LocalDatabase::TransactionScope::~TransactionScope()
{
    if (m_done)
        return;
    LocalDatabase& db = m_database;
    if (db.m_transactionTables.empty() || db.m_closed || !db.m_sqlite)
        return;
    const size_t depth = db.m_transactionTables.size() - 1;
    db.m_transactionTables.pop_back();
    // The body's own error is the one the caller must see, so failures here are not thrown.
    if (depth == 0) {
        db.m_transactionEnded = false;
        try {
            db.runControl(u"ROLLBACK TRANSACTION"_s);
        } catch (const SqliteError&) {
            // The engine has rolled it back already.
        }
        return;
    }
    if (db.m_transactionEnded)
        return;
    try {
        db.runControl(u"ROLLBACK TO s%1"_s.arg(depth));
        db.runControl(u"RELEASE s%1"_s.arg(depth));
    } catch (const SqliteError&) {
        // What the savepoint held cannot be taken back alone: the whole transaction fails.
        db.m_transactionEnded = true;
    }
}
