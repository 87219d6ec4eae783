/*
 * Wraps a FormField whose line edit completes from a string list model. Typing filters the popup
 * by substring, ignoring case, and the trailing arrow opens the list for the current text.
 * Choosing an entry emits chosen, and only user edits emit textEdited. The setters skip equal
 * values, so they neither reset the model nor rewrite the text needlessly.
 */
#include "app/widgets/choice_field.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStringListModel>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"

namespace {

constexpr int listMaxHeight = 220;

} // namespace

ChoiceField::ChoiceField(const FormField::Options& options, int listWidth, QWidget* parent)
    : QWidget(parent), m_field(new FormField(options, this)), m_model(new QStringListModel(this)),
      m_completer(new QCompleter(m_model, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setFilterMode(Qt::MatchContains);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setMaxVisibleItems(6);
    QAbstractItemView* popup = m_completer->popup();
    popup->setObjectName(QStringLiteral("choiceList"));
    popup->setMaximumHeight(listMaxHeight);
    popup->setMinimumWidth(listWidth);
    // The list reads right to left whatever the field's own direction.
    popup->setLayoutDirection(Qt::RightToLeft);
    m_field->lineEdit()->setCompleter(m_completer);
    m_arrow = m_field->lineEdit()->addAction(appIcon(AppIcon::DropDown, AppTheme::grey), QLineEdit::TrailingPosition);
    connect(m_arrow, &QAction::triggered, this, &ChoiceField::openList);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this, &ChoiceField::chosen);
    connect(m_field->lineEdit(), &QLineEdit::textEdited, this, &ChoiceField::textEdited);
}

void ChoiceField::setChoices(const QStringList& choices)
{
    if (m_model->stringList() != choices)
        m_model->setStringList(choices);
}

QString ChoiceField::text() const
{
    return m_field->text();
}

void ChoiceField::setText(const QString& text)
{
    if (m_field->text() != text)
        m_field->setText(text);
}

void ChoiceField::setHint(const QString& hint)
{
    m_field->lineEdit()->setPlaceholderText(hint);
}

void ChoiceField::setError(const std::optional<QString>& error)
{
    m_field->setError(error);
}

std::optional<QString> ChoiceField::error() const
{
    return m_field->error();
}

void ChoiceField::openList()
{
    // The focus goes to the edit before the list opens. The prefix is the whole current text, so
    // an empty field lists every choice, since each entry contains the empty string.
    m_field->lineEdit()->setFocus();
    m_completer->setCompletionPrefix(m_field->text());
    m_completer->complete();
}

void ChoiceField::changeEvent(QEvent* event)
{
    // A disabled field offers no list.
    if (event->type() == QEvent::EnabledChange)
        m_arrow->setVisible(isEnabled());
    QWidget::changeEvent(event);
}
