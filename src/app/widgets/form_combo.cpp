/*
 * Gives the closed box its sizing, tooltip, painting and opening index. The box asks room for only
 * a few characters and expands with its layout; paintEvent() draws the frame through the style,
 * then the label itself, elided to the edit field's width less any icon and isolated for
 * direction. updateToolTip() runs on every text change and resize, carrying the full text only
 * while it is cut.
 */
#include "app/widgets/form_combo.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "core/bidi_text.h"

namespace {

// Enough for a short entry; the layout widens the box to its column.
constexpr int shortestShownLength = 6;
// Pixel gap between an entry's icon and its text, taken off the room for text.
constexpr int iconGap = 4;

} // namespace

FormCombo::FormCombo(QWidget* parent) : QComboBox(parent)
{
    // The size hint comes from a six-character minimum plus icon, not from the entries, so long
    // entries do not widen the box.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(shortestShownLength);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Entries in the open list are never cut.
    view()->setTextElideMode(Qt::ElideNone);
    connect(this, &QComboBox::currentTextChanged, this, &FormCombo::updateToolTip);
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

void FormCombo::showPopup()
{
    QComboBox::showPopup();
    // Marks the opening entry only when nothing is chosen and the index is within the entries.
    if (currentIndex() >= 0 || m_openingIndex < 0 || m_openingIndex >= count())
        return;
    const QModelIndex opening = model()->index(m_openingIndex, modelColumn(), rootModelIndex());
    // Only the view's current index moves; the combo's chosen entry stays unset until the user
    // picks.
    view()->setCurrentIndex(opening);
    view()->scrollTo(opening, QAbstractItemView::PositionAtCenter);
}

bool FormCombo::isTextElided() const
{
    return fontMetrics().horizontalAdvance(shownText()) > shownTextWidth();
}

void FormCombo::updateToolTip()
{
    // The placeholder never gets a tooltip, even when cut.
    setToolTip(currentIndex() >= 0 && isTextElided() ? currentText() : QString());
}

void FormCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // A placeholder is drawn in the palette's placeholder colour instead of the button text
    // colour.
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    // The chosen entry reads in its own direction, as it does in the open list.
    option.currentText = isolated(fontMetrics().elidedText(option.currentText, Qt::ElideRight, shownTextWidth()));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void FormCombo::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    updateToolTip();
}
