#include "app/widgets/form_row.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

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
    input->setParent(this);
    layout->addWidget(input);
    layout->addWidget(m_support);
}

void FormRow::setError(const std::optional<QString>& error)
{
    m_support->setError(error);
    m_input->setProperty("invalid", error.has_value());
    m_input->style()->unpolish(m_input);
    m_input->style()->polish(m_input);
}

std::optional<QString> FormRow::error() const
{
    return m_support->error();
}
