#pragma once

#include <QWidget>

class Navigator;

// Shown for a location that matches no route or that redirects too often, and for now in place
// of the pages still to come. "homeButton" leads to the overview.
class NotFoundPage : public QWidget {
    Q_OBJECT
public:
    explicit NotFoundPage(Navigator& navigator, QWidget* parent = nullptr);
};
