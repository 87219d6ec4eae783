#include "database/schema_upgrade.h"

#include <sqlite3.h>

#include <QDebug>

#include "core/bidi_text.h"
#include "database/table_access.h"

using namespace Qt::StringLiterals;

namespace {

// The indexes made at every opening after the version steps; the table statements stay as they are.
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

// Checks in order: an error `isInUse` reports becomes `DatabaseInUseError`, and `SQLITE_FULL`
// becomes `DiskFullError`. Only the remaining cases are logged; those carrying a disk fault become
// `DatabaseDiskError`, the rest `DatabaseOpenError` with the path set into `problem`'s `%1`
// through `isolatedPath`.
[[noreturn]] void raiseOpeningError(const QString& path, const SqliteError& error, const QString& problem)
{
    if (error.isInUse())
        throw DatabaseInUseError(path);
    if (error.code() == SQLITE_FULL)
        throw DiskFullError(path);
    qWarning().noquote() << u"[SchemaUpgrade] opening %1 failed: %2"_s.arg(path, error.toString());
    if (const std::optional<DiskFault> fault = error.diskFault())
        throw DatabaseDiskError(*fault);
    throw DatabaseOpenError(problem.arg(isolatedPath(path)));
}

} // namespace

// Keeps references only, so the `TableAccess` and the observer must outlive this object.
SchemaUpgrade::SchemaUpgrade(const TableAccess& tables, const StatementObserver& observer)
    : m_tables(tables), m_observer(observer)
{
}

// One transaction brings the file to the schema (version steps, indexes, version), so a first
// start commits once and a failed upgrade leaves the file as it was.
void SchemaUpgrade::run(SqliteConnection& connection, const QString& path) const
{
    qint64 version = 0;
    QSet<QString> existing;
    try {
        // Inside a transaction the pragmas would do nothing. A file another tool left in WAL mode
        // comes back to the rollback journal, so the file is all there is of the database.
        execute(connection, u"PRAGMA journal_mode = DELETE"_s);
        execute(connection, u"PRAGMA foreign_keys = ON"_s);
        // `IMMEDIATE` takes the write lock at once, so no other writer can change the version read
        // below before the steps run.
        execute(connection, u"BEGIN IMMEDIATE"_s);
        version = scalar(connection, u"PRAGMA user_version;"_s);
        // Every table name, `sqlite_` ones included; `refuseForeignFile` sets those aside.
        SqliteStatement tables(connection.raw(), u"SELECT name FROM sqlite_master WHERE type = 'table'"_s);
        while (tables.step())
            existing.insert(tables.text(0));
    } catch (const SqliteError& error) {
        rollBack(connection);
        raiseOpeningError(path, error, u"الملف %1 ليس قاعدة بيانات لهذا البرنامج أو أنه تالف، وقد تُرك كما هو."_s);
    }
    try {
        // Runs inside the transaction; its `DatabaseOpenError` falls to the catch-all below, which
        // rolls back and rethrows it unchanged.
        refuseForeignFile(path, version, existing);
        // Steps are in ascending version order. A new file at 0 runs both; a file at 1 runs only
        // `addExtraSeatsWhereMissing`; a file at 2 runs none.
        for (const Step& step : steps()) {
            if (version < step.version)
                (this->*step.apply)(connection);
        }
        // Runs at every opening; `IF NOT EXISTS` makes an index already present a no-op.
        createIndexes(connection);
        // Skipped when already current, so an up-to-date file gets no version write.
        if (version != latestVersion())
            execute(connection, u"PRAGMA user_version = %1;"_s.arg(latestVersion()));
        execute(connection, u"COMMIT TRANSACTION"_s);
    } catch (const SqliteError& error) {
        rollBack(connection);
        raiseOpeningError(path, error, u"تعذر تحديث قاعدة البيانات %1 إلى إصدار هذا البرنامج، وقد تُركت كما هي."_s);
    } catch (...) {
        rollBack(connection);
        throw;
    }
}

void SchemaUpgrade::createTables(SqliteConnection& connection) const
{
    for (const TableDescriptor* table : m_tables.allTables())
        execute(connection, createTableStatement(*table));
}

// The second version step. The column check keeps `ALTER TABLE ... ADD COLUMN` from failing on an
// exams table that already has `extra_seats`.
void SchemaUpgrade::addExtraSeatsWhereMissing(SqliteConnection& connection) const
{
    const QString info = u"PRAGMA table_info(\"exams\");"_s;
    if (m_observer)
        m_observer(info);
    SqliteStatement statement(connection.raw(), info);
    // Finds the `name` column of `table_info`'s result by its name, falling back to index 1.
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
    const LocalExamsTable& exams = m_tables.exams();
    if (!hasExtraSeats)
        execute(connection, u"ALTER TABLE "_s + exams.quotedName() + u" ADD COLUMN "_s +
                                columnDefinition(exams.extraSeats()) + u";"_s);
}

void SchemaUpgrade::createIndexes(SqliteConnection& connection) const
{
    for (const char* index : indexStatements)
        execute(connection, QString::fromLatin1(index));
}

// Example: version 0 with only a `notes` table is refused. Version 0 with only `sqlite_sequence`,
// or with one of `allTableNames` among others, passes. So does an empty file.
void SchemaUpgrade::refuseForeignFile(const QString& path, qint64 version, const QSet<QString>& existing) const
{
    if (version > latestVersion()) {
        throw DatabaseOpenError(u"قاعدة البيانات %1 من إصدار أحدث من هذا البرنامج (%2، والبرنامج يعرف حتى %3)، "
                                u"وقد تُركت كما هي. ثبّت الإصدار الأحدث من البرنامج."_s.arg(isolatedPath(path))
                                    .arg(version)
                                    .arg(latestVersion()));
    }
    if (version < 0)
        throw DatabaseOpenError(
            u"قاعدة البيانات %1 تحمل رقم إصدار غير صالح (%2)، وقد تُركت كما هي."_s.arg(isolatedPath(path)).arg(version));

    QSet<QString> userTables;
    for (const QString& name : existing) {
        if (!name.startsWith("sqlite_"_L1))
            userTables.insert(name);
    }
    // A file without version that holds tables, none of them ours, belongs to another program.
    if (version == 0 && !userTables.isEmpty() && !userTables.intersects(allTableNames()))
        throw DatabaseOpenError(u"الملف %1 قاعدة بيانات لبرنامج آخر، وقد تُرك كما هو."_s.arg(isolatedPath(path)));
}

// Does nothing when no transaction is open, as when the failure came before `BEGIN IMMEDIATE` or
// SQLite already ended the transaction itself.
void SchemaUpgrade::rollBack(SqliteConnection& connection) const
{
    if (connection.inAutocommit())
        return;
    try {
        execute(connection, u"ROLLBACK TRANSACTION"_s);
    } catch (const SqliteError&) {
        // The opening's own error is the one to report.
    }
}

// The observer is told first, so it also sees a statement that then fails.
void SchemaUpgrade::execute(SqliteConnection& connection, const QString& sql) const
{
    if (m_observer)
        m_observer(sql);
    connection.execute(sql);
}

// The first column of the first row, or 0 when the statement yields no row.
qint64 SchemaUpgrade::scalar(SqliteConnection& connection, const QString& sql) const
{
    if (m_observer)
        m_observer(sql);
    SqliteStatement statement(connection.raw(), sql);
    return statement.step() ? statement.integer(0) : 0;
}
