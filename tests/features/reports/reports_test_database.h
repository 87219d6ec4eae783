#pragma once

#include <memory>

#include <QDate>
#include <QDateTime>
#include <QString>

#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/accounts/domain/user.h"
#include "features/records/colleges/colleges_module.h"
#include "features/reports/reports_module.h"
#include "support/temp_folder.h"
#include "support/test_services.h"

// A real database file in a temporary folder with the reports chain wired over it by the reports
// module (with the colleges look-up its holder reads), and bare-SQL helpers that store reference
// rows, exams and seat ranges.
class ReportsTestDatabase {
public:
    ReportsTestDatabase()
    {
        registerTestBasics(m_services, m_folder);
        registerReportsModule(m_services);
        registerCollegeLookupModule(m_services);
        m_handle = m_services.get<DatabaseHandle>();
    }

    template <class T> [[nodiscard]] std::shared_ptr<T> get() { return m_services.get<T>(); }

    [[nodiscard]] LocalDatabase& db() const { return m_handle->db(); }

    void addCollege(const QString& id, const QString& name) const
    {
        db().customStatement(QStringLiteral("INSERT INTO colleges (id, name) VALUES (?, ?)"), {id, name});
    }
    void addHall(const QString& id, const QString& name, int seats) const
    {
        db().customStatement(QStringLiteral("INSERT INTO halls (id, name, total_seats) VALUES (?, ?, ?)"),
                             {id, name, seats});
    }
    // An exam stored at the start of its day, shifted by `shiftHours` (a later change of the
    // machine's time zone moves the stored moment off the local midnight).
    void addExam(const QString& id, const QDate& day, const QString& start, const QString& end,
                 const QString& collegeId, const QString& subject, int students, int shiftHours = 0) const
    {
        const qint64 stored = day.startOfDay().toSecsSinceEpoch() + qint64(shiftHours) * 3600;
        db().customStatement(QStringLiteral("INSERT INTO exams (id, subject_name, student_count, exam_date, "
                                            "start_time, end_time, college_id, study_group) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                             {id, subject, students, stored, start, end, collegeId, QStringLiteral("الأولى")});
    }
    void addSeats(const QString& examId, const QString& hallId, int startSeat, int endSeat,
                  const QString& pattern = QStringLiteral("all")) const
    {
        db().customStatement(QStringLiteral("INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat, "
                                            "pattern) VALUES (?, ?, ?, ?, ?)"),
                             {examId, hallId, startSeat, endSeat, pattern});
    }
    // Removes a row that exams or seat ranges still name, as an older program could leave behind.
    void removeReferencedRow(const QString& table, const QString& id) const
    {
        db().customStatement(QStringLiteral("PRAGMA foreign_keys = OFF"));
        // The table name comes from the test's own constants.
        db().customStatement(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE id = ?"), {id});
        db().customStatement(QStringLiteral("PRAGMA foreign_keys = ON"));
    }

    [[nodiscard]] static User userWithRole(UserRole role)
    {
        return {QStringLiteral("u1"),
                RequiredText(QStringLiteral("أحمد")),
                Email(QStringLiteral("u1@depot")),
                role,
                role == UserRole::CollegeRep ? std::optional(QStringLiteral("c1")) : std::nullopt,
                {},
                std::nullopt};
    }

private:
    TempFolder m_folder;
    ServiceLocator m_services;
    std::shared_ptr<DatabaseHandle> m_handle;
};

// Three days of a small centre whose every figure is counted by hand in the tests:
//   halls h1 "قاعة أ" (50 seats), h2 "قاعة ب" (100), h3 "قاعة ج" (30, never used), hx (gone);
//   colleges c1 and c3 both named "الهندسة", c2 "الطب", c5 (gone);
//   day 1: e1 09:00-11:00 c1 60 students, h2 1-10 then h1 1-50;
//          e2 09:00-12:00 c2 40 students, h2 11-90 odd (40 seats);
//          e3 11:00-13:00 c3 45 students, h1 1-45 even (22 seats), touching e1, stored 3 hours
//          after the day's start;
//   day 2: e4 10:00-12:00 c1 20 students, h2 1-10 and h2 21-30;
//   day 3: e5 08:00-09:00 c5 10 students, hx 1-10;
//   day 4: no exam.
class SmallCentre : public ReportsTestDatabase {
public:
    static inline const QDate day1{2026, 3, 2};

    SmallCentre()
    {
        db().transaction([this] { addRows(); });
        removeReferencedRow(QStringLiteral("colleges"), QStringLiteral("c5"));
        removeReferencedRow(QStringLiteral("halls"), QStringLiteral("hx"));
    }

private:
    void addRows() const
    {
        addCollege(QStringLiteral("c1"), QStringLiteral("الهندسة"));
        addCollege(QStringLiteral("c2"), QStringLiteral("الطب"));
        addCollege(QStringLiteral("c3"), QStringLiteral("الهندسة"));
        addCollege(QStringLiteral("c5"), QStringLiteral("الزراعة"));
        addHall(QStringLiteral("h1"), QStringLiteral("قاعة أ"), 50);
        addHall(QStringLiteral("h2"), QStringLiteral("قاعة ب"), 100);
        addHall(QStringLiteral("h3"), QStringLiteral("قاعة ج"), 30);
        addHall(QStringLiteral("hx"), QStringLiteral("قاعة محذوفة"), 40);

        addExam(QStringLiteral("e1"), day1, QStringLiteral("09:00"), QStringLiteral("11:00"), QStringLiteral("c1"),
                QStringLiteral("رياضيات"), 60);
        addSeats(QStringLiteral("e1"), QStringLiteral("h2"), 1, 10);
        addSeats(QStringLiteral("e1"), QStringLiteral("h1"), 1, 50);
        addExam(QStringLiteral("e2"), day1, QStringLiteral("09:00"), QStringLiteral("12:00"), QStringLiteral("c2"),
                QStringLiteral("تشريح"), 40);
        addSeats(QStringLiteral("e2"), QStringLiteral("h2"), 11, 90, QStringLiteral("odd"));
        addExam(QStringLiteral("e3"), day1, QStringLiteral("11:00"), QStringLiteral("13:00"), QStringLiteral("c3"),
                QStringLiteral("فيزياء"), 45, 3);
        addSeats(QStringLiteral("e3"), QStringLiteral("h1"), 1, 45, QStringLiteral("even"));
        addExam(QStringLiteral("e4"), day1.addDays(1), QStringLiteral("10:00"), QStringLiteral("12:00"),
                QStringLiteral("c1"), QStringLiteral("كيمياء"), 20);
        addSeats(QStringLiteral("e4"), QStringLiteral("h2"), 1, 10);
        addSeats(QStringLiteral("e4"), QStringLiteral("h2"), 21, 30);
        addExam(QStringLiteral("e5"), day1.addDays(2), QStringLiteral("08:00"), QStringLiteral("09:00"),
                QStringLiteral("c5"), QStringLiteral("أحياء"), 10);
        addSeats(QStringLiteral("e5"), QStringLiteral("hx"), 1, 10);
    }
};

// The small centre's first day, as the report tests name it.
inline const QDate day1 = SmallCentre::day1;
