/*
 * Gives each test its own database: a temporary folder, a file path inside it, and a LocalDatabase
 * on a connection to that path. The members initialise in declaration order, so the path exists
 * before the connection is built. The add helpers insert minimal valid rows into colleges, halls,
 * seat allocations and exams, and scalar and count read a single number back.
 */
#pragma once

#include <memory>

#include <QDateTime>
#include <QString>

#include "database/database.h"
#include "support/temp_folder.h"

// A LocalDatabase over a fresh file in a temporary folder.
struct DatabaseFixture {
    // The day of the exams addExam adds.
    static inline const QDate examDay{2026, 5, 29};

    TempFolder folder;
    QString path = folder.file(QStringLiteral("tovlira.db"));
    std::shared_ptr<LocalDatabase> db = std::make_shared<LocalDatabase>(openConnection(path));

    // Reads column 0 of the first row, so the query must return at least one row.
    qint64 scalar(const QString& sql) const { return db->customSelect(sql).front().value(0).toLongLong(); }
    qint64 count(const QString& table) const
    {
        // The table name is put inside double quotes, SQL identifier quoting, so it is taken
        // literally; e.g. count("exams") runs SELECT COUNT(*) FROM "exams".
        return scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
    }

    void addCollege(const QString& id, const QString& name = QStringLiteral("College"))
    {
        LocalCollegesCompanion c;
        c.id = id;
        c.name = name;
        db->insert(db->colleges(), c);
    }
    void addHall(const QString& id, qint64 seats = 40)
    {
        LocalHallsCompanion h;
        h.id = id;
        h.name = QStringLiteral("Hall ") + id;
        h.totalSeats = seats;
        db->insert(db->halls(), h);
    }
    qint64 addAllocation(const QString& examId, const QString& hallId, qint64 startSeat, qint64 endSeat)
    {
        LocalSeatAllocationsCompanion a;
        a.examId = examId;
        a.hallId = hallId;
        a.startSeat = startSeat;
        a.endSeat = endSeat;
        // Passes on whatever insert returns for the new allocation row.
        return db->insert(db->seatAllocations(), a);
    }
    void addExam(const QString& id, const QString& collegeId, const QDate& day = examDay)
    {
        LocalExamsCompanion e;
        e.id = id;
        e.subjectName = QStringLiteral("Maths");
        e.studentCount = 30;
        // The date is stored as the start of the given day, so exams added with the default all
        // fall on examDay.
        e.examDate = day.startOfDay();
        e.startTime = QStringLiteral("09:00");
        e.endTime = QStringLiteral("10:30");
        e.collegeId = collegeId;
        e.studyGroup = QStringLiteral("G1");
        db->insert(db->exams(), e);
    }
};
