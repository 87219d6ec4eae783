#pragma once

// A floor made of what the program itself sends: the statements an operation runs, captured from
// the program's connection once and then run bare on the same file, prepared once, every row
// stepped and every column read. When given, the day bounds are bound to each statement's first
// two parameters.

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sqlite3.h>

#include <QString>

#include "centre_data.h"
#include "core/exam_day.h"
#include "database/local_database.h"

class CapturedFloor {
public:
    CapturedFloor(LocalDatabase& db, sqlite3* bare, const std::function<void()>& operation,
                  std::optional<StoredDaySeconds> days = std::nullopt)
        : m_days(days)
    {
        std::vector<QString> texts;
        db.setStatementObserver([&](const QString& sql) { texts.push_back(sql); });
        operation();
        db.setStatementObserver({});
        for (const QString& sql : texts)
            m_statements.push_back(std::make_unique<centre_data::Bare>(bare, sql.toUtf8().constData()));
    }

    void read() const
    {
        for (const auto& statement : m_statements) {
            if (m_days) {
                statement->bind(1, m_days->from);
                statement->bind(2, m_days->until);
            }
            statement->drain();
        }
    }

private:
    std::optional<StoredDaySeconds> m_days;
    std::vector<std::unique_ptr<centre_data::Bare>> m_statements;
};

// A floor of what one operation reads: every read statement the program's connection ran during
// it, with the values it was run with written in (SQLite's expanded text), then run bare on the
// same file, prepared once, every row stepped and every column read. Writes and transaction
// statements are left out, since running them again would change the file, unless the operation
// writes and the floor's side takes its writes back.
class TracedFloor {
public:
    enum class Statements { Reads, ReadsAndWrites };

    TracedFloor(sqlite3* program, sqlite3* bare, const std::function<void()>& operation,
                Statements kept = Statements::Reads)
    {
        std::vector<std::string> texts;
        sqlite3_trace_v2(program, SQLITE_TRACE_STMT,
                         kept == Statements::Reads ? &TracedFloor::noteRead : &TracedFloor::noteStatement, &texts);
        operation();
        sqlite3_trace_v2(program, 0, nullptr, nullptr);
        for (const std::string& sql : texts)
            m_statements.push_back(std::make_unique<centre_data::Bare>(bare, sql.c_str()));
    }

    void read() const
    {
        for (const auto& statement : m_statements)
            statement->drain();
    }
    [[nodiscard]] size_t size() const { return m_statements.size(); }

private:
    static int noteRead(unsigned, void* texts, void* statement, void* unexpanded)
    {
        const std::string_view text(static_cast<const char*>(unexpanded));
        if (!isRead(text))
            return 0; // a write, a transaction's statement or a trigger's step
        return noteStatement(0, texts, statement, unexpanded);
    }
    static int noteStatement(unsigned, void* texts, void* statement, void* unexpanded)
    {
        if (std::string_view(static_cast<const char*>(unexpanded)).starts_with("--"))
            return 0; // a trigger's step, which its statement runs again
        char* expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        if (expanded)
            static_cast<std::vector<std::string>*>(texts)->emplace_back(expanded);
        sqlite3_free(expanded);
        return 0;
    }
    static bool isRead(std::string_view sql)
    {
        const auto startsWith = [sql](std::string_view word) {
            return sql.size() >= word.size() &&
                   std::ranges::equal(sql.substr(0, word.size()), word,
                                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
        };
        return startsWith("SELECT") || startsWith("WITH");
    }

    std::vector<std::unique_ptr<centre_data::Bare>> m_statements;
};
