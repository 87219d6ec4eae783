#include <gtest/gtest.h>

#include "app/startup/window_placement.h"

namespace {

// The frame a window manager draws (1 pixel at the sides and bottom, a 24-pixel title bar), in the
// logical pixels of a screen scaled by `scale`.
QMargins frameAt(qreal scale)
{
    return {qRound(1 / scale), qRound(24 / scale), qRound(1 / scale), qRound(1 / scale)};
}

struct Case {
    const char* screen;
    QRect available;
    QMargins frame;
    QSize size;
    bool maximised;
};

} // namespace

// The screens a centre's computers have, in logical pixels: whatever the scale, the whole frame
// lies on the available area, the window is as large as the area holds up to its preferred size,
// and below its least size it is maximised with a normal geometry that fills the area.
TEST(WindowPlacementTest, theWholeFrameLiesOnTheScreenAtTheLargestSizeItHolds)
{
    const Case cases[] = {
        {"1366x768 at 100 %", {0, 0, 1366, 768}, frameAt(1), {1280, 743}, false},
        {"1920x1080 at 150 %", {0, 0, 1280, 720}, frameAt(1.5), {1278, 703}, false},
        {"1024x600 at 100 %", {0, 0, 1024, 600}, frameAt(1), {1022, 575}, true},
        {"2560x1440 at 200 %", {0, 0, 1280, 720}, frameAt(2), {1278, 707}, false},
        {"1280x800 at 100 %", {0, 0, 1280, 800}, frameAt(1), {1278, 775}, false},
        {"1920x1080 at 125 %", {0, 0, 1536, 864}, frameAt(1.25), {1280, 800}, false},
        {"1366x768 under a 40-pixel task bar, right of another screen",
         {1920, 0, 1366, 728},
         frameAt(1),
         {1280, 703},
         false},
        {"1920x1080 with a task bar at the top", {0, 40, 1920, 1040}, frameAt(1), {1280, 800}, false},
        {"800x600", {0, 0, 800, 600}, frameAt(1), {798, 575}, true},
    };
    for (const Case& c : cases) {
        const WindowPlacement placement = placeWindow(c.available, c.frame);
        const QRect framed = placement.geometry.marginsAdded(c.frame);
        EXPECT_TRUE(c.available.contains(framed)) << c.screen;
        EXPECT_EQ(placement.geometry.size(), c.size) << c.screen;
        EXPECT_EQ(placement.maximised, c.maximised) << c.screen;
        EXPECT_EQ(placement.minimumSize, leastWindowSize.boundedTo(c.size)) << c.screen;
        // Centred: the space left is shared between the two sides, to the pixel.
        EXPECT_LE(std::abs((framed.left() - c.available.left()) - (c.available.right() - framed.right())), 1)
            << c.screen;
        EXPECT_LE(std::abs((framed.top() - c.available.top()) - (c.available.bottom() - framed.bottom())), 1)
            << c.screen;
    }
}
