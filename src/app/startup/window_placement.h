#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The main window's size where the screen has room for it, and the least size it is made.
inline constexpr QSize preferredWindowSize(1280, 800);
inline constexpr QSize leastWindowSize(1024, 600);

// Where the main window goes on a screen: its geometry without the frame (what
// QWidget::setGeometry takes), the least size it may be made, and whether it opens maximised.
struct WindowPlacement {
    QRect geometry;
    QSize minimumSize;
    bool maximised = false;

    bool operator==(const WindowPlacement&) const = default;
};

// The window fitted with its frame to `available` (a screen's available geometry, in logical
// pixels): the preferred size where it fits, else the largest size that fits, centred, its frame
// wholly on the available area and the title bar first. Where even the least size does not fit it
// is maximised, and its normal geometry fills the available area.
[[nodiscard]] WindowPlacement placeWindow(const QRect& available, const QMargins& frame);
