/*
 * Builds the shared frame of the date and time fields: a caption above a row holding a
 * FieldLineEdit, with an icon at its start and a drop-down action at its end. The constructor
 * finds the tool button the line edit made for that end action and keeps it as the pick button. It
 * also filters the edit's key presses so that a drop-down key clicks that same button, giving
 * keyboard and mouse one path to the picker.
 */
#include "app/date_time/labelled_field.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/form/drop_down_keys.h"
#include "app/widgets/form/field_line_edit.h"

namespace {

// The button a line edit made for one of its actions.
QToolButton* buttonOf(const QLineEdit& edit, const QAction* action)
{
    for (QToolButton* button : edit.findChildren<QToolButton*>()) {
        if (button->defaultAction() == action)
            return button;
    }
    return nullptr;
}

} // namespace

LabelledField::LabelledField(const QString& label, const QString& hint, const QIcon& leadingIcon, QWidget* parent)
    : QWidget(parent), m_labelText(label), m_edit(new FieldLineEdit(this)), m_row(new QHBoxLayout)
{
    auto* caption = new QLabel(label, this);
    caption->setFont(AppTheme::font(AppTheme::TextStyle::BodyMedium));
    caption->setBuddy(m_edit);
    m_edit->setPlaceholderText(hint);
    m_edit->addAction(leadingIcon, QLineEdit::LeadingPosition);
    // The picker's arrow stands inside the field, at its end.
    m_pick = buttonOf(*m_edit,
                      m_edit->addAction(appIcon(AppIcon::DropDown, AppTheme::primary), QLineEdit::TrailingPosition));
    // The widget filters its own edit's events, so eventFilter sees each key press before the edit
    // handles it.
    m_edit->installEventFilter(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->addWidget(m_edit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(caption);
    layout->addLayout(m_row);
}

bool LabelledField::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the edit count, and only while it is enabled; returning true consumes
    // the key, so the edit never also acts on it.
    if (watched == m_edit && event->type() == QEvent::KeyPress && m_edit->isEnabled() &&
        opensDropDown(*static_cast<QKeyEvent*>(event))) {
        m_pick->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
