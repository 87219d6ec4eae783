/*
 * Reads and writes exam types through the database's query builder. namedOrAdded is the one
 * composite step: its lookup and its possible insert run in one transaction, so they commit or
 * roll back together.
 */
#include "database/exam_types_dao.h"

#include <QDateTime>

std::vector<LocalExamType> ExamTypesDao::getAll()
{
    return database().select(examTypes()).get();
}
std::vector<LocalExamType> ExamTypesDao::named(const QString& name)
{
    return database().select(examTypes()).where(equals(examTypes().name(), name)).get();
}
LocalExamType ExamTypesDao::namedOrAdded(const QString& name, const QString& newId)
{
    return database().transaction([&] {
        if (std::vector<LocalExamType> stored = named(name); !stored.empty())
            return std::move(stored.front());
        // The returned type is built from the same now that was inserted, so it matches the stored
        // row without a second read.
        const QDateTime now = QDateTime::currentDateTime();
        insert({.id = newId, .name = name, .createdAt = std::optional(now)});
        return LocalExamType{newId, name, now};
    });
}
qint64 ExamTypesDao::insert(const LocalExamTypesCompanion& examType)
{
    return database().insert(examTypes(), examType);
}
bool ExamTypesDao::update(const LocalExamType& examType)
{
    return database().replace(examTypes(), examType);
}
qint64 ExamTypesDao::deleteById(const QString& id)
{
    return database().deleteWhere(examTypes(), equals(examTypes().id(), id));
}
