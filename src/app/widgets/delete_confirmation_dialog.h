#pragma once

#include <functional>

#include <QStringList>

#include "app/dialogs/responsive_dialog.h"

class QPushButton;

// What a delete confirmation asks, and what holds the record back. While anything holds it
// back, an orange warning box names it and the dialog offers only "إلغاء".
struct DeleteQuestion {
    QString question;
    QString blockedHeading = {}; // "لا يمكن حذف هذه الكلية لأنها مرتبطة بـ:"
    QStringList blockers = {};   // "• 3 مستخدم نشط"

    [[nodiscard]] bool isBlocked() const { return !blockers.isEmpty(); }
};

// "تأكيد الحذف": the question, the warning box while blocked, "إلغاء" ("cancelButton") and the red
// "حذف" ("deleteButton", absent while blocked).
// A page asks through showDeleteConfirmation() with the question its holder gives.
class DeleteConfirmationDialog : public ResponsiveDialog {
    Q_OBJECT
public:
    DeleteConfirmationDialog(const DeleteQuestion& question, QWidget* parent);

    // True once "حذف" was pressed.
    [[nodiscard]] bool outcome() const { return m_confirmed; }

private:
    QPushButton* m_delete = nullptr;
    bool m_confirmed = false;
};

// Opens the confirmation over the parent's window; onConfirmed runs after it closed with "حذف".
DeleteConfirmationDialog* showDeleteConfirmation(QWidget* parent, const DeleteQuestion& question,
                                                 std::function<void()> onConfirmed);
