#pragma once

#include <functional>
#include <optional>

#include "app/widgets/form/form_dialog_frame.h"

class FormField;

// Asks for a college's name: a new college (no initial name) or a renamed one. The name is
// checked only on submit; a valid name goes, trimmed, to `onSave`, which starts the save without
// waiting for its outcome, and the dialog closes. Should `onSave` throw, the dialog stays open and
// says so. Widget: "collegeNameField".
class CollegeFormDialog : public FormDialogFrame {
    Q_OBJECT
public:
    using SaveCallback = std::function<void(const QString& name)>;

    CollegeFormDialog(std::optional<QString> initialName, SaveCallback onSave, QWidget* parent);

private:
    void submit();

    bool m_editing;
    SaveCallback m_onSave;
    FormField* m_name;
};
