#include <string>

#include <windows.h>

#include <QDir>

#include "platform/file_replacer.h"

namespace {

QString lastError()
{
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   GetLastError(), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString message = text ? QString::fromWCharArray(text).trimmed() : QString();
    LocalFree(text);
    return message;
}

// Write-through returns only once the move is on disk.
class MoveFileReplacer : public FileReplacer {
public:
    [[nodiscard]] std::optional<QString> replace(const QString& source, const QString& target) override
    {
        const std::wstring from = QDir::toNativeSeparators(source).toStdWString();
        const std::wstring to = QDir::toNativeSeparators(target).toStdWString();
        if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return lastError();
        return std::nullopt;
    }
};

} // namespace

std::shared_ptr<FileReplacer> systemFileReplacer()
{
    return std::make_shared<MoveFileReplacer>();
}
