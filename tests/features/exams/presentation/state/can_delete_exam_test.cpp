/*
 * Checks canDeleteExam over a table of cases, passing the clock in as now so each result is fixed:
 * the cases expect a yes only for an exam not yet started and a signed-in user allowed for its
 * college, and a no when signed out or while the session is still loading.
 */
#include <gtest/gtest.h>

#include "features/exams/exam_samples.h"
#include "features/exams/exam_test_helpers.h"
#include "features/exams/presentation/state/can_delete_exam.h"

using namespace Qt::StringLiterals;

TEST(CanDeleteExam, untilTheExamStartsAndOnlyForASignedInUserOfItsCollege)
{
    // 08:59 is one minute before the 09:00 start that the case names give the sample exam, so
    // today's exam still counts as not started; the last check adds 120 seconds to reach 09:01.
    const QDateTime now(QDate(2026, 12, 20), QTime(8, 59));
    const QDate today = now.date();
    const AuthState officer = Authenticated{userOf(UserRole::ExamOfficer)};
    struct Case {
        QString name;
        QDate day;
        AuthState auth;
        bool allowed;
    };
    const Case cases[] = {
        {u"today at 09:00, before it starts"_s, today, officer, true},
        {u"an earlier day"_s, today.addDays(-1), officer, false},
        {u"a later day"_s, today.addDays(1), officer, true},
        {u"own college"_s, today.addDays(1), Authenticated{userOf(UserRole::CollegeRep, u"c1"_s)}, true},
        {u"another college"_s, today.addDays(1), Authenticated{userOf(UserRole::CollegeRep, u"c2"_s)}, false},
        {u"schedule monitor"_s, today.addDays(1), Authenticated{userOf(UserRole::ScheduleMonitor)}, false},
        {u"signed out"_s, today.addDays(1), Unauthenticated{}, false},
        {u"session being checked"_s, today.addDays(1), AuthLoading{}, false},
    };
    // Each expectation carries the case name, so a failure shows which row broke.
    for (const Case& c : cases)
        EXPECT_EQ(canDeleteExam(c.auth, sampleExam(u"e1"_s, c.day), now), c.allowed) << qPrintable(c.name);

    // The same officer and the same day flip to refused once now passes the start.
    EXPECT_FALSE(canDeleteExam(officer, sampleExam(u"e1"_s, today), now.addSecs(120)))
        << "built after 09:00, today's exam offers no delete";
}
