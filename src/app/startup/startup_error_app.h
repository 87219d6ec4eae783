#pragma once

#include <QWidget>

// The stand-alone page shown instead of the program when the bootstrap fails. It keeps the
// toolkit's default (left-to-right) direction, since the program's locale never loaded.
class StartupErrorApp : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* title = "خطأ في التطبيق";

    explicit StartupErrorApp(const QString& errorText, QWidget* parent = nullptr);
};
