/*
 * Sets up a real database file in a temporary folder, wires the exam services over it, and seeds
 * colleges c1 and c2 and profile u1. Members are built in declaration order: the folder, then the
 * service locator over it, then the handle, engine and repository taken from that locator. That
 * order is why the constructor body can already insert through db(). Each instance owns its own
 * folder, so tests share no rows. The booking helpers take their dates from today's date plus a
 * day offset, so the default booking is always tomorrow whenever the tests run.
 */
#pragma once

#include <memory>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/exams/data/schedule_exam_request_model.h"
#include "features/exams/data/seat_allocation_engine.h"
#include "features/exams/domain/exam_repository.h"
#include "features/exams/domain/schedule_exam_request.h"
#include "features/exams/exams_module.h"
#include "features/records/colleges/colleges_module.h"
#include "features/records/courses/courses_module.h"
#include "features/records/exam_types/exam_types_module.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

// A real database file in a temporary folder with the exam chain wired over it by the exams
// module (and the colleges, courses and exam types the booking form reads), and small helpers that add reference rows
// with bare SQL.
class ExamTestDatabase {
public:
    // Runs after m_services is built, because the three pointers are declared after it; each
    // pointer is fetched once and kept for the fixture's life.
    ExamTestDatabase()
        : m_handle(m_services.get<DatabaseHandle>()), m_engine(m_services.get<SeatAllocationEngine>()),
          m_repository(m_services.get<ExamRepository>())
    {
        // The ids c1, c2 and u1 match those the samples, the booking helpers and the use case
        // tests assume.
        addCollege(QStringLiteral("c1"), QStringLiteral("الهندسة"));
        addCollege(QStringLiteral("c2"), QStringLiteral("الطب"));
        addProfile(QStringLiteral("u1"), QStringLiteral("أحمد"));
    }

    // Reaches the database through the handle on every call.
    [[nodiscard]] LocalDatabase& db() const { return m_handle->db(); }
    [[nodiscard]] const std::shared_ptr<DatabaseHandle>& handle() const { return m_handle; }
    [[nodiscard]] SeatAllocationEngine& engine() const { return *m_engine; }
    [[nodiscard]] const std::shared_ptr<ExamRepository>& repository() const { return m_repository; }
    // A registered service of the chain; state holders come fresh from their factories.
    template <class T> [[nodiscard]] std::shared_ptr<T> get() { return m_services.get<T>(); }

    void addCollege(const QString& id, const QString& name) const
    {
        // Bare SQL skips the repositories, so nothing here validates the row.
        db().customStatement(QStringLiteral("INSERT INTO colleges (id, name) VALUES (?, ?)"), {id, name});
    }
    void addProfile(const QString& id, const QString& name) const
    {
        // The password hash and salt are left empty and the role is fixed. The email is built from
        // the id, so each distinct id gives a distinct email.
        db().customStatement(
            QStringLiteral("INSERT INTO profiles (id, email, password_hash, password_salt, full_name, role) "
                           "VALUES (?, ?, '', '', ?, 'exam_officer')"),
            {id, id + QStringLiteral("@depot"), name});
    }
    void addHall(const QString& id, const QString& name, int seats, int priority = 0) const
    {
        // Priority defaults to 0 when a test does not give one.
        db().customStatement(QStringLiteral("INSERT INTO halls (id, name, total_seats, priority) VALUES (?, ?, ?, ?)"),
                             {id, name, seats, priority});
    }
    void addCourse(const QString& id, const QString& name, const QString& program, const QString& level,
                   const QString& collegeId = QStringLiteral("c1")) const
    {
        // The course code reuses the id.
        db().customStatement(
            QStringLiteral("INSERT INTO courses (id, course_code, name, level_name, program_name, college_id) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {id, id, name, level, program, collegeId});
    }
    [[nodiscard]] qint64 rowCount(const QString& table) const
    {
        // The table name comes from the test's own constants.
        return db()
            .customSelect(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table)
            .front()
            .readInt(QStringLiteral("n"));
    }

    // A booking of tomorrow (or `daysAhead`) for college c1 by user u1.
    [[nodiscard]] static ScheduleExamRequestModel booking(const QString& start, const QString& end, int students,
                                                          SeatPattern pattern = SeatPattern::All, int daysAhead = 1)
    {
        ScheduleExamRequestModel request;
        request.subjectName = QStringLiteral("رياضيات");
        request.studentCount = students;
        request.examDate = dayText(daysAhead);
        request.startTime = start;
        request.endTime = end;
        request.collegeId = QStringLiteral("c1");
        request.createdBy = QStringLiteral("u1");
        request.studyGroup = QStringLiteral("الأولى");
        request.seatPattern = pattern;
        // The All pattern pairs with sequential seating; any other pattern pairs with odd-even.
        request.seatingMode = pattern == SeatPattern::All ? SeatingMode::Sequential : SeatingMode::OddEven;
        return request;
    }
    // The same booking as the repository takes it.
    [[nodiscard]] static ScheduleExamRequest request(const QString& start, const QString& end, int students,
                                                     SeatPattern pattern = SeatPattern::All, int daysAhead = 1)
    {
        const ScheduleExamRequestModel model = booking(start, end, students, pattern, daysAhead);
        // The day passed to onDay and the text date inside the model both come from daysAhead, so
        // they name the same day.
        return {model.onDay(day(daysAhead)), model.createdBy};
    }
    [[nodiscard]] static QString dayText(int daysAhead = 1)
    {
        // An ISO date such as 2026-03-03, counted from the local current date.
        return QDate::currentDate().addDays(daysAhead).toString(Qt::ISODate);
    }
    [[nodiscard]] static QDateTime day(int daysAhead = 1)
    {
        // Midnight at the start of that local day.
        return QDate::currentDate().addDays(daysAhead).startOfDay();
    }

private:
    // The exam chain over the folder's files, as the exams module wires it.
    struct WiredServices : ServiceLocator {
        explicit WiredServices(const TempFolder& folder)
        {
            // The test basics come first because the other modules register onto the folder-backed
            // services they provide.
            registerTestBasics(*this, folder);
            registerExamsCoreServices(*this);
            registerExamModule(*this);
            registerCollegeLookupModule(*this);
            registerCoursesModule(*this);
            registerExamTypesModule(*this);
        }
    };

    TempFolder m_folder;
    // Built after m_folder, on which it depends, and before the pointers that read from it.
    WiredServices m_services{m_folder};
    std::shared_ptr<DatabaseHandle> m_handle;
    std::shared_ptr<SeatAllocationEngine> m_engine;
    std::shared_ptr<ExamRepository> m_repository;
};
