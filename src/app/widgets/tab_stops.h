#pragma once

#include <QList>

class QWidget;

// The controls of `part`, itself included, that Tab reaches, in the order of its window's focus
// chain: a part made before or after its neighbours takes its place in the chain from these.
[[nodiscard]] QList<QWidget*> tabStopsIn(const QWidget& part);
