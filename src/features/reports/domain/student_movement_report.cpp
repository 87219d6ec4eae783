/*
 * Counts a hall's distinct exams by gathering their ids into a set.
 */
#include "features/reports/domain/student_movement_report.h"

#include <QSet>

int MovementHall::examCount() const
{
    QSet<QString> ids;
    for (const MovementExam& exam : exams)
        ids.insert(exam.examId);
    return int(ids.size());
}
