#pragma once

#include "app/widgets/behaviour/application_filter.h"

// What Qt leaves to each widget and the program wants everywhere from the keyboard: Return and
// Enter press the focused button, as Space does (Qt's push buttons take them only in dialogs);
// Alt+Down and F4 press a button drawn as a field (buttonKind "field", "periodPicker"), which
// opens a picker as a drop-down opens its list; and a scroll area takes no Tab stop of its own,
// which nothing would show: the controls inside it take the focus and scroll into view as the keys
// or the program move it there, with the lines that read after them (an error, a note). Installed
// once on the application.
class KeyboardAccess : public ApplicationFilter<KeyboardAccess> {
    Q_OBJECT
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ApplicationFilter<KeyboardAccess>;
    using ApplicationFilter::ApplicationFilter;
};
