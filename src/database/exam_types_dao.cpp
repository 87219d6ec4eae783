#include "database/exam_types_dao.h"

std::vector<LocalExamType> ExamTypesDao::getAll()
{
    return database().select(examTypes()).get();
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
