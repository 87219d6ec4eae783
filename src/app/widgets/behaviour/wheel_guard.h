#pragma once

#include "app/widgets/behaviour/application_filter.h"

// Keeps the mouse wheel from changing a drop-down, spin box or date field that the user has not
// chosen: over such an unfocused input the wheel scrolls the form around it instead. Clicking or
// tabbing into the input lets the wheel step its value as usual. Installed once on the
// application, so every form of every window follows it.
class WheelGuard : public ApplicationFilter<WheelGuard> {
    Q_OBJECT
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ApplicationFilter<WheelGuard>;
    using ApplicationFilter::ApplicationFilter;
};
