#pragma once

#include <variant>
#include <vector>

#include <QString>

#include "core/saved_with_disk_error.h"
#include "features/records/exam_types/domain/exam_type.h"

struct ExamTypeInitial {};
struct ExamTypeLoading {};
struct ExamTypesLoaded {
    std::vector<ExamType> examTypes; // by name
};
struct ExamTypeError {
    QString message;
};

// Compared by identity: every state emitted reaches the listeners, also one equal to the last.
using ExamTypeState =
    std::variant<ExamTypeInitial, ExamTypeLoading, ExamTypesLoaded, ChangeSavedWithDiskError, ExamTypeError>;
