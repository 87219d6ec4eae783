/*
 * Protects and unprotects bytes with the Windows data protection API, with no entropy and no
 * prompt. Both methods wrap the input in a blob that points into the QByteArray without copying
 * it. takeBlob copies the result that the system allocated, then wipes and frees it. protect
 * throws on failure, while unprotect returns none.
 */
#include "platform/windows/dpapi_data_protector.h"

#include <stdexcept>
#include <string>

#include <windows.h>

#include <dpapi.h>

namespace {

DATA_BLOB blobOf(const QByteArray& bytes)
{
    return {static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.constData()))};
}

// Copies the system's output and wipes and frees it.
QByteArray takeBlob(DATA_BLOB& blob)
{
    QByteArray bytes(reinterpret_cast<const char*>(blob.pbData), static_cast<qsizetype>(blob.cbData));
    SecureZeroMemory(blob.pbData, blob.cbData);
    LocalFree(blob.pbData);
    return bytes;
}

} // namespace

QByteArray DpapiDataProtector::protect(const QByteArray& plain)
{
    DATA_BLOB input = blobOf(plain);
    DATA_BLOB output{};
    // CRYPTPROTECT_UI_FORBIDDEN makes the call fail rather than show a prompt.
    if (!CryptProtectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        throw std::runtime_error("CryptProtectData failed with error " + std::to_string(GetLastError()));
    return takeBlob(output);
}

std::optional<QByteArray> DpapiDataProtector::unprotect(const QByteArray& protectedBytes)
{
    DATA_BLOB input = blobOf(protectedBytes);
    DATA_BLOB output{};
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return std::nullopt;
    return takeBlob(output);
}
