#pragma once

#include <functional>
#include <memory>

#include "app/dialogs/responsive_dialog.h"

class InfoBox;
class QLabel;
class QProgressBar;
class QPushButton;
class UpdateDialogCubit;

// Offers one newer version: its number, size and what is new; "تحديث الآن" downloads, checks and
// starts it with its progress shown, "لاحقاً" closes. A required update has no "لاحقاً" and
// refuses Escape and closing.
class UpdateDialog : public ResponsiveDialog {
    Q_OBJECT
public:
    UpdateDialog(std::shared_ptr<UpdateDialogCubit> cubit, QWidget* parent);

    void reject() override;

private:
    void showState();

    std::shared_ptr<UpdateDialogCubit> m_cubit;
    QWidget* m_progressPart;
    QProgressBar* m_progress;
    QLabel* m_status;
    QLabel* m_percent;
    InfoBox* m_error;
    QPushButton* m_later;
    QPushButton* m_update;
};

// Opens the dialog window-modally over the parent's window; onClosed runs once it has closed.
UpdateDialog* showUpdateDialog(QWidget* parent, std::shared_ptr<UpdateDialogCubit> cubit,
                               std::function<void()> onClosed = {});
