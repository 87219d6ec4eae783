#pragma once

// A centre's five years of exams, written with bare SQL into a program's database file: 40 halls
// of 100 seats, 12 colleges, 25 creators, 10 exam types, and from two years back to three ahead
// 100,000 exams of one to three hours (25 to 85 a day) seated in 300,000 ranges (one to five each).

#include <algorithm>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QString>

#include "core/identifiers.h"

namespace centre_data {

inline constexpr int hallCount = 40;
inline constexpr int seatsPerHall = 100;
inline constexpr int collegeCount = 12;
inline constexpr int creatorCount = 25;
inline constexpr int examTypeCount = 10;
// Every account, the creators included.
inline constexpr quint32 accountCount = 500;
// Two years back and three ahead.
inline constexpr int firstDay = -2 * 365;
inline constexpr int dayCount = 5 * 365;
inline constexpr int examCount = 100'000;
inline constexpr int seatRangeCount = 300'000;
inline constexpr int fewestExamsADay = 25;
inline constexpr int mostExamsADay = 85;
inline constexpr int fewestRangesAnExam = 1;
inline constexpr int mostRangesAnExam = 5;

// Each college's courses: 4 programs of 5 levels, 30 courses a level.
inline constexpr int programsACollege = 4;
inline constexpr int levelsAProgram = 5;
inline constexpr int coursesALevel = 30;

inline const char* const clockTimes[] = {"08:00", "09:00", "10:00", "11:00", "12:00", "13:00",
                                         "14:00", "15:00", "16:00", "17:00", "18:00"};

// A bare prepared statement on the bare connection, kept for the whole run.
class Bare {
public:
    Bare(sqlite3* db, const char* sql)
    {
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr);
    }
    ~Bare() { sqlite3_finalize(m_statement); }
    Bare(const Bare&) = delete;
    Bare& operator=(const Bare&) = delete;

    void bind(int at, qint64 value) const { sqlite3_bind_int64(m_statement, at, value); }
    void bind(int at, const std::string& text) const
    {
        sqlite3_bind_text(m_statement, at, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
    }
    // Steps every row, reading each column in its stored type.
    void drain() const
    {
        while (sqlite3_step(m_statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(m_statement); ++column) {
                if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(m_statement, column));
                else
                    benchmark::DoNotOptimize(sqlite3_column_int64(m_statement, column));
            }
        }
        sqlite3_reset(m_statement);
    }
    void run() const
    {
        sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
    }
    // The first column of the first row.
    [[nodiscard]] qint64 integer() const
    {
        sqlite3_step(m_statement);
        const qint64 value = sqlite3_column_int64(m_statement, 0);
        sqlite3_reset(m_statement);
        return value;
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// A bare connection to the file, opened as the program opens its own: one thread uses it.
inline sqlite3* openBare(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    return db;
}

inline void execute(sqlite3* db, const char* sql)
{
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

inline qint64 dayStart(int daysFromToday)
{
    return QDate::currentDate().addDays(daysFromToday).startOfDay().toSecsSinceEpoch();
}

inline std::string numbered(const char* prefix, quint32 number)
{
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

// A random count between fewest and most that still lets the draws left after it (each between
// fewest and most too) bring the total to exactly what remains.
inline int countTowards(QRandomGenerator& random, int fewest, int most, qint64 remaining, qint64 drawsLeft)
{
    const qint64 low = std::max<qint64>(fewest, remaining - (drawsLeft - 1) * most);
    const qint64 high = std::min<qint64>(most, remaining - (drawsLeft - 1) * fewest);
    return int(random.bounded(low, high + 1));
}

inline void generateReferenceRows(sqlite3* db)
{
    Bare college(db, "INSERT INTO colleges (id, name) VALUES (?, ?)");
    for (quint32 i = 0; i < collegeCount; ++i) {
        college.bind(1, numbered("college-", i));
        college.bind(2, numbered("كلية ", i));
        college.run();
    }
    Bare profile(db, "INSERT INTO profiles (id, email, password_hash, password_salt, full_name, role, college_id) "
                     "VALUES (?, ?, '', '', ?, 'college_rep', ?)");
    for (quint32 i = 0; i < creatorCount; ++i) {
        profile.bind(1, numbered("user-", i));
        profile.bind(2, numbered("user", i) + "@depot");
        profile.bind(3, numbered("مستخدم ", i));
        profile.bind(4, numbered("college-", i % collegeCount));
        profile.run();
    }
    Bare type(db, "INSERT INTO exam_types (id, name) VALUES (?, ?)");
    for (quint32 i = 0; i < examTypeCount; ++i) {
        type.bind(1, numbered("type-", i));
        type.bind(2, numbered("نوع ", i));
        type.run();
    }
    Bare hall(db, "INSERT INTO halls (id, name, total_seats, priority) VALUES (?, ?, ?, ?)");
    Bare section(db, "INSERT INTO hall_sections (id, hall_id, name, start_seat, end_seat, display_order) "
                     "VALUES (?, ?, ?, ?, ?, ?)");
    for (quint32 i = 0; i < hallCount; ++i) {
        hall.bind(1, numbered("hall-", i));
        hall.bind(2, numbered("قاعة ", i));
        hall.bind(3, seatsPerHall);
        hall.bind(4, i % 5);
        hall.run();
        for (quint32 part = 0; part < 2; ++part) {
            section.bind(1, numbered("section-", i * 2 + part));
            section.bind(2, numbered("hall-", i));
            section.bind(3, part == 0 ? "أمام" : "خلف");
            section.bind(4, part == 0 ? 1 : seatsPerHall / 2 + 1);
            section.bind(5, part == 0 ? seatsPerHall / 2 : seatsPerHall);
            section.bind(6, part);
            section.run();
        }
    }
}

// A centre's exams: every day of five years holds 25 to 85 exams of one to three hours, each
// seated in one to five ranges and booked some days before the day; examCount exams and
// seatRangeCount ranges in all.
inline void generateExams(sqlite3* db)
{
    QRandomGenerator random(42);
    Bare exam(db, "INSERT INTO exams (id, subject_name, student_count, extra_seats, exam_date, start_time, end_time, "
                  "college_id, faculty_year, program, created_by, created_at, study_group, exam_type_id, "
                  "academic_year, seating_mode) VALUES (?, 'رياضيات', ?, 0, ?, ?, ?, ?, 'الثالثة', 'هندسة', ?, ?, "
                  "'الأولى', ?, '2026/2027', 'sequential')");
    Bare allocation(db, "INSERT INTO seat_allocations (exam_id, hall_id, start_seat, end_seat, created_at, pattern) "
                        "VALUES (?, ?, ?, ?, ?, ?)");
    const char* const patterns[] = {"all", "all", "odd", "even"};
    constexpr int startChoices = int(std::size(clockTimes));
    qint64 examsLeft = examCount;
    qint64 rangesLeft = seatRangeCount;
    for (int day = firstDay; day < firstDay + dayCount; ++day) {
        const qint64 start = dayStart(day);
        const int exams = countTowards(random, fewestExamsADay, mostExamsADay, examsLeft, firstDay + dayCount - day);
        for (int i = 0; i < exams; ++i, --examsLeft) {
            const std::string id = generateUuidV4().toStdString();
            const int begins = int(random.bounded(startChoices - 3));
            const qint64 bookedAt = start - qint64(random.bounded(1, 60)) * 86400;
            exam.bind(1, id);
            exam.bind(2, random.bounded(10, 150));
            exam.bind(3, start);
            exam.bind(4, clockTimes[begins]);
            exam.bind(5, clockTimes[begins + 1 + int(random.bounded(3))]);
            exam.bind(6, numbered("college-", random.bounded(collegeCount)));
            exam.bind(7, numbered("user-", random.bounded(creatorCount)));
            exam.bind(8, bookedAt);
            exam.bind(9, numbered("type-", random.bounded(examTypeCount)));
            exam.run();
            const int ranges = countTowards(random, fewestRangesAnExam, mostRangesAnExam, rangesLeft, examsLeft);
            rangesLeft -= ranges;
            for (int r = 0; r < ranges; ++r) {
                const int first = int(random.bounded(1, seatsPerHall - 20));
                allocation.bind(1, id);
                allocation.bind(2, numbered("hall-", random.bounded(hallCount)));
                allocation.bind(3, first);
                allocation.bind(4, first + int(random.bounded(20)));
                allocation.bind(5, bookedAt);
                allocation.bind(6, patterns[random.bounded(4)]);
                allocation.run();
            }
        }
    }
}

// Every college's 600 courses.
inline void generateCourses(sqlite3* db)
{
    Bare course(db, "INSERT INTO courses (id, course_code, name, level_name, college_id, program_name, created_at) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    quint32 number = 0;
    for (quint32 college = 0; college < collegeCount; ++college) {
        for (quint32 program = 0; program < programsACollege; ++program) {
            for (quint32 level = 0; level < levelsAProgram; ++level) {
                for (quint32 i = 0; i < coursesALevel; ++i, ++number) {
                    course.bind(1, numbered("course-", number));
                    course.bind(2, numbered("C", number));
                    course.bind(3, numbered("مقرر دراسي في تخصص البرنامج رقم ", number));
                    course.bind(4, numbered("المستوى ", level));
                    course.bind(5, numbered("college-", college));
                    course.bind(6, numbered("برنامج ", program));
                    course.bind(7, now);
                    course.run();
                }
            }
        }
    }
}

// The accounts beyond the centre's creators, up to the given count, college representatives
// spread over the colleges, in one transaction.
inline void generateAccounts(sqlite3* db, quint32 count)
{
    Bare profile(db, "INSERT INTO profiles (id, email, password_hash, password_salt, full_name, role, "
                     "college_id) VALUES (?, ?, '', '', ?, 'college_rep', ?)");
    execute(db, "BEGIN IMMEDIATE");
    for (quint32 i = creatorCount; i < count; ++i) {
        profile.bind(1, numbered("user-", i));
        profile.bind(2, numbered("user", i) + "@depot");
        profile.bind(3, numbered("مستخدم ", i));
        profile.bind(4, numbered("college-", i % collegeCount));
        profile.run();
    }
    execute(db, "COMMIT");
}

// Writes the reference rows and the exams in one transaction, then lets SQLite gather its
// statistics.
inline void generateCentre(sqlite3* db)
{
    execute(db, "BEGIN IMMEDIATE");
    generateReferenceRows(db);
    generateExams(db);
    execute(db, "COMMIT");
    execute(db, "ANALYZE");
}

// The centre with every college's courses and its accounts, as the pages see it.
inline void generateCentreWithCoursesAndAccounts(sqlite3* db)
{
    generateCentre(db);
    execute(db, "BEGIN IMMEDIATE");
    generateCourses(db);
    execute(db, "COMMIT");
    generateAccounts(db, accountCount);
}

} // namespace centre_data
