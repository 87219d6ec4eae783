#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A push button with a Material icon before its text, drawn by its buttonKind ("" for raised,
// "outlined", "dangerOutlined", "text", "success", "danger"); the icon takes the colour the kind's text has.
[[nodiscard]] QPushButton* labelledButton(const QString& text, const QString& icon, const QString& kind,
                                          QWidget* parent);
