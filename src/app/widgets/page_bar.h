#pragma once

#include <functional>

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QToolButton;

// The bar at the top of a page: an optional back arrow at the leading edge, the title, and icon
// buttons at the end (refresh, sign out).
// ScrolledPage and ListPageFrame hold one; a page adds its back and icon buttons to it.
class PageBar : public QFrame {
    Q_OBJECT
public:
    PageBar(const QString& title, QWidget* parent);

    // The arrow that points to the leading edge; onBack runs when it is pressed.
    QToolButton* addBackButton(std::function<void()> onBack);
    QToolButton* addIconButton(const QString& icon, const QString& toolTip, const QString& objectName);
    // Widgets of the page's own between the title and the icon buttons.
    [[nodiscard]] QHBoxLayout* trailingLayout() const { return m_trailing; }
    [[nodiscard]] QLabel* titleLabel() const { return m_title; }

private:
    QHBoxLayout* m_row;
    QLabel* m_title;
    QHBoxLayout* m_trailing;
};
