#include "app/dialogs/centred_dialog.h"
#include "app/widgets/tab_stops.h"

#include <QEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

namespace {

QMargins frameMargins(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The start of a span of `length` centred on `centre`, moved inside [low, high] where it fits.
int centredStart(int centre, int length, int low, int high)
{
    const int start = centre - length / 2;
    return length > high - low + 1 ? low : qBound(low, start, high - length + 1);
}

} // namespace

CentredDialog::CentredDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
}

const QWidget* CentredDialog::hostWindow() const
{
    return parentWidget() ? parentWidget()->window() : nullptr;
}

// Before its first showing a dialog has no frame yet: its window's frame stands for it.
QMargins CentredDialog::expectedFrameMargins() const
{
    const QMargins own = frameMargins(this);
    const QWidget* window = hostWindow();
    return own.isNull() && window ? frameMargins(window) : own;
}

int CentredDialog::screenRoomHeight() const
{
    const QWidget* window = hostWindow();
    const QScreen* shown = window ? window->screen() : screen();
    if (!shown)
        return QWIDGETSIZE_MAX;
    const QMargins margins = expectedFrameMargins();
    return shown->availableGeometry().height() - margins.top() - margins.bottom();
}

int CentredDialog::windowRoomHeight() const
{
    const QWidget* window = hostWindow();
    if (!window)
        return QWIDGETSIZE_MAX;
    const QMargins margins = expectedFrameMargins();
    return window->frameGeometry().height() - margins.top() - margins.bottom();
}

QMargins CentredDialog::ownFrameMargins() const
{
    return frameMargins(this);
}

void CentredDialog::centreOverWindow()
{
    const QWidget* window = hostWindow();
    const QScreen* shown = window ? window->screen() : screen();
    if (!shown)
        return;
    const QRect available = shown->availableGeometry();
    const QPoint centre = window ? window->frameGeometry().center() : available.center();
    // Without a frame of its own yet, the position given is the inside's, below and beside the
    // frame that stands for it.
    const QMargins own = frameMargins(this);
    const QMargins margins = expectedFrameMargins();
    const QSize frame = size().grownBy(margins);
    const QPoint frameTopLeft(centredStart(centre.x(), frame.width(), available.left(), available.right()),
                              centredStart(centre.y(), frame.height(), available.top(), available.bottom()));
    move(own.isNull() ? frameTopLeft + QPoint(margins.left(), margins.top()) : frameTopLeft);
}

void CentredDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_placing = true;
    centreOverWindow();
    if (!focusWidget())
        focusFirstControl();
}

QWidget* CentredDialog::firstTabStopIn(const QWidget* part) const
{
    for (QWidget* stop : tabStopsIn(*part)) {
        if (stop->isVisibleTo(this) && stop->isEnabled())
            return stop;
    }
    return nullptr;
}

void CentredDialog::focusFirstControl()
{
    if (QWidget* first = firstTabStopIn(this))
        first->setFocus(Qt::TabFocusReason);
}

// A window manager may place a dialog it maps itself, after or in spite of the position asked for,
// and a busy one may do so late. The window system's moves until it first activates the dialog
// are taken back, and once activated the dialog is centred once more over its window, which may
// itself have been placed meanwhile.
bool CentredDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_placing) {
        m_placing = false;
        centreOverWindow();
    }
    return QDialog::event(event);
}

void CentredDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (m_placing && isVisible())
        centreOverWindow();
}

// A dialog that grows or shrinks with its content once shown stays centred, and so does one whose
// size the window system settles only after showing it: on a busy machine a window manager may map
// it tiny and place that itself, its real size then growing from that corner.
void CentredDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        centreOverWindow();
}
