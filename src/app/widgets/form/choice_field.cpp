#include "app/widgets/form/choice_field.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStringListModel>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/form/drop_down_keys.h"
#include "app/widgets/form/mixed_text_delegate.h"
#include "core/elided_text.h"

namespace {

constexpr int listMaxHeight = 220;

// Each choice reads in its own order inside the right-to-left list ("البرمجة بلغة C++", not
// "++C"); the entry under the pointer keeps the completer's focus mark.
class ChoiceDelegate : public MixedTextDelegate {
public:
    using MixedTextDelegate::MixedTextDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        MixedTextDelegate::initStyleOption(option, index);
        option->showDecorationSelected = true;
        if (const auto* list = qobject_cast<const QAbstractItemView*>(option->widget);
            list && list->currentIndex() == index)
            option->state |= QStyle::State_HasFocus;
    }
};

// The list shows while the focus stays in the field, so Qt tells a screen reader nothing of the
// choice the arrows reach: it is told as the list's focused item.
void announceChoice(QAbstractItemView* list, const QModelIndex& current)
{
    if (!QAccessible::isActive() || !current.isValid())
        return;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
    QAccessibleInterface* item = table ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!item)
        return;
    QAccessibleEvent event(list, QAccessible::Focus);
    event.setChild(view->indexOfChild(item));
    QAccessible::updateAccessibility(&event);
}

// The choices as the list shows them: a long stored text is cut to shownChoiceLength characters,
// so the list measures no more than that; matching and choosing take the whole text.
class ChoiceModel : public QStringListModel {
public:
    using QStringListModel::QStringListModel;

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant value = QStringListModel::data(index, role);
        return role == Qt::DisplayRole ? QVariant(elidedText(value.toString(), shownChoiceLength)) : value;
    }
};

// The events before which the field may open its list: any text it takes opens it.
bool opensList(QEvent::Type type)
{
    return type == QEvent::FocusIn || type == QEvent::KeyPress || type == QEvent::InputMethod ||
           type == QEvent::ContextMenu || type == QEvent::Drop;
}

} // namespace

ChoiceField::ChoiceField(const FormField::Options& options, int listWidth, QWidget* parent)
    : QWidget(parent), m_field(new FormField(options, this)), m_model(new ChoiceModel(this)), m_listWidth(listWidth)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    // Besides the arrow, what the field is given (focus, keys, typed or pasted text, a drop) opens
    // the list.
    m_field->lineEdit()->installEventFilter(this);
    m_arrow = m_field->lineEdit()->addAction(appIcon(AppIcon::DropDown, AppTheme::grey), QLineEdit::TrailingPosition);
    connect(m_arrow, &QAction::triggered, this, &ChoiceField::openList);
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

// The completer and its list are made when the list is first about to open: most fields of an
// opened page never open theirs. The field takes no text before that, so nothing goes uncompleted.
void ChoiceField::prepareList()
{
    if (m_completer)
        return;
    m_completer = new QCompleter(m_model, this);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setFilterMode(Qt::MatchContains);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setMaxVisibleItems(6);
    m_field->lineEdit()->setCompleter(m_completer);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this, &ChoiceField::chosen);
    QAbstractItemView* popup = m_completer->popup();
    popup->setObjectName(QStringLiteral("choiceList"));
    popup->setMaximumHeight(listMaxHeight);
    popup->setMinimumWidth(m_listWidth);
    popup->setLayoutDirection(Qt::RightToLeft);
    popup->setItemDelegate(new ChoiceDelegate(popup));
    popup->installEventFilter(this);
    connect(popup->selectionModel(), &QItemSelectionModel::currentChanged, popup,
            [popup](const QModelIndex& current) { announceChoice(popup, current); });
}

void ChoiceField::openList()
{
    showList(m_field->text());
}

void ChoiceField::showList(const QString& prefix)
{
    prepareList();
    m_field->lineEdit()->setFocus();
    m_completer->setCompletionPrefix(prefix);
    m_completer->complete();
}

void ChoiceField::openWholeList()
{
    showList({});
    const QModelIndexList shown = m_completer->completionModel()->match(
        m_completer->completionModel()->index(0, 0), Qt::EditRole, m_field->text(), 1, Qt::MatchFixedString);
    if (!shown.isEmpty())
        m_completer->popup()->setCurrentIndex(shown.first());
}

bool ChoiceField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field->lineEdit()) {
        if (event->type() == QEvent::KeyPress && opensDropDown(*static_cast<QKeyEvent*>(event)) && isEnabled()) {
            openWholeList();
            return true;
        }
        if (opensList(event->type()))
            prepareList();
        return QWidget::eventFilter(watched, event);
    }
    if (m_completer && watched == m_completer->popup() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeList();
    return QWidget::eventFilter(watched, event);
}

// The completer places its list from the field's left edge, however wide the list is: a list
// wider than the field hangs out to the right, past the window and the screen. It hangs from the
// field's reading edge instead, inside the screen.
void ChoiceField::placeList()
{
    QAbstractItemView* popup = m_completer->popup();
    const QLineEdit* edit = m_field->lineEdit();
    const int fieldLeft = edit->mapToGlobal(QPoint(0, 0)).x();
    int left = edit->isRightToLeft() ? fieldLeft + edit->width() - popup->width() : fieldLeft;
    if (const QScreen* screen = edit->screen()) {
        const QRect room = screen->availableGeometry();
        left = qBound(room.left(), left, qMax(room.left(), room.right() + 1 - popup->width()));
    }
    if (popup->x() != left)
        popup->move(left, popup->y());
}

void ChoiceField::changeEvent(QEvent* event)
{
    // A disabled field offers no list.
    if (event->type() == QEvent::EnabledChange)
        m_arrow->setVisible(isEnabled());
    QWidget::changeEvent(event);
}
