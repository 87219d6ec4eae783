#include "features/exams/domain/exam.h"

#include "features/exams/domain/exam_slot_rules.h"

bool Exam::isValid() const
{
    if (!subjectName.isValid() || !studentCount.isValid() || !examDate.isValid())
        return false;
    if (id.isEmpty() || collegeId.isEmpty() || createdBy.isEmpty())
        return false;
    if ((facultyYear && !facultyYear->isValid()) || (program && !program->isValid()))
        return false;
    return !exam_slot_rules::checkDuration(startTime, endTime).has_value();
}

QString Exam::toString() const
{
    return "Exam(id: " + id + ", subjectName: " + subjectName.toString() +
           ", studentCount: " + studentCount.toString() + ", examDate: " + examDate.toString() +
           ", timeRange: " + startTime.toString() + " - " + endTime.toString() + ", collegeId: " + collegeId + ")";
}

bool Exam::operator==(const Exam& other) const
{
    return storedFields() == other.storedFields();
}
