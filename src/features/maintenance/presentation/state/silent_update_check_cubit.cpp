/*
 * Checks for updates in the background and keeps only a newer version's manifest in state, for the
 * overview to offer.
 */
#include "features/maintenance/presentation/state/silent_update_check_cubit.h"

#include <QPointer>

#include "features/maintenance/data/update_service.h"
#include "features/maintenance/presentation/state/update_dialog_cubit.h"

SilentUpdateCheckCubit::SilentUpdateCheckCubit(std::shared_ptr<UpdateService> updates)
    : Cubit(SilentUpdateCheckState{}), m_updates(std::move(updates))
{
}

void SilentUpdateCheckCubit::check()
{
    // A closed holder drops the answer, so a page that is gone shows nothing.
    m_updates->checkForUpdate([self = QPointer<SilentUpdateCheckCubit>(this)](const UpdateCheck& check) {
        // NotNewer and Failed leave the state as it was, so an offer from an earlier check stays.
        if (self && check.outcome == UpdateCheck::Outcome::Newer)
            self->emitState({.offered = check.info});
    });
}

std::shared_ptr<UpdateDialogCubit> SilentUpdateCheckCubit::updateDialogFor(const UpdateInfo& info) const
{
    // The dialog holder shares this holder's UpdateService.
    return std::make_shared<UpdateDialogCubit>(info, m_updates);
}
