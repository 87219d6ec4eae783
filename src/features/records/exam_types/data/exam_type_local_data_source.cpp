/*
 * Reads exam types in name order and performs their writes. Each write catches its own error and
 * passes it to logOrPassStored, which logs it, or rethrows it when it is a disk fault whose change
 * was saved; the caller then sees only that kind of error.
 */
#include "features/records/exam_types/data/exam_type_local_data_source.h"

#include <QDebug>

#include "core/disk_fault.h"
#include "core/exceptions.h"
#include "core/identifiers.h"
#include "database/database_handle.h"
#include "database/exam_types_dao.h"

using namespace Qt::StringLiterals;

namespace {

ExamType examTypeFromRow(LocalExamType row)
{
    // A row without created_at becomes a null QDateTime.
    return {std::move(row.id), std::move(row.name), std::move(row.createdAt).value_or(QDateTime())};
}

// Logs a failed write; one whose change was stored though the disk reported an error after it is
// no failed write, and goes on to the caller.
void logOrPassStored(const QString& action, const QString& subject, const std::exception& error)
{
    // The bare throw rethrows the exception being handled, so this function must only be called
    // from inside a catch block.
    if (const std::optional<DiskFault> fault = diskFaultOf(error); fault && fault->saved)
        throw;
    qDebug().noquote() << u"⚠️ Failed to %1 exam type \"%2\": %3"_s.arg(action, subject, errorText(error));
}

} // namespace

ExamTypeLocalDataSource::ExamTypeLocalDataSource(std::shared_ptr<DatabaseHandle> database,
                                                 std::shared_ptr<UuidGenerator> uuids)
    : m_database(std::move(database)), m_uuids(std::move(uuids))
{
}

std::vector<ExamType> ExamTypeLocalDataSource::getExamTypes()
{
    LocalDatabase& db = m_database->db();
    std::vector<LocalExamType> rows = db.select(db.examTypes()).orderBy({ascending(db.examTypes().name())}).get();
    std::vector<ExamType> types;
    types.reserve(rows.size());
    for (LocalExamType& row : rows)
        types.push_back(examTypeFromRow(std::move(row)));
    return types;
}

std::optional<ExamType> ExamTypeLocalDataSource::addExamTypeIfMissing(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    try {
        // A fresh v4 id is made on every call, even when a type of that name already exists and is
        // returned.
        return examTypeFromRow(m_database->db().examTypesDao().namedOrAdded(trimmed, m_uuids->v4()));
    } catch (const std::exception& error) {
        logOrPassStored(u"add"_s, trimmed, error);
        return std::nullopt;
    }
}

ExamTypeUpdate ExamTypeLocalDataSource::updateExamType(const ExamType& examType)
{
    try {
        LocalDatabase& db = m_database->db();
        // The name check and the update run inside one database transaction.
        return db.transaction([&] {
            for (const LocalExamType& other : db.examTypesDao().named(examType.name.trimmed()))
                if (other.id != examType.id)
                    return ExamTypeUpdate::NameTaken;
            const bool replaced = db.examTypesDao().update(
                {examType.id, examType.name,
                 examType.createdAt.isValid() ? std::optional(examType.createdAt) : std::nullopt});
            return replaced ? ExamTypeUpdate::Updated : ExamTypeUpdate::Failed;
        });
    } catch (const std::exception& error) {
        logOrPassStored(u"update"_s, examType.name, error);
        return ExamTypeUpdate::Failed;
    }
}

bool ExamTypeLocalDataSource::deleteExamType(const QString& id)
{
    try {
        // deleteById gives the count of deleted rows; any positive count is success.
        return m_database->db().examTypesDao().deleteById(id) > 0;
    } catch (const std::exception& error) {
        logOrPassStored(u"delete"_s, id, error);
        return false;
    }
}
