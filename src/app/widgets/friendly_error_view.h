#pragma once

#include <functional>

#include <QWidget>

// The production replacement of a screen part that failed to build.
class FriendlyErrorView : public QWidget {
    Q_OBJECT
public:
    explicit FriendlyErrorView(QWidget* parent = nullptr);

signals:
    // The reload button: the owner replaces the current page.
    void reloadRequested();
};
