#include "app/widgets/busy_button.h"

#include "app/widgets/progress_ring.h"

BusyButton::BusyButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), m_label(text), m_ring(new ProgressRing(ringDiameter, this))
{
    m_ring->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ring->hide();
}

void BusyButton::setBusy(bool busy)
{
    m_busy = busy;
    // Keeps its width while the text gives way to the ring.
    if (busy)
        setMinimumWidth(width());
    setText(busy ? QString() : m_label);
    setEnabled(!busy);
    m_ring->setVisible(busy);
    if (!busy)
        setMinimumWidth(0);
}

void BusyButton::setLabel(const QString& text)
{
    m_label = text;
    if (!m_busy)
        setText(text);
}

void BusyButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    m_ring->move((width() - ringDiameter) / 2, (height() - ringDiameter) / 2);
}
