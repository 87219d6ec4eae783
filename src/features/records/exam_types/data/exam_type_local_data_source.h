#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "features/records/exam_types/domain/exam_type.h"

class DatabaseHandle;
class UuidGenerator;

// The outcome of renaming an exam type.
enum class ExamTypeUpdate { Updated, Failed, NameTaken };

// Reads and writes the exam_types table. Reading lets its errors pass; the writes log theirs and
// answer none, false or Failed, but for a change stored though the disk reported an error after
// it, which goes on as thrown.
class ExamTypeLocalDataSource {
public:
    ExamTypeLocalDataSource(std::shared_ptr<DatabaseHandle> database, std::shared_ptr<UuidGenerator> uuids);

    // Every type by name (the engine's text order).
    [[nodiscard]] std::vector<ExamType> getExamTypes();
    // The stored type of exactly the trimmed name (the first one stored when several bear it), or a
    // newly stored one; none for a blank name or on any error.
    [[nodiscard]] std::optional<ExamType> addExamTypeIfMissing(const QString& name);
    // Replaces the stored row of the type's id. A name that another type bears (exact, trimmed) is
    // refused, so names stay unique.
    [[nodiscard]] ExamTypeUpdate updateExamType(const ExamType& examType);
    // False when no row was deleted, also when an exam still names the type.
    [[nodiscard]] bool deleteExamType(const QString& id);

private:
    std::shared_ptr<DatabaseHandle> m_database;
    std::shared_ptr<UuidGenerator> m_uuids;
};
