/*
 * Checks that LocalDatabase's eight table descriptors render exact CREATE TABLE statements in a
 * fixed order, and that a nullable column with a default renders as expected. It also checks that
 * opening a new file stores exactly those tables, with user_version 2, foreign keys on and the
 * delete journal mode. statementCases is the single expected source: the generated statements must
 * match it character for character, and the stored schema must match it after a fixed rewrite.
 */
#include <gtest/gtest.h>

#include <QString>

#include "database/local_database.h"
#include "support/temp_folder.h"

using namespace Qt::StringLiterals;

namespace {

// Holds the expected table name and statement, listed in the order allTables returns them.
struct StatementCase {
    const char* table;
    const char* statement;
};

// Every statement starts with CREATE TABLE IF NOT EXISTS and ends with ";". The third test relies
// on both to derive the text SQLite stores. Date defaults use strftime('%s'), giving whole seconds
// to match how date-times are stored.
const StatementCase statementCases[] = {
    {"colleges",
     R"(CREATE TABLE IF NOT EXISTS "colleges" ("id" TEXT NOT NULL, "name" TEXT NOT NULL, "created_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), PRIMARY KEY ("id"));)"},
    {"courses",
     R"(CREATE TABLE IF NOT EXISTS "courses" ("id" TEXT NOT NULL, "course_code" TEXT NOT NULL, "name" TEXT NOT NULL, "level_name" TEXT NOT NULL, "college_id" TEXT NULL REFERENCES colleges (id), "program_name" TEXT NOT NULL, "created_at" INTEGER NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), PRIMARY KEY ("id"));)"},
    {"exam_types",
     R"(CREATE TABLE IF NOT EXISTS "exam_types" ("id" TEXT NOT NULL, "name" TEXT NOT NULL, "created_at" INTEGER NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), PRIMARY KEY ("id"));)"},
    {"profiles",
     R"(CREATE TABLE IF NOT EXISTS "profiles" ("id" TEXT NOT NULL, "email" TEXT NOT NULL, "password_hash" TEXT NOT NULL, "password_salt" TEXT NOT NULL, "full_name" TEXT NULL, "role" TEXT NOT NULL, "college_id" TEXT NULL REFERENCES colleges (id), "updated_at" INTEGER NULL, "created_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), PRIMARY KEY ("id"), CONSTRAINT profiles_role_check CHECK (role IN ('admin', 'college_rep', 'exam_officer', 'schedule_monitor')));)"},
    {"exams",
     R"(CREATE TABLE IF NOT EXISTS "exams" ("id" TEXT NOT NULL, "subject_name" TEXT NOT NULL, "student_count" INTEGER NOT NULL, "extra_seats" INTEGER NULL DEFAULT 0, "exam_date" INTEGER NOT NULL, "start_time" TEXT NOT NULL, "end_time" TEXT NOT NULL, "college_id" TEXT NOT NULL REFERENCES colleges (id), "faculty_year" TEXT NULL, "program" TEXT NULL, "created_by" TEXT NULL REFERENCES profiles (id), "created_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), "study_group" TEXT NOT NULL, "exam_type_id" TEXT NULL REFERENCES exam_types (id), "academic_year" TEXT NULL, "seating_mode" TEXT NOT NULL DEFAULT 'sequential', PRIMARY KEY ("id"), CONSTRAINT exams_check CHECK (end_time > start_time), CONSTRAINT exams_seating_mode_check CHECK (seating_mode IN ('sequential', 'odd_even')), CONSTRAINT exams_student_count_check CHECK (student_count > 0));)"},
    {"halls",
     R"(CREATE TABLE IF NOT EXISTS "halls" ("id" TEXT NOT NULL, "name" TEXT NOT NULL, "total_seats" INTEGER NOT NULL, "created_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), "priority" INTEGER NOT NULL DEFAULT 0, PRIMARY KEY ("id"), CONSTRAINT halls_total_seats_check CHECK (total_seats > 0));)"},
    {"hall_sections",
     R"(CREATE TABLE IF NOT EXISTS "hall_sections" ("id" TEXT NOT NULL, "hall_id" TEXT NOT NULL REFERENCES halls (id), "name" TEXT NOT NULL, "start_seat" INTEGER NOT NULL, "end_seat" INTEGER NOT NULL, "display_order" INTEGER NOT NULL DEFAULT 0, "created_at" INTEGER NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), PRIMARY KEY ("id"), CONSTRAINT valid_seat_range CHECK (start_seat > 0 AND end_seat >= start_seat));)"},
    {"seat_allocations",
     R"(CREATE TABLE IF NOT EXISTS "seat_allocations" ("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "exam_id" TEXT NOT NULL REFERENCES exams (id), "hall_id" TEXT NOT NULL REFERENCES halls (id), "start_seat" INTEGER NOT NULL, "end_seat" INTEGER NOT NULL, "created_at" INTEGER NOT NULL DEFAULT (CAST(strftime('%s', CURRENT_TIMESTAMP) AS INTEGER)), "pattern" TEXT NOT NULL DEFAULT 'all', CONSTRAINT seat_allocations_check CHECK (end_seat >= start_seat), CONSTRAINT seat_allocations_pattern_check CHECK (pattern IN ('all', 'odd', 'even')), CONSTRAINT seat_allocations_start_seat_check CHECK (start_seat > 0));)"},
};

TEST(Schema, buildsTheEightStatementsCharacterForCharacterInTableOrder)
{
    LocalDatabase db(openConnection(QStringLiteral("/nonexistent/never-opened.db")));
    const auto tables = db.allTables();
    // Checking the count first keeps the index in range for both arrays. SCOPED_TRACE names the
    // table on failure.
    ASSERT_EQ(tables.size(), std::size(statementCases));
    for (size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(statementCases[i].table);
        EXPECT_EQ(tables[i]->tableName(), QString::fromLatin1(statementCases[i].table));
        EXPECT_EQ(createTableStatement(*tables[i]), QString::fromUtf8(statementCases[i].statement));
    }
}

TEST(Schema, writesTheExtraSeatsColumnDefinition)
{
    LocalDatabase db(openConnection(QStringLiteral("/nonexistent/never-opened.db")));
    // extra_seats is nullable with a literal default, so it must render as NULL DEFAULT 0.
    EXPECT_EQ(columnDefinition(db.exams().extraSeats()), QStringLiteral("\"extra_seats\" INTEGER NULL DEFAULT 0"));
}

TEST(Schema, aFreshFileStoresExactlyTheEightStatements)
{
    TempFolder folder;
    LocalDatabase db(openConnection(folder.file(u"t.db"_s)));
    const auto rows = db.customSelect(QStringLiteral(
        "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
    ASSERT_EQ(rows.size(), std::size(statementCases));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].readString(u"name"_s), QString::fromLatin1(statementCases[i].table));
        // SQLite stores the statement without "IF NOT EXISTS" and the final ";".
        QString expected = QString::fromUtf8(statementCases[i].statement);
        // The rewrite turns the expected statement into the stored form the earlier comment
        // describes.
        expected.replace(QStringLiteral("CREATE TABLE IF NOT EXISTS "), QStringLiteral("CREATE TABLE "));
        expected.chop(1);
        EXPECT_EQ(rows[i].readString(u"sql"_s), expected);
    }
    // A new file must come out at schema version 2, with foreign keys enforced and the delete
    // journal mode.
    EXPECT_EQ(db.customSelect(QStringLiteral("PRAGMA user_version")).front().value(0).toLongLong(), 2);
    EXPECT_EQ(db.customSelect(QStringLiteral("PRAGMA foreign_keys")).front().value(0).toLongLong(), 1);
    EXPECT_EQ(db.customSelect(QStringLiteral("PRAGMA journal_mode")).front().value(0).toString(),
              QStringLiteral("delete"));
}

} // namespace
