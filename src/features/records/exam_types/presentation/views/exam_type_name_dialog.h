#pragma once

#include <functional>
#include <optional>

#include "app/widgets/form/form_dialog_frame.h"

// The add and rename form of an exam type: one name field. A blank name keeps the dialog open;
// otherwise the trimmed name is handed over and the dialog closes.
class ExamTypeNameDialog : public FormDialogFrame {
    Q_OBJECT
public:
    using SaveHandler = std::function<void(const QString& name)>;

    // Renames when a current name is given, else adds.
    ExamTypeNameDialog(const std::optional<QString>& currentName, SaveHandler onSave, QWidget* parent);

private:
    FormField* m_name;
    SaveHandler m_onSave;
};
