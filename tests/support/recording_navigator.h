#pragma once

#include <QString>
#include <QStringList>

#include "app/navigation/navigator.h"

// Records where a page or the shell asked to go instead of going there.
class RecordingNavigator : public Navigator {
public:
    void go(const QString& location) override { visited.append(QStringLiteral("go ") + location); }
    void push(const QString& location) override { visited.append(QStringLiteral("push ") + location); }
    void pop() override { visited.append(QStringLiteral("pop")); }
    [[nodiscard]] bool canPop() const override { return false; }
    [[nodiscard]] QString currentLocation() const override { return {}; }

    QStringList visited;
};
