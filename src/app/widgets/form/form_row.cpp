/*
 * Lays out an optional caption, an input and a support line with a reserved error line, and ties
 * the input's "invalid" style role to the shown error. The input comes through the constructor or
 * later through setInput().
 */
#include "app/widgets/form/form_row.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/theme/style_role.h"
#include "app/widgets/form/field_support_line.h"

using namespace Qt::StringLiterals;

FormRow::FormRow(const QString& label, QWidget* input, const QString& helpText, QWidget* parent)
    : FormRow(label, helpText, parent)
{
    setInput(input);
}

FormRow::FormRow(const QString& label, const QString& helpText, QWidget* parent)
    : QWidget(parent), m_support(new FieldSupportLine(helpText, true, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Without a label there is no caption, and setInput() then sets no buddy.
    if (!label.isEmpty()) {
        m_caption = new QLabel(label, this);
        m_caption->setProperty("textRole", u"fieldLabel"_s);
        layout->addWidget(m_caption);
    }
    layout->addWidget(m_support);
}

void FormRow::setInput(QWidget* input)
{
    m_input = input;
    // The input is reparented only when it is not already a child of the row.
    if (input->parentWidget() != this)
        input->setParent(this);
    if (m_caption)
        m_caption->setBuddy(input);
    // Between the caption and the help line.
    auto* column = static_cast<QVBoxLayout*>(layout());
    // Inserting before the support line places the input between the caption and the help line.
    column->insertWidget(column->indexOf(m_support), input);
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
