/*
 * Puts a line edit with a leading calendar icon above a hidden error label, and reports Enter as
 * submitted. The error label's visibility is the error state. error() reads that visibility, and
 * setError sets the label's text, its visibility and the edit's invalid property together.
 */
#include "app/date_time/date_text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"

DateTextField::DateTextField(const QString& hint, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_error(new QLabel(this))
{
    m_edit->setPlaceholderText(hint);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { border-radius: 4px; }"));
    m_edit->addAction(appIcon(AppIcon::Calendar, AppTheme::grey), QLineEdit::LeadingPosition);
    m_error->setProperty("role", "fieldError");
    m_error->setWordWrap(true);
    m_error->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_edit);
    layout->addWidget(m_error);
    // textEdited fires only for user edits, so setText leaves a shown error in place.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { setError(std::nullopt); });
    connect(m_edit, &QLineEdit::returnPressed, this, &DateTextField::submitted);
}

QString DateTextField::text() const { return m_edit->text(); }

void DateTextField::setText(const QString& text) { m_edit->setText(text); }

std::optional<QString> DateTextField::error() const
{
    if (m_error->isHidden())
        return std::nullopt;
    return m_error->text();
}

void DateTextField::setError(const std::optional<QString>& error)
{
    m_error->setText(error.value_or(QString()));
    m_error->setVisible(error.has_value());
    // Unpolishing and polishing make the style reapply rules that select on the invalid property;
    // changing the property alone does not do that.
    m_edit->setProperty("invalid", error.has_value());
    m_edit->style()->unpolish(m_edit);
    m_edit->style()->polish(m_edit);
}
