#pragma once

#include <QWidget>

// The page shown instead of the program when the bootstrap fails, in the program's theme and
// direction like every other page.
class StartupErrorApp : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* title = "خطأ في التطبيق";

    explicit StartupErrorApp(const QString& errorText, QWidget* parent = nullptr);
};
