#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "core/value_objects.h"
#include "features/accounts/domain/user.h"

// An exam may be deleted until it starts (a start of exactly now still may), and only by a user
// who may act on its college.
[[nodiscard]] inline bool mayDeleteExam(const QDate& day, const ExamTime& start, const QString& collegeId,
                                        const User& user, const QDateTime& now)
{
    const QDateTime startMoment(day, QTime(start.hour(), start.minute()));
    return startMoment >= now && canAccessCollege(user, collegeId);
}
