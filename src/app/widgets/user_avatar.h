#pragma once

#include <QLabel>

// A round badge with the first character of a name, upper-cased ("?" for an empty name): small
// and blue in the top bar, large and white in the side menu's header, and the largest, blue, on
// the profile page.
class UserAvatar : public QLabel {
    Q_OBJECT
public:
    enum class Size { Small, Large, Profile };
    static constexpr int smallRadius = 18;
    static constexpr int largeRadius = 32;
    static constexpr int profileRadius = 48;

    UserAvatar(Size size, QWidget* parent = nullptr);

    void setName(const QString& fullName);
    [[nodiscard]] static QString initialOf(const QString& fullName);
};
