/*
 * Sets up a test database: the constructor registers the test basics and the given modules on a
 * service locator over a temporary folder, then keeps the DatabaseHandle. The helpers seed rows
 * with bare SQL and count them.
 */
#pragma once

#include <memory>
#include <optional>

#include <QDate>
#include <QDateTime>
#include <QString>

#include "database/database_handle.h"
#include "support/test_services.h"

// The test basics over a temporary folder with the given modules registered on them, and helpers
// that add rows with bare SQL.
class RecordsTestDatabase {
public:
    // Each argument is a callable taking the locator. The comma fold calls them in argument order,
    // after the basics are registered and before the handle is fetched.
    template <class... Register> explicit RecordsTestDatabase(Register... registerModule)
    {
        registerTestBasics(services, folder);
        (registerModule(services), ...);
        handle = services.get<DatabaseHandle>();
    }

    [[nodiscard]] LocalDatabase& db() const { return handle->db(); }
    template <class T> [[nodiscard]] std::shared_ptr<T> get() { return services.get<T>(); }

    void addHall(const QString& id, const QString& name, int seats, qint64 priority = 0) const
    {
        db().customStatement(QStringLiteral("INSERT INTO halls (id, name, total_seats, priority) VALUES (?, ?, ?, ?)"),
                             {id, name, seats, priority});
    }
    void addSection(const QString& id, const QString& hallId, int startSeat, int endSeat, int displayOrder = 0) const
    {
        db().customStatement(QStringLiteral("INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat, "
                                            "display_order) VALUES (?, ?, ?, ?, ?, ?)"),
                             {id, hallId, QStringLiteral("S-") + id, startSeat, endSeat, displayOrder});
    }
    // An exam of the day `daysFromToday` away (negative: past), holding seats of the hall unless
    // the hall id is empty.
    void addExam(const QString& examId, const QString& hallId, int startSeat, int endSeat, int daysFromToday = 1,
                 const std::optional<QString>& examTypeId = std::nullopt) const
    {
        // OR IGNORE makes SQLite skip the insert on a constraint conflict, so repeated calls leave
        // the one college 'c1' that every exam points to.
        db().customStatement(QStringLiteral("INSERT OR IGNORE INTO colleges (id, name) VALUES ('c1', 'College')"));
        // The date binds as local midnight of today plus daysFromToday, e.g. -1 gives yesterday at
        // 00:00. Without examTypeId an empty QVariant is bound, which is NULL.
        db().customStatement(
            QStringLiteral("INSERT INTO exams (id, subject_name, student_count, exam_date, start_time, "
                           "end_time, college_id, study_group, exam_type_id) VALUES (?, 'Maths', 10, "
                           "?, '09:00', '10:00', 'c1', 'G1', ?)"),
            {examId, QDate::currentDate().addDays(daysFromToday).startOfDay(),
             examTypeId ? QVariant(*examTypeId) : QVariant()});
        if (!hallId.isEmpty())
            db().customStatement(QStringLiteral("INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat) "
                                                "VALUES (?, ?, ?, ?)"),
                                 {examId, hallId, startSeat, endSeat});
    }
    // Both arguments are spliced into the SQL text, not bound. The default condition 1 counts
    // every row, and COUNT(*) without grouping returns one row for front() to read.
    [[nodiscard]] qint64 count(const QString& table, const QString& where = QStringLiteral("1")) const
    {
        // The table and the condition come from the test's own constants.
        return db()
            .customSelect(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2").arg(table, where))
            .front()
            .readInt(QStringLiteral("n"));
    }

    // Declared first, so destroyed last, after the services and handle built over it.
    TempFolder folder;
    ServiceLocator services;
    std::shared_ptr<DatabaseHandle> handle;
};
