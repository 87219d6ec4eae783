#include "database/program_schema.h"

#include <algorithm>

#include "database/database_file.h"
#include "database/local_database.h"
#include "database/sqlite_connection.h"

using namespace Qt::StringLiterals;

namespace {

bool isPunctuation(QChar c)
{
    return c == u'(' || c == u')' || c == u',';
}

// One space between words and none beside brackets and commas, so only the statement's content
// counts, not how it was laid out; quoted names and texts stay exactly as they are.
QString normalised(const QString& statement)
{
    QString result;
    result.reserve(statement.size());
    QChar quote;
    bool spacePending = false;
    for (const QChar c : statement) {
        if (!quote.isNull()) {
            result += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c.isSpace()) {
            spacePending = !result.isEmpty();
            continue;
        }
        if (spacePending && !isPunctuation(c) && !isPunctuation(result.back()))
            result += u' ';
        spacePending = false;
        result += c;
        if (c == u'\'' || c == u'"' || c == u'`')
            quote = c;
        else if (c == u'[')
            quote = u']';
    }
    return result;
}

QStringList columnsOf(SqliteConnection& connection, const QString& table)
{
    QStringList columns;
    SqliteStatement info(connection.raw(),
                         u"SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_xinfo(?)"_s);
    info.bind(1, table);
    while (info.step()) {
        QStringList parts;
        for (int i = 0; i < 5; ++i)
            parts << info.text(i);
        columns << parts.join(u'\x1f');
    }
    return columns;
}

bool isVirtual(const QString& statement)
{
    return statement.startsWith("CREATE VIRTUAL TABLE"_L1, Qt::CaseInsensitive);
}

} // namespace

const ProgramSchema* ProgramSchema::atVersion(qint64 version)
{
    // Made fresh at version 2, then its version-1 form (exams without extra_seats), then that form
    // brought to version 2 by the program's own upgrade.
    static const auto schemas = [] {
        std::map<qint64, ProgramSchema> made;
        // In memory: the check of a chosen file needs no room on any disk. The keeper holds the
        // database for the program's own openings of it.
        const QString name = u"program-schema"_s;
        SqliteConnection keeper(name, SqliteConnection::Mode::SharedMemory);
        const auto snapshotOf = [&keeper] { return read(keeper); };
        const auto openProgramDatabase = [&name] {
            LocalDatabase database(std::make_unique<DatabaseConnection>(
                [name] { return name; }, SqliteConnection::defaultBusyWait, SqliteConnection::Mode::SharedMemory));
            (void)database.customSelect(u"SELECT 1"_s);
        };
        openProgramDatabase();
        const Snapshot fresh = snapshotOf();
        keeper.execute(u"ALTER TABLE \"exams\" DROP COLUMN \"extra_seats\""_s);
        keeper.execute(u"PRAGMA user_version = 1"_s);
        const Snapshot version1 = snapshotOf();
        openProgramDatabase();
        const Snapshot upgraded = snapshotOf();
        made[1].take(fresh);
        made[1].take(version1);
        made[2].take(fresh);
        made[2].take(upgraded);
        return made;
    }();
    const auto found = schemas.find(version);
    return found == schemas.end() ? nullptr : &found->second;
}

ProgramSchema::Snapshot ProgramSchema::read(SqliteConnection& connection)
{
    Snapshot snapshot;
    SqliteStatement entries(connection.raw(), u"SELECT type, name, sql FROM sqlite_schema"_s);
    while (entries.step()) {
        const QString type = entries.text(0);
        const QString name = entries.text(1);
        const QString statement = normalised(entries.text(2));
        // SQLite's own tables (AUTOINCREMENT's counters, the statistics ANALYZE writes for the
        // planner) belong to no schema, whoever made the file.
        if (type == "table"_L1 && name.startsWith("sqlite_"_L1))
            continue;
        if (type == "table"_L1)
            snapshot.tables[name] = {statement, isVirtual(statement) ? QStringList() : columnsOf(connection, name)};
        else if (type == "index"_L1)
            snapshot.indexes[name] = statement;
        else
            snapshot.others.push_back({type, name});
    }
    return snapshot;
}

void ProgramSchema::take(const Snapshot& snapshot)
{
    for (const auto& [name, form] : snapshot.tables) {
        std::vector<TableForm>& forms = m_tables[name];
        if (std::ranges::find(forms, form) == forms.end())
            forms.push_back(form);
    }
    m_indexes.insert(snapshot.indexes.begin(), snapshot.indexes.end());
}

std::optional<SchemaDifference> ProgramSchema::differenceFrom(SqliteConnection& file) const
{
    using Kind = SchemaDifference::Kind;
    // Nothing of the file's schema runs while it is read.
    file.execute(u"PRAGMA trusted_schema = OFF"_s);
    const Snapshot found = read(file);
    // The kinds of object this program never makes come first: they are the reason to name.
    if (!found.others.empty()) {
        const auto& [type, name] = found.others.front();
        return SchemaDifference{type == "view"_L1 ? Kind::View : Kind::Trigger, name};
    }
    for (const auto& [name, form] : found.tables) {
        if (isVirtual(form.statement))
            return SchemaDifference{Kind::VirtualTable, name};
    }
    for (const auto& [name, form] : found.tables) {
        if (!m_tables.contains(name))
            return SchemaDifference{Kind::ForeignTable, name};
    }
    for (const auto& [name, forms] : m_tables) {
        const auto table = found.tables.find(name);
        if (table == found.tables.end())
            return SchemaDifference{Kind::MissingTable, name};
        if (std::optional<SchemaDifference> difference = tableDifference(name, table->second))
            return difference;
    }
    for (const auto& [name, statement] : found.indexes) {
        const auto own = m_indexes.find(name);
        if (own == m_indexes.end() || own->second != statement)
            return SchemaDifference{Kind::ForeignIndex, name};
    }
    return std::nullopt;
}

std::optional<SchemaDifference> ProgramSchema::tableDifference(const QString& name, const TableForm& form) const
{
    const std::vector<TableForm>& forms = m_tables.at(name);
    if (std::ranges::find(forms, form) != forms.end())
        return std::nullopt;
    const bool sameColumns =
        std::ranges::any_of(forms, [&form](const TableForm& own) { return own.columns == form.columns; });
    return SchemaDifference{
        sameColumns ? SchemaDifference::Kind::OtherConstraints : SchemaDifference::Kind::OtherColumns, name};
}
