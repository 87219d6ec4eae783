#pragma once

#include <stdexcept>

#include <QString>
#include <QStringList>

#include "database/table_descriptor.h"

// The columns one statement selects, in order: its SELECT list and where each of them lies in a
// result row, so that a reader of a few columns names the columns it reads rather than counting.
class SelectedColumns {
public:
    // Qualified column names or other terms ("\"exams\".rowid"), in the order they are selected.
    explicit SelectedColumns(QStringList terms) : m_terms(std::move(terms)) {}

    [[nodiscard]] QString list() const { return m_terms.join(u", "); }
    // Where a selected term lies in a row; std::logic_error for a term the statement does not select.
    [[nodiscard]] int at(const QString& term) const
    {
        const qsizetype index = m_terms.indexOf(term);
        if (index < 0)
            throw std::logic_error("a column read that the statement does not select: " + term.toStdString());
        return int(index);
    }
    [[nodiscard]] int at(const ColumnDescriptor& column) const { return at(column.qualifiedName()); }

private:
    QStringList m_terms;
};
