#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "core/value_objects.h"
#include "features/accounts/domain/user.h"

// An exam has started once its day at its start time lies before now; one starting exactly now
// has not.
[[nodiscard]] inline bool examHasStarted(const QDate& day, const ExamTime& start, const QDateTime& now)
{
    return QDateTime(day, QTime(start.hour(), start.minute())) < now;
}

// An exam may be deleted until it starts, and only by a user who may act on its college.
[[nodiscard]] inline bool mayDeleteExam(const QDate& day, const ExamTime& start, const QString& collegeId,
                                        const User& user, const QDateTime& now)
{
    return !examHasStarted(day, start, now) && canAccessCollege(user, collegeId);
}
