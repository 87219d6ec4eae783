#pragma once

#include "app/widgets/behaviour/application_filter.h"

// The name a screen reader reads for a control that shows no text of its own, where the page gave
// none and no label names it: an icon button reads its tooltip, kept in step with it; a button
// drawn by its labels (a card) what they say as it first shows; a field its hint. Installed once
// on the application, so every page and dialog has it. A card whose labels change later is named
// after its title where it is made.
class AccessibleNames : public ApplicationFilter<AccessibleNames> {
    Q_OBJECT
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ApplicationFilter<AccessibleNames>;
    using ApplicationFilter::ApplicationFilter;
};
