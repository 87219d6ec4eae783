#pragma once

#include <QStackedWidget>

#include "app/widgets/status_view.h"

class QLabel;

// The body of a page that loads, one view at a time: a centred message (the idle text, or a
// page's own short notice in a text role), a progress ring while loading, the status view (icon,
// title, line and an optional button: a failure with its retry, an empty list) or the page's own
// content once loaded. A page builds its content, hands it over and shows the view its state
// holder's state calls for:
//
//   auto* body = new StatusStack(this);
//   body->setContent(buildLoadedView());
//   connect(body, &StatusStack::statusButtonClicked, this, &Page::reload);
//   // on every state: body->showLoading(), body->showContent(), body->showStatusView({...}), ...
class StatusStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit StatusStack(QWidget* parent = nullptr);

    // The page's own view, shown by showContent(); it replaces an earlier one.
    void setContent(QWidget* content);

    // `text` centred, in the theme's text role `textRole`.
    void showMessage(const QString& text, const QString& textRole = QStringLiteral("muted"));
    void showLoading();
    void showStatusView(const StatusContent& content);
    void showContent();

    [[nodiscard]] const StatusContent& statusContent() const;

signals:
    // The status view's button ("إعادة المحاولة").
    void statusButtonClicked();

private:
    QLabel* m_message;
    QWidget* m_messagePage;
    QWidget* m_loading;
    StatusView* m_status;
    QWidget* m_content = nullptr;
};
