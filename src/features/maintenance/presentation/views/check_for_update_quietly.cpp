#include "features/maintenance/presentation/views/check_for_update_quietly.h"

#include <QWidget>

#include "features/maintenance/presentation/state/silent_update_check_cubit.h"
#include "features/maintenance/presentation/views/update_dialog.h"

void checkForUpdateQuietly(QWidget* page, std::shared_ptr<SilentUpdateCheckCubit> check)
{
    // The connection's context is the page: once it is gone, no dialog opens.
    QObject::connect(check.get(), &SilentUpdateCheckCubit::stateChanged, page, [page, check = check.get()] {
        if (const auto& offered = check->state().offered)
            showUpdateDialog(page, check->updateDialogFor(*offered));
    });
    check->check();
}
