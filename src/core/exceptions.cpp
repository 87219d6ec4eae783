/*
 * Builds the log text and the user text of caught errors. The log form joins the type name and the
 * message. userErrorText keeps engine and library wording out of what a user reads.
 */
#include "core/exceptions.h"

#include "platform/crypto_library.h"

using namespace Qt::StringLiterals;

AppException::AppException(QString message) : m_message(std::move(message)) {}

QString AppException::toString() const
{
    return typeName() + u": "_s + m_message;
}

const char* AppException::what() const noexcept
{
    // The text is rebuilt into the mutable buffer on each call, so the returned pointer lasts
    // until the next what() call or until the exception is destroyed.
    m_what = toString().toUtf8();
    return m_what.constData();
}

ConflictException::ConflictException(QString message, std::optional<QString> code)
    : AppException(std::move(message)), m_code(std::move(code))
{
}

QString ConflictException::toString() const
{
    return AppException::toString() + u" (code: "_s + m_code.value_or(QStringLiteral("null")) + u")"_s;
}

QString errorText(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const AppException*>(&error))
        return own->toString();
    return QString::fromUtf8(error.what());
}

QString userErrorText(const std::exception& error)
{
    // The checks run in order. A DiskFaultException is an AppException, so it gives its stored
    // message rather than its kind's sentence.
    if (const auto* own = dynamic_cast<const AppException*>(&error))
        return own->message();
    if (const auto* missing = dynamic_cast<const CryptoLibraryUnavailable*>(&error))
        return missing->message();
    if (const std::optional<DiskFault> fault = diskFaultOf(error))
        return fault->userText();
    return u"تعذر إتمام العملية بسبب خطأ غير متوقع في البيانات المحلية"_s;
}
