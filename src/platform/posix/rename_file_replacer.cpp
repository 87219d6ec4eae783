#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/file_replacer.h"

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// rename(2) replaces the target atomically; the folder's sync puts the new entry on disk.
class RenameFileReplacer : public FileReplacer {
public:
    [[nodiscard]] std::optional<QString> replace(const QString& source, const QString& target) override
    {
        if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
            return systemError();
        const int folder =
            ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
        if (folder < 0)
            return systemError();
        const bool synced = ::fsync(folder) == 0;
        const std::optional<QString> failure = synced ? std::nullopt : std::optional(systemError());
        ::close(folder);
        return failure;
    }
};

} // namespace

std::shared_ptr<FileReplacer> systemFileReplacer()
{
    return std::make_shared<RenameFileReplacer>();
}
