#pragma once

#include <memory>
#include <optional>

#include <QString>

// A step the system refused: its own words, for the log, and its error number (errno; GetLastError
// on Windows), by which the fault is told to the user.
struct SystemRefusal {
    QString reason;
    int code = 0;
};

// What a replace did. The source stands at the target once `moved`; a failure before the move left
// both files as they were, one after it (the folder's sync) left the new file in place though the
// move may not yet be on disk.
struct Replacement {
    bool moved = false;
    std::optional<SystemRefusal> failure;

    [[nodiscard]] static Replacement done() { return {.moved = true, .failure = std::nullopt}; }
    [[nodiscard]] static Replacement notMoved(SystemRefusal refusal)
    {
        return {.moved = false, .failure = std::move(refusal)};
    }
    [[nodiscard]] static Replacement movedUnsynced(SystemRefusal refusal)
    {
        return {.moved = true, .failure = std::move(refusal)};
    }
};

// Puts one file in another's place in a single step of the file system, so that the target holds
// either its old content or the new one, never neither, even when the program dies or the power
// fails meanwhile: the source's bytes are flushed to disk before the move, and the move is on disk
// when it returns. Tests put in one that fails between the steps of a restore.
class FileReplacer {
public:
    virtual ~FileReplacer() = default;
    // Flushes the file's bytes to disk; none when they are there, else the refusal.
    [[nodiscard]] virtual std::optional<SystemRefusal> flush(const QString& path) = 0;
    // Flushes the source, then moves it over the target (replacing it when present).
    [[nodiscard]] virtual Replacement replace(const QString& source, const QString& target) = 0;
};

// The machine's own: fsync of the source, a rename over the target and a sync of its folder here;
// FlushFileBuffers of the source and MoveFileExW with replace and write-through on Windows.
[[nodiscard]] std::shared_ptr<FileReplacer> systemFileReplacer();
