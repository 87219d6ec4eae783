/*
 * Sets up a Google Test fixture that runs the program's own dependency wiring over a test database
 * seeded with a 200-seat hall and a second college. It gives tests helpers to sign a profile in,
 * book exams through the exam repository, move a booking into the past and answer the confirmation
 * dialog a page opens. signIn must run before book, because book stamps each request with the user
 * id that signIn stores. statement and examCount go straight to the database that the fixture's
 * services hold.
 */
#pragma once

#include <QCoreApplication>
#include <QTime>

#include "app/dialogs/confirmation_dialog.h"
#include "app/startup/composition_root.h"
#include "core/service_locator.h"
#include "features/accounts/auth_fixture.h"
#include "features/exams/domain/exam_repository.h"
#include "features/exams/exam_test_database.h"

// The program's own wiring over a real database with one hall of 200 seats and a second college,
// a signed-in user, and exams booked through the repository.
class ExamPageFixture : public AuthFixture {
protected:
    static inline const QString otherCollegeId = QStringLiteral("college-2");

    // Given to the AuthFixture base as its wiring function, so the services are filled by the
    // program's own configuration over test preferences and a test database in the folder.
    static void wireProgram(ServiceLocator& services, const TempFolder& folder)
    {
        configureDependencies(services, testPreferences(folder), testDatabase(folder));
    }

    ExamPageFixture() : AuthFixture(&wireProgram)
    {
        statement(u"INSERT INTO halls (id, name, total_seats, priority) VALUES ('a', 'القاعة الكبرى', 200, 1)"_qs);
        statement(u"INSERT INTO colleges (id, name) VALUES ('college-2', 'كلية الطب')"_qs);
    }

    void statement(const QString& sql) const { m_services.database->db().customStatement(sql); }
    [[nodiscard]] qint64 examCount() const
    {
        return m_services.database->db().customSelect(u"SELECT COUNT(*) AS n FROM exams"_qs).front().readInt(u"n"_qs);
    }

    void signIn(const QString& role = QStringLiteral("exam_officer"), std::optional<QString> college = std::nullopt,
                const QString& email = QStringLiteral("user@depot.org"))
    {
        // An open session is logged out first, so a second call in one test can switch role,
        // college or email before the new login.
        if (std::holds_alternative<Authenticated>(m_services.cubit->state()))
            m_services.cubit->logout();
        // The new profile's id is kept because book stamps it as createdBy on every request it
        // makes.
        m_userId = addProfile(email, password, role, std::move(college));
        m_services.cubit->login(email, password);
    }
    // Bookings lie ahead; an exam of yesterday is a booking moved back two days.
    void moveToYesterday(const QString& examId) const
    {
        // exam_date is shifted in seconds: 172800 is 2 × 86400.
        m_services.database->db().customStatement(u"UPDATE exams SET exam_date = exam_date - 172800 WHERE id = ?"_qs,
                                                  {examId});
    }

    // A one-hour exam of 10 students `daysAhead` days from today.
    QString book(const QString& subject, const QString& start, int daysAhead,
                 const QString& college = QString::fromLatin1(collegeId))
    {
        // The end is the start plus one hour in HH:mm: 09:00 gives 10:00, and since QTime wraps at
        // midnight, 23:30 gives 00:30.
        const QString end = QTime::fromString(start, u"HH:mm"_qs).addSecs(3600).toString(u"HH:mm"_qs);
        ScheduleExamRequest request = ExamTestDatabase::request(start, end, 10, SeatPattern::All, daysAhead);
        request.subjectName = subject;
        request.collegeId = college;
        request.createdBy = m_userId;
        const Result<Exam> exam = locator().get<ExamRepository>()->scheduleExam(request);
        // EXPECT rather than ASSERT, because ASSERT cannot return from a helper with a value; a
        // failed booking is reported with its subject and error, and an empty id is returned.
        EXPECT_TRUE(exam) << qPrintable(subject) << qPrintable(exam ? QString() : exam.error().message());
        return exam ? exam->id : QString();
    }

    // Answers the confirmation dialog the page opened.
    static void answerConfirmation(QWidget* page, bool confirm)
    {
        // Pending events run first, so a dialog opened through a queued call exists before it is
        // looked up; after the answer, deferred deletes are delivered so a closed dialog is gone
        // before the next lookup.
        QCoreApplication::processEvents();
        auto* dialog = page->window()->findChild<ConfirmationDialog*>();
        ASSERT_NE(dialog, nullptr);
        confirm ? dialog->confirm() : dialog->cancel();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    [[nodiscard]] static ConfirmationDialog* confirmation(QWidget* page)
    {
        // Only looks: findChild gives null when no dialog is open, which lets a test check that
        // none was opened.
        return page->window()->findChild<ConfirmationDialog*>();
    }

    static inline const QString password = QStringLiteral("Secret#2024");
    QString m_userId;
};
