/*
 * Two actions of the shell: signing out behind a warning dialog, and going to the backup route.
 */
#include "app/shell/shell_actions.h"

#include <QPointer>

#include "app/dialogs/confirmation_dialog.h"
#include "app/navigation/navigator.h"
#include "app/navigation/route_paths.h"
#include "features/accounts/presentation/state/auth_cubit.h"

void confirmLogout(QWidget* parent, AuthCubit& authCubit)
{
    // The dialog is answered later, so these QPointers turn null if the widget or the cubit is
    // destroyed first.
    const QPointer<QWidget> asker(parent);
    const QPointer<AuthCubit> holder(&authCubit);
    showConfirmationDialog(
        parent, QStringLiteral("تأكيد تسجيل الخروج"), QStringLiteral("هل أنت متأكد من رغبتك في تسجيل الخروج؟"),
        QStringLiteral("تسجيل الخروج"), ConfirmationDialogType::Warning,
        [asker, holder](std::optional<bool> answer) {
            // An empty optional compares unequal to true, so closing the dialog without choosing
            // does not sign out.
            if (answer == true && asker && holder)
                holder->logout();
        },
        AppIcon::Logout);
}

void goToBackupPage(Navigator& navigator)
{
    navigator.go(RoutePaths::adminBackup);
}
