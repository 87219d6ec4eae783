#pragma once

#include <cerrno>
#include <memory>

#include <QFileInfo>
#include <QString>

#include "platform/file_replacer.h"
#include "support/system_errors.h"

// The system's own flushes and moves, which the replacers below change in one step each.
class SystemSteps : public FileReplacer {
public:
    [[nodiscard]] std::optional<SystemRefusal> flush(const QString& path) override { return m_system->flush(path); }
    [[nodiscard]] Replacement replace(const QString& source, const QString& target) override
    {
        return m_system->replace(source, target);
    }

private:
    std::shared_ptr<FileReplacer> m_system = systemFileReplacer();
};

// Where the disk fails: the flush of a file just written, the move itself (nothing moved), or the
// sync of the folder just after the move.
enum class DiskStep { Flush, Move, FolderSync };

// The step that works on a file named `failsAt...` (the live file unless told) fails on purpose
// the first time; the same step on other names, and every other step, go through.
class FailingReplacer : public SystemSteps {
public:
    // The refusal carries the system's error number `code`.
    explicit FailingReplacer(DiskStep step, QString failsAt = QStringLiteral("tovlira.db"),
                             int code = systemError::inputOutput)
        : m_step(step), m_failsAt(std::move(failsAt)), m_code(code)
    {
    }
    [[nodiscard]] std::optional<SystemRefusal> flush(const QString& path) override
    {
        if (failsNow(DiskStep::Flush, path))
            return refusal();
        return SystemSteps::flush(path);
    }
    [[nodiscard]] Replacement replace(const QString& source, const QString& target) override
    {
        if (failsNow(DiskStep::Move, target))
            return Replacement::notMoved(refusal());
        const Replacement replacement = SystemSteps::replace(source, target);
        if (replacement.moved && failsNow(DiskStep::FolderSync, target))
            return Replacement::movedUnsynced(refusal());
        return replacement;
    }

private:
    [[nodiscard]] SystemRefusal refusal() const
    {
        return {.reason = QStringLiteral("the disk went away"), .code = m_code};
    }
    bool failsNow(DiskStep step, const QString& path)
    {
        if (m_failed || step != m_step || !QFileInfo(path).fileName().startsWith(m_failsAt))
            return false;
        m_failed = true;
        return true;
    }

    DiskStep m_step;
    QString m_failsAt;
    int m_code;
    bool m_failed = false;
};
