#pragma once

#include <vector>

#include <QString>

#include "database/local_dao_base.h"

// The exam types.
class ExamTypesDao : public LocalDaoBase {
public:
    using LocalDaoBase::LocalDaoBase;

    [[nodiscard]] std::vector<LocalExamType> getAll();
    // The types of exactly that name, in storage order (a plain scan).
    [[nodiscard]] std::vector<LocalExamType> named(const QString& name);
    // The first type stored under exactly that name, else a new one stored under newId; in the
    // caller's transaction when there is one.
    [[nodiscard]] LocalExamType namedOrAdded(const QString& name, const QString& newId);
    qint64 insert(const LocalExamTypesCompanion& examType);
    bool update(const LocalExamType& examType);
    qint64 deleteById(const QString& id);
};
