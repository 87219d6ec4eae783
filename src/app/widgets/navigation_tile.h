#pragma once

#include <QPushButton>

class QLabel;

// A card-wide button: an icon in a tinted circle, a bold title with a muted line under it, and a
// forward arrow at the end. Settings entries and quick links.
class NavigationTile : public QPushButton {
    Q_OBJECT
public:
    NavigationTile(const QString& icon, const QString& title, const QString& line, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
};

// An icon in a tinted circle (rows and tiles).
[[nodiscard]] QLabel* iconBadge(const QString& icon, QWidget* parent);
