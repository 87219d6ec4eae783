#pragma once

#include <QString>

class QLabel;
class QWidget;

// A word-wrapped label drawn in one of the theme's text roles.
[[nodiscard]] QLabel* roleLabel(const QString& text, const QString& role, QWidget* parent = nullptr);

// The same, letting clicks through to the card or tile beneath it.
[[nodiscard]] QLabel* passiveRoleLabel(const QString& text, const QString& role, QWidget* parent = nullptr);
