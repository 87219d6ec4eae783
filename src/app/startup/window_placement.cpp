#include "app/startup/window_placement.h"

#include <algorithm>

WindowPlacement placeWindow(const QRect& available, const QMargins& frame)
{
    const QSize room = available.marginsRemoved(frame).size();
    const bool roomy = room.width() >= leastWindowSize.width() && room.height() >= leastWindowSize.height();
    QRect framed(QPoint(), preferredWindowSize.boundedTo(room).grownBy(frame));
    framed.moveCenter(available.center());
    // The right and bottom edges give way first, so that the title bar stays in reach.
    framed.moveTo(std::max(available.left(), std::min(framed.left(), available.right() - framed.width() + 1)),
                  std::max(available.top(), std::min(framed.top(), available.bottom() - framed.height() + 1)));
    return {framed.marginsRemoved(frame), leastWindowSize.boundedTo(room), !roomy};
}
