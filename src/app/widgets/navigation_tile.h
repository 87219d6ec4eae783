#pragma once

#include <QPushButton>

class QLabel;

// A card-wide button: an icon in a tinted circle (in a square of the tint's colour when one is
// given: "warning", "success", "primary", "purple", "teal"), a bold title with a muted line under
// it, and a forward arrow at the end. Settings entries and quick links.
// A page adds tiles to a card and connects their clicked() to its Navigator.
class NavigationTile : public QPushButton {
    Q_OBJECT
public:
    NavigationTile(const QString& icon, const QString& title, const QString& line, QWidget* parent = nullptr,
                   const QString& tint = {});

    [[nodiscard]] QSize sizeHint() const override;
};

// An icon in a tinted circle (rows and tiles).
[[nodiscard]] QLabel* iconBadge(const QString& icon, QWidget* parent);
// An icon of the tint's colour in a rounded square of the same tint.
[[nodiscard]] QLabel* tintedIconTile(const QString& icon, const QString& tint, int iconSize, QWidget* parent);
