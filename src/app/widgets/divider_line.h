#pragma once

#include <Qt>

class QFrame;
class QWidget;

// A one-pixel rule in the theme's divider colour, across (horizontal) or upright (vertical).
[[nodiscard]] QFrame* dividerLine(QWidget* parent, Qt::Orientation orientation = Qt::Horizontal);
