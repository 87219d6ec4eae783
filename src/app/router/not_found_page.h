#pragma once

#include <QWidget>

class Navigator;
class QPushButton;

// Shown for a location that matches no route or that redirects too often, and for now in place
// of the pages still to come.
class NotFoundPage : public QWidget {
    Q_OBJECT
public:
    explicit NotFoundPage(Navigator& navigator, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* homeButton() const { return m_home; }

private:
    QPushButton* m_home;
};
