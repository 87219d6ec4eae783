/*
 * Wraps the SQLite C API. `SqliteConnection` opens the file and keeps a per-connection cache of
 * prepared statements. `SqliteStatement` binds `QVariant`s and reads columns, and `StatementLease`
 * lends a cached statement out and resets it when done. Every failing call is turned by
 * `raiseFrom` into an `SqliteError` carrying the extended code, message, SQL, OS error and file
 * path. Text read back goes through `storedText`: a fast path for ASCII and two-byte UTF-8,
 * otherwise Qt's decoder, with a leading U+FEFF kept.
 */
#include "database/sqlite_connection.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QStringDecoder>
#include <QUrl>

#include "database/database_errors.h"

namespace {

// The database's file, none for a database held in memory.
QString mainFilePath(sqlite3* db)
{
    // A null handle gives an empty path.
    const char* path = db ? sqlite3_db_filename(db, "main") : nullptr;
    return path ? QString::fromUtf8(path) : QString();
}

// Prefers the handle's extended code and message. With no handle only `rc`, its generic text and a
// system errno of 0 remain.
[[noreturn]] void raiseFrom(sqlite3* db, int rc, const QString& sql)
{
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    throw SqliteError(extended, message, sql, db ? sqlite3_system_errno(db) : 0, mainFilePath(db));
}

// Arabic and Latin texts are made of ASCII and two-byte sequences only, which one plain pass
// decodes several times faster than Qt's general loop does Arabic; none when any other byte
// sequence appears.
std::optional<QString> twoByteText(QUtf8StringView bytes)
{
    // Each input byte yields at most one UTF-16 unit, so `bytes.size()` units always suffice; the
    // string is cut to what was written.
    QString text(bytes.size(), Qt::Uninitialized);
    auto* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    const auto* in = reinterpret_cast<const uchar*>(bytes.data());
    const auto* const end = in + bytes.size();
    // Example: `0x61`, `0xD8 0xA8` gives two units: `0x61`, then `(0x18 << 6) | 0x28 = 0x628`.
    while (in != end) {
        const uchar lead = *in++;
        if (lead < 0x80) {
            *out++ = lead;
            continue;
        }
        // C2 to DF, then 80 to BF: U+0080 to U+07FF (C0 and C1 would be overlong).
        if (lead < 0xC2 || lead > 0xDF || in == end || (*in & 0xC0) != 0x80)
            return std::nullopt;
        *out++ = char16_t((lead & 0x1F) << 6 | (*in++ & 0x3F));
    }
    text.truncate(out - begin);
    return text;
}

} // namespace

QString storedText(QUtf8StringView bytes)
{
    // Text with three- or four-byte sequences, or with bytes the fast path rejects, goes on to
    // Qt's decoders below.
    if (std::optional<QString> text = twoByteText(bytes))
        return *std::move(text);
    // QString::fromUtf8 drops a leading U+FEFF as a byte-order mark; the stored text keeps it.
    if (bytes.size() >= 3 && bytes.data()[0] == '\xEF' && bytes.data()[1] == '\xBB' && bytes.data()[2] == '\xBF') {
        // `ConvertInitialBom` makes the decoder keep the leading mark as a character instead of
        // skipping it.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(bytes.data(), bytes.size()));
    }
    return QString::fromUtf8(bytes.data(), bytes.size());
}

SqliteStatement::SqliteStatement(sqlite3* db, const QString& sql) : m_db(db), m_sql(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    // `SQLITE_PREPARE_PERSISTENT` tells SQLite the statement will be kept and reused, as the
    // connection's cache does. Only the first statement in `sql` is prepared; the tail is not
    // asked for.
    const int rc =
        sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // Releases anything prepare left behind, since a constructor that throws never runs the
        // destructor.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        raiseFrom(m_db, rc, m_sql);
    }
}

SqliteStatement::~SqliteStatement()
{
    // Finalizing a null statement is a no-op in SQLite.
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::raise(int rc) const
{
    raiseFrom(m_db, rc, m_sql);
}

void SqliteStatement::bind(int position, const QVariant& value)
{
    int rc = SQLITE_OK;
    // Checked before the type switch, so a null of any type binds `NULL`.
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, position);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(m_stmt, position, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            rc = sqlite3_bind_int64(m_stmt, position, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, position, value.toDouble());
            break;
        case QMetaType::QDateTime:
            // Milliseconds are dropped, and the value reads back as an integer, not a `QDateTime`.
            rc = sqlite3_bind_int64(m_stmt, position, value.toDateTime().toSecsSinceEpoch());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(m_stmt, position, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            // As UTF-8: SQLite drops a leading U+FEFF from UTF-16 text as a byte-order mark.
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_stmt, position, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        raise(rc);
}

void SqliteStatement::bindAll(const QVariantList& values)
{
    // Element 0 goes to SQL position 1.
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values[i]);
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // `raise` never returns, so nothing follows it. A lock still held after the busy wait also
    // ends here.
    raise(rc);
}

void SqliteStatement::run()
{
    // Steps to `SQLITE_DONE`; any rows produced are skipped.
    while (step()) {
    }
}

void SqliteStatement::reset()
{
    // Reset keeps the compiled statement. Clearing sets every parameter back to `NULL`, so a value
    // from the last use cannot carry into the next. Both return codes are ignored.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}
QString SqliteStatement::columnName(int index) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, index));
}
bool SqliteStatement::isNull(int index) const
{
    return sqlite3_column_type(m_stmt, index) == SQLITE_NULL;
}
qint64 SqliteStatement::integer(int index) const
{
    return sqlite3_column_int64(m_stmt, index);
}
double SqliteStatement::real(int index) const
{
    return sqlite3_column_double(m_stmt, index);
}
int SqliteStatement::type(int index) const
{
    return sqlite3_column_type(m_stmt, index);
}

QString SqliteStatement::text(int index) const
{
    // `NULL` gives a null `QString`. The byte count is read after the text call, so it counts the
    // UTF-8 form.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    if (!data)
        return QString();
    return storedText(QUtf8StringView(data, sqlite3_column_bytes(m_stmt, index)));
}

std::optional<QString> SqliteStatement::optionalText(int index) const
{
    const QUtf8StringView bytes = utf8(index);
    if (!bytes.data())
        return std::nullopt;
    return storedText(bytes);
}

QUtf8StringView SqliteStatement::utf8(int index) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    if (!data)
        return {};
    return QUtf8StringView(data, sqlite3_column_bytes(m_stmt, index));
}

QVariant SqliteStatement::value(int index) const
{
    // Uses the stored type of this row's value, not the column's declared type, so one column can
    // give different `QVariant` types row by row.
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, index));
    case SQLITE_TEXT:
        return QVariant(text(index));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, index));
        // A zero-length blob comes back with a null pointer and 0 bytes, which makes an empty
        // `QByteArray`.
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, index)));
    }
    default:
        return QVariant();
    }
}

SqliteConnection::SqliteConnection(const QString& filePath, Mode mode, std::chrono::milliseconds busyWait)
{
    const bool inMemory = mode == Mode::SharedMemory;
    // SQLite's memdb shares a database among the connections to a name that starts with "/".
    const QByteArray path = inMemory ? "file:/" + QUrl::toPercentEncoding(filePath) + "?vfs=memdb" : filePath.toUtf8();
    // One thread uses a connection, so SQLite need not lock it around every call.
    const int access = mode == Mode::ReadOnly    ? SQLITE_OPEN_READONLY
                       : mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE
                       : inMemory                ? (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI)
                                                 : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const int rc = sqlite3_open_v2(path.constData(), &m_db, access | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int extended = m_db ? sqlite3_extended_errcode(m_db) : rc;
        const int systemError = m_db ? sqlite3_system_errno(m_db) : 0;
        // `sqlite3_open_v2` may hand back a handle even on failure; it is closed here so it does
        // not leak.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw SqliteError(extended, message + QStringLiteral(" (") + filePath + QStringLiteral(")"), QString(),
                          systemError, inMemory ? QString() : filePath);
    }
    // From here on every error code is the extended one, which `raiseFrom` and the error checks
    // read.
    sqlite3_extended_result_codes(m_db, 1);
    // Another connection (a backup copy being checked) may hold the file's lock for a moment.
    sqlite3_busy_timeout(m_db, int(busyWait.count()));
    // A commit of the rollback journal is the journal's deletion; EXTRA syncs its folder after it,
    // so a transaction whose success was shown cannot come back after a power cut.
    if (const int pragma = sqlite3_exec(m_db, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
        pragma != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        const int extended = sqlite3_extended_errcode(m_db);
        const int systemError = sqlite3_system_errno(m_db);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw SqliteError(extended, message, QStringLiteral("PRAGMA synchronous = EXTRA"), systemError, filePath);
    }
}

SqliteConnection::~SqliteConnection()
{
    // Cached statements are finalized first; with any left open, `sqlite3_close_v2` would only
    // defer the close.
    m_cache.clear();
    sqlite3_close_v2(m_db);
}

void SqliteConnection::execute(const QString& sql)
{
    // A fresh statement, finalized on return; nothing of it is cached.
    SqliteStatement statement(m_db, sql);
    statement.run();
}

StatementLease SqliteConnection::cached(const QString& sql)
{
    // Keyed by exact SQL text, so two spellings of one query get two cache entries.
    auto it = m_cache.find(sql);
    if (it == m_cache.end())
        it = m_cache.emplace(sql, std::make_unique<SqliteStatement>(m_db, sql)).first;
    // The cached statement is still being stepped, so the caller gets a one-off statement owned by
    // the lease, and the cache keeps its entry.
    if (it->second->inUse())
        return StatementLease(nullptr, std::make_unique<SqliteStatement>(m_db, sql));
    return StatementLease(it->second.get(), nullptr);
}

StatementLease::StatementLease(SqliteStatement* cached, std::unique_ptr<SqliteStatement> owned)
    : m_statement(cached ? cached : owned.get()), m_owned(std::move(owned))
{
    if (cached)
        cached->setInUse(true);
}

StatementLease::StatementLease(StatementLease&& other) noexcept
    : m_statement(other.m_statement), m_owned(std::move(other.m_owned))
{
    // Nulled so the moved-from lease's destructor does nothing.
    other.m_statement = nullptr;
}

StatementLease::~StatementLease()
{
    if (!m_statement)
        return;
    // Also runs when the lease ends by an exception, leaving a cached statement ready for its next
    // user.
    m_statement->reset();
    // Only a cached statement is released back; an owned one is destroyed with `m_owned`.
    if (!m_owned)
        m_statement->setInUse(false);
}

std::unique_ptr<SqliteStatement> SqliteConnection::prepare(const QString& sql)
{
    return std::make_unique<SqliteStatement>(m_db, sql);
}
qint64 SqliteConnection::changes() const
{
    return sqlite3_changes64(m_db);
}
qint64 SqliteConnection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}
bool SqliteConnection::inAutocommit() const
{
    return sqlite3_get_autocommit(m_db) != 0;
}

std::optional<quint32> SqliteConnection::storedChangeCounter() const
{
    // Read through SQLite's own handle of the file: a second handle's close would drop its locks.
    sqlite3_file* file = nullptr;
    // No open file handle behind the main database gives none.
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return std::nullopt;
    // The counter is the header's big-endian word at offset 24.
    unsigned char bytes[4] = {};
    if (file->pMethods->xRead(file, bytes, int(sizeof bytes), 24) != SQLITE_OK)
        return std::nullopt;
    // Example: bytes `00 00 01 02` give `0x00000102 = 258`.
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | quint32(bytes[3]);
}
