/*
 * While busy, the button keeps its label aside, shows its busy text or none, disables itself and
 * shows a child ring that lets clicks through. Painting, the size hint and ring placement all
 * branch on showsBusyText. With a busy text, busyTextRect centres ring and text as one group, and
 * both paintEvent and placeRing use it, so the ring sits just before the text in reading order.
 */
#include "app/widgets/busy_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "app/widgets/focus_keeper.h"
#include "app/widgets/progress_ring.h"

BusyButton::BusyButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), m_label(text), m_ring(new ProgressRing(ringDiameter, this)),
      m_focusKeeper(new FocusKeeper(this))
{
    m_ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ring->hide();
}

void BusyButton::setBusy(bool busy)
{
    m_busy = busy;
    // Keeps its width while the text gives way to the ring.
    if (busy) {
        m_focusKeeper->hold();
        setMinimumWidth(width());
    }
    setText(busy ? m_busyText : m_label);
    setEnabled(!busy);
    placeRing();
    m_ring->setVisible(busy);
    if (!busy) {
        setMinimumWidth(0);
        m_focusKeeper->release();
    }
}

void BusyButton::setBusyText(const QString& text)
{
    m_busyText = text;
    if (m_busy)
        setText(text);
    placeRing();
    update();
}

QRect BusyButton::busyTextRect() const
{
    // The text is capped to the room left beside the ring. For example, at width 120 the cap is
    // 88; a text 60 wide makes a group of 92, which starts at 14, so the text starts at 46 left to
    // right and at 14 right to left.
    const int textWidth = qMin(fontMetrics().horizontalAdvance(m_busyText), width() - ringDiameter - ringGap);
    const int groupLeft = (width() - (ringDiameter + ringGap + textWidth)) / 2;
    // The ring comes first in reading order: at the right in right to left.
    const int textLeft = isRightToLeft() ? groupLeft : groupLeft + ringDiameter + ringGap;
    return {textLeft, 0, textWidth, height()};
}

void BusyButton::placeRing()
{
    const int top = (height() - ringDiameter) / 2;
    if (!showsBusyText()) {
        m_ring->move((width() - ringDiameter) / 2, top);
        return;
    }
    const QRect text = busyTextRect();
    m_ring->move(isRightToLeft() ? text.right() + 1 + ringGap : text.left() - ringGap - ringDiameter, top);
}

void BusyButton::paintEvent(QPaintEvent* event)
{
    if (!showsBusyText()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The frame is drawn without text or icon; the label is then drawn alone in its own rect, so
    // it is not centred across the whole button over the ring.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    option.rect = busyTextRect();
    option.text = m_busyText;
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

QSize BusyButton::sizeHint() const
{
    QSize size = QPushButton::sizeHint();
    if (showsBusyText())
        size.rwidth() += ringDiameter + ringGap;
    return size;
}

void BusyButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    placeRing();
}
