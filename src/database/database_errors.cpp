#include "database/database_errors.h"

DatabaseError::DatabaseError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

DatabaseError::DatabaseError(const QString& kind, const QString& message)
    : std::runtime_error((kind + QStringLiteral(": ") + message).toStdString()), m_message(message)
{
}

SqliteError::SqliteError(int extendedCode, const QString& engineMessage, const QString& sql)
    : DatabaseError(QStringLiteral("SqliteException(%1)").arg(extendedCode),
                    sql.isEmpty() ? engineMessage : engineMessage + QStringLiteral(", SQL: ") + sql),
      m_extendedCode(extendedCode), m_sql(sql)
{
}
