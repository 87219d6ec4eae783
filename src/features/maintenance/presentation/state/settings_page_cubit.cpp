/*
 * Runs the settings page's manual update check against UpdateService and turns each of its three
 * outcomes into either an offer signal or a snack. It also builds update dialog holders that share
 * the same service.
 */
#include "features/maintenance/presentation/state/settings_page_cubit.h"

#include <QPointer>

#include "features/maintenance/data/update_service.h"
#include "features/maintenance/presentation/state/update_dialog_cubit.h"

using namespace Qt::StringLiterals;

SettingsPageCubit::SettingsPageCubit(std::shared_ptr<UpdateService> updates)
    : Cubit(SettingsPageState{}), m_updates(std::move(updates))
{
}

QString SettingsPageCubit::runningVersion() const
{
    return m_updates->runningVersion();
}

void SettingsPageCubit::checkForUpdates()
{
    if (state().isCheckingUpdate)
        return;
    // A whole new state is emitted, which works because isCheckingUpdate is its only field.
    emitState({.isCheckingUpdate = true});
    // The page may be gone when the answer comes; then nothing is shown.
    m_updates->checkForUpdate([self = QPointer<SettingsPageCubit>(this)](const UpdateCheck& check) {
        // A holder that is closed but not yet destroyed also emits nothing.
        if (!self || self->isClosed())
            return;
        // The flag is cleared before the signal, so a handler that opens the dialog already sees
        // the check as ended.
        self->emitState({.isCheckingUpdate = false});
        switch (check.outcome) {
        case UpdateCheck::Outcome::Newer:
            // Newer is taken to carry the manifest; info is dereferenced without a check.
            emit self->updateOffered(*check.info);
            break;
        case UpdateCheck::Outcome::NotNewer:
            emit self->snackRequested(u"تطبيقك محدث لأحدث إصدار بالفعل (%1)!"_s.arg(self->runningVersion()), false);
            break;
        case UpdateCheck::Outcome::Failed:
            emit self->snackRequested(u"فشل التحقق من التحديثات: "_s + check.error, true);
            break;
        }
    });
}

std::shared_ptr<UpdateDialogCubit> SettingsPageCubit::updateDialogFor(const UpdateInfo& info) const
{
    return std::make_shared<UpdateDialogCubit>(info, m_updates);
}
