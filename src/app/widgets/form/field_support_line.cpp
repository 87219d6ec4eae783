#include "app/widgets/form/field_support_line.h"

#include <QGridLayout>
#include <QLabel>

#include "app/widgets/shown_with_parent.h"
#include "app/widgets/wrapped_label.h"

using namespace Qt::StringLiterals;

namespace {

// A hidden error line of one blank keeps the height of one line of error text.
const QString reservedText = u" "_s;

} // namespace

FieldSupportLine::FieldSupportLine(const QString& helpText, bool reserveErrorLine, QWidget* parent)
    : QWidget(parent), m_help(helpText.isEmpty() ? nullptr : new WrappedLabel(helpText, this)),
      m_error(new QLabel(this)), m_counter(new QLabel(this)), m_reserved(reserveErrorLine)
{
    // Most inputs have no help: a label that could never show is not made.
    if (m_help) {
        m_help->setObjectName(u"fieldHelp"_s);
        m_help->setProperty("textRole", u"fieldHelp"_s);
    }
    m_error->setObjectName(u"fieldError"_s);
    m_error->setProperty("role", u"fieldError"_s);
    m_counter->setObjectName(u"fieldCounter"_s);
    m_counter->setProperty("textRole", u"fieldHelp"_s);
    for (QLabel* label : {m_help, m_error, m_counter}) {
        if (!label)
            continue;
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(m_reserved);
        label->setSizePolicy(policy);
    }
    // Help and error share one place; the error stands in for the help while shown.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_help)
        layout->addWidget(m_help, 0, 0);
    layout->addWidget(m_error, 0, 0);
    layout->addWidget(m_counter, 0, 1, Qt::AlignTop | Qt::AlignTrailing);
    layout->setColumnStretch(0, 1);
    m_error->setText(reservedText);
    m_error->hide();
    m_counter->hide();
    updateVisibility();
}

void FieldSupportLine::setError(const std::optional<QString>& error)
{
    // The reserved blank is one line at any width: it wraps from the first error on, so that the
    // layouts of a page shown without errors need not ask each line its height for a width.
    if (error)
        m_error->setWordWrap(true);
    m_error->setText(error.value_or(reservedText));
    m_error->setVisible(error.has_value());
    updateVisibility();
}

std::optional<QString> FieldSupportLine::error() const
{
    if (m_error->isHidden())
        return std::nullopt;
    return m_error->text();
}

void FieldSupportLine::setCount(int length, int maximum)
{
    m_counter->setText(u"%1/%2"_s.arg(length).arg(maximum));
    m_counter->setVisible(maximum > 0);
    updateVisibility();
}

void FieldSupportLine::updateVisibility()
{
    const bool help = m_help && m_error->isHidden();
    if (m_help)
        setShownWithParent(m_help, help);
    setShownWithParent(this, m_reserved || help || !m_error->isHidden() || !m_counter->isHidden());
}
