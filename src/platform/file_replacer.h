#pragma once

#include <memory>
#include <optional>

#include <QString>

// Puts one file in another's place in a single step of the file system, so that the target holds
// either its old content or the new one, never neither, even when the program dies or the power
// fails meanwhile: the source's bytes are flushed to disk before the move, and the move is on disk
// when it returns. Tests put in one that fails between the steps of a restore.
class FileReplacer {
public:
    virtual ~FileReplacer() = default;
    // None when the source now stands at the target (replacing it when present), else the reason;
    // a failed move leaves both files as they were.
    [[nodiscard]] virtual std::optional<QString> replace(const QString& source, const QString& target) = 0;
};

// The machine's own: fsync of the source, a rename over the target and a sync of its folder here;
// FlushFileBuffers of the source and MoveFileExW with replace and write-through on Windows.
[[nodiscard]] std::shared_ptr<FileReplacer> systemFileReplacer();
