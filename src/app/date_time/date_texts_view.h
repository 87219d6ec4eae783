#pragma once

#include <QString>

class QLabel;

// Small texts the date inputs share.
[[nodiscard]] QString invalidDateText();
// A label of weight 600.
[[nodiscard]] QLabel* boldLabel(const QString& text);
// A grey note of size 12.
[[nodiscard]] QLabel* noteLabel(const QString& text);
