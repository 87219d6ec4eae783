#include "app/widgets/form/form_combo.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QtMath>

#include "app/widgets/form/mixed_text_delegate.h"
#include "core/bidi_text.h"
#include "core/elided_text.h"

namespace {

// Enough for a short entry; the layout widens the box to its column.
constexpr int shortestShownLength = 6;
constexpr int iconGap = 4;
// The text line's height at the least and the margin around it, inside the style's frame.
constexpr int shortestTextHeight = 14;
constexpr int textMargin = 2;
// The entries an open list shows at a time, at most and at the least however near the window's
// edge.
constexpr int mostShownEntries = 10;
constexpr int fewestShownEntries = 3;

} // namespace

// Setting any of the base's size policies would make the open list at once: the box measures
// itself instead, so its list is made only when first needed (opened, or asked by a key or the
// wheel).
FormCombo::FormCombo(QWidget* parent) : QComboBox(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QComboBox::currentTextChanged, this, &FormCombo::updateToolTip);
}

// Room for a short entry and an icon, or for the placeholder, whatever the entries: the layout
// widens the box to its column.
QSize FormCombo::sizeHint() const
{
    const QFontMetrics& metrics = fontMetrics();
    const QSize icon = iconSize();
    const int width = qMax(shortestShownLength * metrics.horizontalAdvance(u'X') + icon.width() + iconGap,
                           metrics.boundingRect(placeholderText()).width());
    const int height =
        std::max({qCeil(QFontMetricsF(metrics).height()), shortestTextHeight, icon.height()}) + textMargin;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(width, height), this);
}

QSize FormCombo::minimumSizeHint() const
{
    return sizeHint();
}

void FormCombo::setChoices(const QList<Choice>& choices)
{
    int kept = 0;
    while (kept < count() && kept < choices.size() &&
           itemText(kept) == elidedText(choices[kept].text, shownChoiceLength) && itemData(kept) == choices[kept].value)
        ++kept;
    if (count() > kept)
        model()->removeRows(kept, count() - kept);
    for (qsizetype index = kept; index < choices.size(); ++index)
        addItem(choices[index].icon, elidedText(choices[index].text, shownChoiceLength), choices[index].value);
}

bool FormCombo::hasList() const
{
    return findChild<QAbstractItemView*>() != nullptr;
}

// A font change before the list exists waits for the list: handled by the base, it would make it.
void FormCombo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && !hasList()) {
        m_listFontPending = true;
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void FormCombo::takeFontIntoList()
{
    if (!m_listFontPending)
        return;
    m_listFontPending = false;
    QEvent fontChange(QEvent::FontChange);
    QComboBox::changeEvent(&fontChange);
}

QString FormCombo::shownText() const
{
    return currentIndex() < 0 ? placeholderText() : currentText();
}

int FormCombo::shownTextWidth() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    int width = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
    if (!option.currentIcon.isNull())
        width -= option.iconSize.width() + iconGap;
    return qMax(0, width);
}

QString FormCombo::drawnText() const
{
    return rightToLeftShown(fontMetrics().elidedText(shownText(), Qt::ElideRight, shownTextWidth()));
}

bool FormCombo::isTextElided() const
{
    return fontMetrics().horizontalAdvance(shownText()) > shownTextWidth();
}

void FormCombo::updateToolTip()
{
    setToolTip(currentIndex() >= 0 && isTextElided() ? currentText() : QString());
}

void FormCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty())
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    option.currentText = drawnText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void FormCombo::showPopup()
{
    takeFontIntoList();
    if (!qobject_cast<MixedTextDelegate*>(itemDelegate()))
        setItemDelegate(new MixedTextDelegate(this));
    // The open list is as wide as its widest entry where the window has room; past the window's
    // edge an entry is elided.
    view()->setTextElideMode(Qt::ElideRight);
    // The list opens below the box: it shows as many entries as the room left to the window's
    // bottom holds, the frame included.
    const int room = windowRoom().bottom() - mapToGlobal(rect().bottomLeft()).y() - 2 * view()->frameWidth();
    const int entryHeight = qMax(1, view()->sizeHintForRow(0));
    setMaxVisibleItems(std::clamp(room / entryHeight, fewestShownEntries, mostShownEntries));
    QComboBox::showPopup();
    widenListToItsEntries();
    keepListInWindow();
    if (currentIndex() >= 0 || m_openingIndex < 0 || m_openingIndex >= count())
        return;
    const QModelIndex opening = model()->index(m_openingIndex, modelColumn(), rootModelIndex());
    view()->setCurrentIndex(opening);
    view()->scrollTo(opening, QAbstractItemView::PositionAtCenter);
}

// The window's rectangle on the screen, which the open list stays within.
QRect FormCombo::windowRoom() const
{
    return {window()->mapToGlobal(QPoint(0, 0)), window()->size()};
}

// The open list is as wide as its widest entry, from the box's leading edge, within the window.
void FormCombo::widenListToItsEntries()
{
    QWidget* list = view()->window();
    const QScrollBar* bar = view()->verticalScrollBar();
    const int entries = view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + (bar->isVisible() ? bar->width() : 0);
    const QRect room = windowRoom();
    const int width = qMin(entries, room.width());
    if (width <= list->width())
        return;
    QRect geometry = list->geometry();
    if (isRightToLeft())
        geometry.setLeft(geometry.right() - width + 1);
    else
        geometry.setWidth(width);
    geometry.moveLeft(std::clamp(geometry.left(), room.left(), room.right() - width + 1));
    list->setGeometry(geometry);
}

// A list that would hang past the window's bottom opens above the box, or as low as the window
// lets it where it has no room above either.
void FormCombo::keepListInWindow()
{
    QWidget* list = view()->window();
    const QRect room = windowRoom();
    QRect geometry = list->geometry();
    if (geometry.bottom() <= room.bottom())
        return;
    const int aboveBox = mapToGlobal(QPoint(0, 0)).y() - 1;
    if (aboveBox - geometry.height() + 1 >= room.top())
        geometry.moveBottom(aboveBox);
    else
        geometry.moveBottom(room.bottom());
    list->setGeometry(geometry);
}

void FormCombo::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    updateToolTip();
}
