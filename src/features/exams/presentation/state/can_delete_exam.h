#pragma once

#include <QDateTime>

#include "features/accounts/presentation/state/auth_state.h"
#include "features/exams/domain/exam.h"

// Whether a list offers the exam's delete button: it has not started yet and the signed-in user
// may act on its college. Signed out, nothing may be deleted.
[[nodiscard]] bool canDeleteExam(const AuthState& auth, const Exam& exam,
                                 const QDateTime& now = QDateTime::currentDateTime());
