/*
 * Checks that an exam is complete and consistent, renders it as text, and compares two exams over
 * the tuple of stored fields that the header's storedFields ties together.
 */
#include "features/exams/domain/exam.h"

#include "features/exams/domain/exam_slot_rules.h"

using namespace Qt::StringLiterals;

bool Exam::isValid() const
{
    // Each value object reports its own validity, and any invalid one makes the whole exam
    // invalid.
    if (!subjectName.isValid() || !studentCount.isValid() || !examDate.isValid())
        return false;
    if (id.isEmpty() || collegeId.isEmpty() || createdBy.isEmpty())
        return false;
    // Faculty year and program are optional, so only a present one has to be valid.
    if ((facultyYear && !facultyYear->isValid()) || (program && !program->isValid()))
        return false;
    // The slot rule returns a failure or none, and valid means none: an equal or reversed pair, or
    // a slot under 30 or over 480 minutes, fails.
    return !exam_slot_rules::checkDuration(startTime, endTime).has_value();
}

QString Exam::toString() const
{
    return u"Exam(id: "_s + id + u", subjectName: "_s + subjectName.toString() + u", studentCount: "_s +
           studentCount.toString() + u", examDate: "_s + examDate.toString() + u", timeRange: "_s +
           startTime.toString() + u" - "_s + endTime.toString() + u", collegeId: "_s + collegeId + u")"_s;
}

bool Exam::operator==(const Exam& other) const
{
    // Tuples of references compare member by member, so a new stored field must also be added to
    // storedFields or equality will ignore it.
    return storedFields() == other.storedFields();
}
