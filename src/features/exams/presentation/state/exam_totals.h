#pragma once

#include <QList>

#include "features/exams/domain/exam.h"

// The totals of a list of exams: how many, their students and the seats they take.
struct ExamTotals {
    int exams = 0;
    int students = 0;
    int seats = 0;

    [[nodiscard]] static ExamTotals of(const QList<Exam>& exams);
    bool operator==(const ExamTotals&) const = default;
};
