#pragma once

#include "app/widgets/behaviour/application_filter.h"

// Shows every widget's tooltip in its reading order inside the right-to-left window: an Arabic
// tip keeps the signs of its Latin names ("البرمجة بلغة C++", not "++C"). The tooltips themselves
// stay as set. Installed once on the application, so every window follows it.
class MixedTextToolTips : public ApplicationFilter<MixedTextToolTips> {
    Q_OBJECT
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ApplicationFilter<MixedTextToolTips>;
    using ApplicationFilter::ApplicationFilter;
};
