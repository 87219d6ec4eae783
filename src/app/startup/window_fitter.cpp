#include "app/startup/window_fitter.h"

#include <cmath>

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "app/startup/window_placement.h"

WindowFitter::WindowFitter(QWidget& window) : QObject(&window), m_window(window) {}

void WindowFitter::fit(QWidget& window)
{
    // The native window exists from here on, so that the platform can tell its frame.
    window.winId();
    auto* fitter = new WindowFitter(window);
    fitter->place();
    window.windowHandle()->installEventFilter(fitter);
}

QMargins WindowFitter::frameMargins() const
{
    const QWindow& window = *m_window.windowHandle();
    // At a fractional scale the frame's device pixels are rounded to logical ones, down as often as
    // up: a pixel more at the right and bottom keeps the last row of the frame on the screen.
    const qreal ratio = window.devicePixelRatio();
    const int rounding = ratio == std::floor(ratio) ? 0 : 1;
    return window.frameMargins() + QMargins(0, 0, rounding, rounding);
}

void WindowFitter::place()
{
    m_placedWith = frameMargins();
    const WindowPlacement placement = placeWindow(m_window.screen()->availableGeometry(), m_placedWith);
    m_window.setMinimumSize(placement.minimumSize);
    m_window.setGeometry(placement.geometry);
    if (placement.maximised)
        m_window.setWindowState(Qt::WindowMaximized);
}

bool WindowFitter::eventFilter(QObject* watched, QEvent* event)
{
    // The first time the window shows its frame is known: placed again before its first picture
    // if it differs, and from then on where the window stands is the user's to say.
    if (event->type() == QEvent::Expose && m_window.windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        if (m_window.windowState() == Qt::WindowNoState && frameMargins() != m_placedWith)
            place();
        deleteLater();
    }
    return false;
}
