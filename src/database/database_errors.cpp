/*
 * Builds the text forms of the storage layer's errors. Each error heads its text with a kind and
 * keeps the bare message apart. The SQLite and disk errors also keep what is needed to tell a disk
 * fault later.
 */
#include "database/database_errors.h"

#include <sqlite3.h>

#include "core/bidi_text.h"

using namespace Qt::StringLiterals;

DatabaseError::DatabaseError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

DatabaseError::DatabaseError(const QString& kind, const QString& message)
    : std::runtime_error((kind + QStringLiteral(": ") + message).toStdString()), m_message(message)
{
}

// The kind carries the extended code, and the SQL joins the message only when it is given. For
// example, code 5 with an empty sql gives "SqliteException(5): " followed by the engine's message.
SqliteError::SqliteError(int extendedCode, const QString& engineMessage, const QString& sql, int systemError,
                         QString filePath)
    : DatabaseError(QStringLiteral("SqliteException(%1)").arg(extendedCode),
                    sql.isEmpty() ? engineMessage : engineMessage + QStringLiteral(", SQL: ") + sql),
      m_extendedCode(extendedCode), m_sql(sql), m_systemError(systemError), m_filePath(std::move(filePath))
{
}

std::optional<DiskFault> SqliteError::diskFault() const
{
    const std::optional<DiskFaultKind> kind = diskFaultKindOfSqlite(m_extendedCode, m_systemError);
    if (!kind)
        return std::nullopt;
    return DiskFault{*kind, m_filePath};
}

// code() keeps only the low byte, so every extended variant of busy or locked counts as in use.
bool SqliteError::isInUse() const
{
    return code() == SQLITE_BUSY || code() == SQLITE_LOCKED;
}

// A commit error that names no disk fault is still told as an input/output fault on its file, so
// this error always carries a fault.
SavedWithDiskError::SavedWithDiskError(const SqliteError& commitError)
    : DatabaseError(u"SavedWithDiskError"_s, commitError.toString()),
      m_fault(commitError.diskFault().value_or(DiskFault{DiskFaultKind::InputOutput, commitError.filePath()}))
{
    m_fault.saved = true;
}

DatabaseDiskError::DatabaseDiskError(DiskFault fault)
    : DatabaseOpenError(u"DatabaseDiskError"_s, fault.userText()), m_fault(std::move(fault))
{
}

DiskFullError::DiskFullError(const QString& filePath)
    : DatabaseOpenError(
          u"DiskFullError"_s,
          u"لا توجد مساحة كافية على القرص الذي يحمل قاعدة البيانات (%1). أفرغ بعض المساحة ثم أعد المحاولة."_s.arg(
              isolatedPath(filePath)))
{
}

DatabaseInUseError::DatabaseInUseError(const QString& filePath)
    : DatabaseOpenError(u"DatabaseInUseError"_s,
                        u"قاعدة البيانات (%1) مستخدمة حالياً من برنامج آخر. أغلق البرنامج الآخر ثم أعد المحاولة."_s.arg(
                            isolatedPath(filePath)))
{
}

TransactionEndedError::TransactionEndedError()
    : DatabaseError(u"TransactionEndedError"_s,
                    u"SQLite ended the transaction (a full disk or an I/O error); none of its writes was kept"_s)
{
}
