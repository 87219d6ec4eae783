#include <string>

#include <windows.h>

#include <QDir>

#include "platform/file_replacer.h"

namespace {

SystemRefusal lastError()
{
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString message = text ? QString::fromWCharArray(text).trimmed() : QString();
    LocalFree(text);
    return {.reason = message, .code = static_cast<int>(code)};
}

// FlushFileBuffers needs a handle with write access; the sharing flags let the file stay open
// elsewhere meanwhile.
std::optional<SystemRefusal> flushToDisk(const std::wstring& path)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastError();
    const std::optional<SystemRefusal> failure = FlushFileBuffers(file) ? std::nullopt : std::optional(lastError());
    CloseHandle(file);
    return failure;
}

// The source's bytes reach the disk before the move gives them the target's name; write-through
// returns only once the move itself is on disk, the folder's entry included.
class MoveFileReplacer : public FileReplacer {
public:
    [[nodiscard]] std::optional<SystemRefusal> flush(const QString& path) override
    {
        return flushToDisk(QDir::toNativeSeparators(path).toStdWString());
    }

    [[nodiscard]] Replacement replace(const QString& source, const QString& target) override
    {
        if (std::optional<SystemRefusal> failure = flush(source))
            return Replacement::notMoved(*failure);
        const std::wstring from = QDir::toNativeSeparators(source).toStdWString();
        const std::wstring to = QDir::toNativeSeparators(target).toStdWString();
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return Replacement::done();
        // Write-through may fail after the move itself: the target then already holds the source.
        const SystemRefusal reason = lastError();
        if (GetFileAttributesW(from.c_str()) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILE_NOT_FOUND)
            return Replacement::movedUnsynced(reason);
        return Replacement::notMoved(reason);
    }
};

} // namespace

std::shared_ptr<FileReplacer> systemFileReplacer()
{
    return std::make_shared<MoveFileReplacer>();
}
