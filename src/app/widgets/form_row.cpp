/*
 * Lays out an optional caption, the input and a support line with a reserved error line, in that
 * order. The input is reparented into the row, and setError() sets both the support line's error
 * and the input's "invalid" style role.
 */
#include "app/widgets/form_row.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/theme/style_role.h"
#include "app/widgets/field_support_line.h"

using namespace Qt::StringLiterals;

FormRow::FormRow(const QString& label, QWidget* input, const QString& helpText, QWidget* parent)
    : QWidget(parent), m_input(input), m_support(new FieldSupportLine(helpText, true, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    if (!label.isEmpty()) {
        auto* caption = new QLabel(label, this);
        caption->setProperty("textRole", u"fieldLabel"_s);
        layout->addWidget(caption);
    }
    // Reparenting before adding puts the input in the row even if it came from another parent.
    input->setParent(this);
    layout->addWidget(input);
    layout->addWidget(m_support);
}

void FormRow::setError(const std::optional<QString>& error)
{
    m_support->setError(error);
    setStyleRole(m_input, "invalid", error.has_value());
}

std::optional<QString> FormRow::error() const
{
    return m_support->error();
}
