#pragma once

// A floor made of what the program itself sends: the statements an operation runs, captured from
// the program's connection once and then run bare on the same file, prepared once, every row
// stepped and every column read. When given, the day bounds are bound to each statement's first
// two parameters.

#include <functional>
#include <memory>
#include <optional>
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
