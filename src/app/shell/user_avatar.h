#pragma once

#include <QColor>
#include <QLabel>

// A round badge with the first character of a name, upper-cased ("?" for an empty name).
class UserAvatar : public QLabel {
    Q_OBJECT
public:
    UserAvatar(int radius, QColor background, QColor foreground, QWidget* parent = nullptr);

    void setName(const QString& fullName);
    [[nodiscard]] static QString initialOf(const QString& fullName);

private:
    int m_radius;
};
