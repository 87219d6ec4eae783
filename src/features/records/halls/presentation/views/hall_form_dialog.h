#pragma once

#include <functional>
#include <optional>

#include <QStringList>

#include "app/widgets/form/form_dialog_frame.h"

class QCheckBox;
class QLabel;

// What the hall dialog starts from. It is in change mode when an initial name is given.
struct HallFormInput {
    std::optional<QString> initialName = std::nullopt;
    std::optional<int> initialCapacity = std::nullopt;
    std::optional<qint64> initialPriority = std::nullopt;
    QStringList existingNames = {};
    std::optional<QString> editedName = std::nullopt;
};

// What the dialog hands over: the trimmed name, the seats, the priority and whether the hall is
// to be divided into sections after it is added.
struct HallFormValues {
    QString name;
    int capacity = 0;
    qint64 priority = 0;
    bool wantsSections = false;

    bool operator==(const HallFormValues&) const = default;
};

// The add and change form of a hall: name, capacity, priority, the sections wish (add mode only),
// the size class of the typed capacity and notes.
class HallFormDialog : public FormDialogFrame {
    Q_OBJECT
public:
    using SaveHandler = std::function<void(const HallFormValues&)>;

    HallFormDialog(HallFormInput input, SaveHandler onSave, QWidget* parent);

    [[nodiscard]] bool isChangeMode() const { return m_input.initialName.has_value(); }

private:
    void submit();
    void showSizePreview(const QString& capacityText);

    HallFormInput m_input;
    SaveHandler m_onSave;
    FormField* m_name;
    FormField* m_capacity;
    FormField* m_priority;
    QCheckBox* m_sections = nullptr;
    QLabel* m_sizePreview;
};
