#pragma once

#include <QList>

class QWidget;

// The controls of `part`, itself included, that Tab reaches, in the order of its window's focus
// chain: a part made before or after its neighbours takes its place in the chain from these.
[[nodiscard]] QList<QWidget*> tabStopsIn(const QWidget& part);

// Moves those stops, in their order, to come right before `next`, a control outside `part`: a part
// made or rebuilt after its neighbours would otherwise come last, wherever it stands.
void placeTabStopsBefore(const QWidget& part, QWidget* next);

// The first of them that is shown with `part` and enabled; none if it holds none.
[[nodiscard]] QWidget* firstUsableTabStopIn(const QWidget& part);

// Gives the focus to that first control, as Tab would; false where there is none.
bool focusFirstControlIn(const QWidget& part);

// Scrolls every scroll area that holds `control` to show it with what reads after it, down to the
// next control: its error line, its help, a note below it; the control itself when not all fits.
void bringIntoView(QWidget& control);

// After a refused submit: gives the focus to the first control of `part` marked invalid (the kit's
// fields and rows mark their input when they show an error) and scrolls it into view; false where
// none is.
bool focusFirstInvalidIn(const QWidget& part);
