#pragma once

#include <QString>
#include <QWidget>

// A frame of the window that shows the router's pages inside it: the shell around the signed-in
// pages. The router makes one when a route asks for it and keeps it while the user moves between
// such routes.
class PageHost : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Replaces the page shown; the previous page goes with its route's state holders.
    virtual void setPage(QWidget* page, const QString& location) = 0;
    // The widget a page is shown in: a page made in it from the start is styled once, where a page
    // moved into it would have every widget styled again.
    [[nodiscard]] virtual QWidget* pageArea() const = 0;
    [[nodiscard]] virtual QWidget* page() const = 0;
};
