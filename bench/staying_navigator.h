#pragma once

#include "app/navigation/navigator.h"

// A navigator that goes nowhere: the pages are measured where they stand.
class StayingNavigator : public Navigator {
public:
    void go(const QString&) override {}
    void push(const QString&) override {}
    void pop() override {}
    [[nodiscard]] bool canPop() const override { return false; }
    [[nodiscard]] QString currentLocation() const override { return {}; }
};
