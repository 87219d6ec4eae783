#include "core/exceptions.h"

AppException::AppException(QString message) : m_message(std::move(message)) {}

QString AppException::toString() const
{
    return typeName() + ": " + m_message;
}

const char* AppException::what() const noexcept
{
    m_what = toString().toUtf8();
    return m_what.constData();
}

ConflictException::ConflictException(QString message, std::optional<QString> code)
    : AppException(std::move(message)), m_code(std::move(code))
{
}

QString ConflictException::toString() const
{
    return AppException::toString() + " (code: " + m_code.value_or(QStringLiteral("null")) + ")";
}

QString errorText(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const AppException*>(&error))
        return own->toString();
    return QString::fromUtf8(error.what());
}
