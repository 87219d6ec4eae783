#pragma once

#include <vector>

#include <QString>

#include "database/local_dao_base.h"

// The exam types.
class ExamTypesDao : public LocalDaoBase {
public:
    using LocalDaoBase::LocalDaoBase;

    [[nodiscard]] std::vector<LocalExamType> getAll();
    qint64 insert(const LocalExamTypesCompanion& examType);
    bool update(const LocalExamType& examType);
    qint64 deleteById(const QString& id);
};
