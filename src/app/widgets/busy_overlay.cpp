/*
 * Builds a centred card on a cover that fills its parent and follows the parent's resizes through
 * an event filter. setMessage shows, updates and hides it. Showing records the window's focus
 * widget and takes the focus; hiding returns the focus only when the overlay still holds it and
 * the recorded widget is enabled and visible.
 */
#include "app/widgets/busy_overlay.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/widgets/progress_ring.h"

using namespace Qt::StringLiterals;

BusyOverlay::BusyOverlay(QWidget* parent)
    : QFrame(parent), m_message(new QLabel(this)), m_progress(new QProgressBar(this))
{
    setObjectName(u"busyOverlay"_s);
    setProperty("surfaceRole", u"overlay"_s);
    setFocusPolicy(Qt::StrongFocus);
    auto* card = new QFrame(this);
    card->setProperty("card", true);
    m_message->setObjectName(u"busyMessage"_s);
    m_message->setProperty("textRole", u"strong"_s);
    m_message->setAlignment(Qt::AlignCenter);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(32, 24, 32, 24);
    cardLayout->setSpacing(16);
    cardLayout->addWidget(new ProgressRing(40, card), 0, Qt::AlignHCenter);
    cardLayout->addWidget(m_message);
    m_progress->setObjectName(u"busyProgress"_s);
    m_progress->setRange(0, 100);
    m_progress->setMinimumWidth(280);
    m_progress->hide();
    cardLayout->addWidget(m_progress);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(card, 0, Qt::AlignCenter);
    parent->installEventFilter(this);
    hide();
}

void BusyOverlay::setMessage(const QString& message, std::optional<int> percent)
{
    m_message->setText(message);
    m_progress->setVisible(percent.has_value());
    // With no percent, the hidden bar is set to 0, so it starts from empty when a percent comes.
    m_progress->setValue(percent.value_or(0));
    if (message.isEmpty()) {
        giveFocusBack();
        hide();
        return;
    }
    // A new message while the overlay is already shown only updates the texts; the focus recorded
    // when it first showed is kept, not replaced by the overlay itself.
    if (!isHidden())
        return;
    m_focusBefore = window()->focusWidget();
    setGeometry(parentWidget()->rect());
    raise();
    show();
    setFocus();
}

// Hidden with the focus, the overlay would hand it on to the control after it, out of the page.
void BusyOverlay::giveFocusBack()
{
    if (window()->focusWidget() == this && m_focusBefore && m_focusBefore->isEnabled() &&
        m_focusBefore->isVisibleTo(window()))
        m_focusBefore->setFocus(Qt::OtherFocusReason);
}

QString BusyOverlay::message() const
{
    return m_message->text();
}

bool BusyOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QFrame::eventFilter(watched, event);
}
