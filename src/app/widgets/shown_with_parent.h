#pragma once

class QWidget;

// Shows or hides a widget. A widget never hidden shows with its parent, so it is only left to do
// so while its parent is not shown yet: showing it at once would style it and lay out its part of
// the page now, and again when the page shows.
void setShownWithParent(QWidget* widget, bool shown);
