#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/file_replacer.h"

namespace {

SystemRefusal systemError()
{
    const int code = errno;
    return {.reason = QString::fromLocal8Bit(std::strerror(code)), .code = code};
}

// fsync(2) of a file or a folder; none when its bytes are on disk, else the refusal.
std::optional<SystemRefusal> syncToDisk(const QString& path, int flags)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags);
    if (descriptor < 0)
        return systemError();
    const std::optional<SystemRefusal> failure = ::fsync(descriptor) == 0 ? std::nullopt : std::optional(systemError());
    ::close(descriptor);
    return failure;
}

// The source's bytes reach the disk before rename(2) gives them the target's name, so a power
// cut never leaves the name without its content; the folder's sync then puts the new entry on
// disk.
class RenameFileReplacer : public FileReplacer {
public:
    [[nodiscard]] std::optional<SystemRefusal> flush(const QString& path) override
    {
        return syncToDisk(path, O_RDONLY);
    }

    [[nodiscard]] Replacement replace(const QString& source, const QString& target) override
    {
        if (std::optional<SystemRefusal> failure = flush(source))
            return Replacement::notMoved(*failure);
        if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
            return Replacement::notMoved(systemError());
        // The new file stands at the target from here on, whatever its folder's sync says.
        if (std::optional<SystemRefusal> failure = syncToDisk(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY))
            return Replacement::movedUnsynced(*failure);
        return Replacement::done();
    }
};

} // namespace

std::shared_ptr<FileReplacer> systemFileReplacer()
{
    return std::make_shared<RenameFileReplacer>();
}
