#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// What a centred status view shows: a large icon, a title, a line under it and an optional button.
struct StatusContent {
    QString icon = {};                          // Material name
    QString iconRole = QStringLiteral("muted"); // theme colour role of the icon
    QString title = {};
    QString line = {};
    QString buttonText = {}; // no button when empty
    QString buttonIcon = {};

    bool operator==(const StatusContent&) const = default;
};

// The centred icon-title-line view of empty lists, failures and notices.
// ListArea shows it; a page sets a StatusContent for its empty, failed or notice views.
class StatusView : public QWidget {
    Q_OBJECT
public:
    static constexpr int iconSize = 64;

    explicit StatusView(QWidget* parent = nullptr);

    void setContent(const StatusContent& content);
    [[nodiscard]] const StatusContent& content() const { return m_content; }

signals:
    void buttonClicked();

private:
    StatusContent m_content;
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_line;
    QPushButton* m_button;
};
