#pragma once

#include <functional>

class QWidget;

// Runs the work once, right after the widget's first painted frame (from the event loop, after
// the paint), so that decoration which is dear to draw never delays what the user sees first.
// Nothing runs when the widget goes before it was painted.
void afterFirstPaint(QWidget* widget, std::function<void()> work);
