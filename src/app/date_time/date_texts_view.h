#pragma once

#include <QLocale>
#include <QString>

class FormField;
class QLabel;
class QWidget;

// Small texts the date inputs share. A date is hinted and written in the one form the program
// shows dates in, year/month/day; the other forms a user may type are read too.
[[nodiscard]] QString dateExample();
[[nodiscard]] QString invalidDateText();
// A label of weight 600.
[[nodiscard]] QLabel* boldLabel(const QString& text);
// A grey note of size 12.
[[nodiscard]] QLabel* noteLabel(const QString& text);
// An outlined date text field (corner radius 4) with a date icon in front and its own error.
[[nodiscard]] FormField* dateTextField(const QString& hint, QWidget* parent);
// Arabic month, day and clock names with the Western digits the program writes everywhere
// ("08:00 ص", "2026/12/17").
[[nodiscard]] QLocale westernDigitsArabic();
