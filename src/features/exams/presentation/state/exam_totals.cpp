/*
 * Counts a list's exams and sums their student and seat counts; an empty list gives zeros.
 */
#include "features/exams/presentation/state/exam_totals.h"

ExamTotals ExamTotals::of(const QList<Exam>& exams)
{
    ExamTotals totals{.exams = int(exams.size())};
    for (const Exam& exam : exams) {
        totals.students += exam.studentCount.raw();
        totals.seats += exam.seatCount();
    }
    return totals;
}
