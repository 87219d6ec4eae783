#include "app/shell/shell_actions.h"

#include <QPointer>
#include <QUrl>

#include "app/dialogs/confirmation_dialog.h"
#include "app/navigation/navigator.h"
#include "app/navigation/route_paths.h"
#include "core/app_config.h"
#include "core/service_locator.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "platform/external_launcher.h"

void confirmLogout(QWidget* parent, AuthCubit& authCubit)
{
    const QPointer<QWidget> asker(parent);
    const QPointer<AuthCubit> holder(&authCubit);
    showConfirmationDialog(
        parent, QStringLiteral("تأكيد تسجيل الخروج"), QStringLiteral("هل أنت متأكد من رغبتك في تسجيل الخروج؟"),
        QStringLiteral("تسجيل الخروج"), ConfirmationDialogType::Warning,
        [asker, holder](std::optional<bool> answer) {
            if (answer == true && asker && holder)
                holder->logout();
        },
        AppIcon::Logout);
}

void openUserGuide()
{
    const QUrl address(AppConfig::value(QStringLiteral("USER_GUIDE_URL"), defaultUserGuideUrl));
    const auto launcher = locator().get<ExternalLauncher>();
    if (launcher->canOpen(address))
        launcher->open(address);
}

void goToBackupPage(Navigator& navigator)
{
    navigator.go(RoutePaths::adminBackup);
}
