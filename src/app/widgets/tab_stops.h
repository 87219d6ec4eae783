#pragma once

#include <QList>

class QWidget;

// The controls of `part`, itself included, that Tab reaches, in the order of its window's focus
// chain: a part made before or after its neighbours takes its place in the chain from these.
[[nodiscard]] QList<QWidget*> tabStopsIn(const QWidget& part);

// The first of them that is shown with `part` and enabled; none if it holds none.
[[nodiscard]] QWidget* firstUsableTabStopIn(const QWidget& part);

// Gives the focus to that first control, as Tab would; false where there is none.
bool focusFirstControlIn(const QWidget& part);

// After a refused submit: gives the focus to the first control of `part` marked invalid (the kit's
// fields and rows mark their input when they show an error) and scrolls it into view; false where
// none is.
bool focusFirstInvalidIn(const QWidget& part);
