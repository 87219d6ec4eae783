/*
 * Decides whether an exam may be deleted: never when signed out, otherwise by the deletion rule
 * applied to its day, start, college and user.
 */
#include "features/exams/presentation/state/can_delete_exam.h"

#include "features/exams/domain/exam_deletion_rule.h"

bool canDeleteExam(const AuthState& auth, const Exam& exam, const QDateTime& now)
{
    const auto* signedIn = std::get_if<Authenticated>(&auth);
    return signedIn && mayDeleteExam(exam.examDate.day(), exam.startTime, exam.collegeId, signedIn->user, now);
}
