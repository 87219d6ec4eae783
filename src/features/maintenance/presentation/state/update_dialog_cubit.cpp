/*
 * Drives the update dialog's state. startUpdate marks the update as downloading and gives the
 * service two callbacks: one copies each download fraction into the state, and one either fails
 * with the download's error or goes on to install. install checks the file's digest against the
 * manifest checksum, deleting a file that does not match, then launches the installer. Every
 * failure goes through fail, which returns to idle with the error text but keeps the progress
 * reached.
 */
#include "features/maintenance/presentation/state/update_dialog_cubit.h"

#include <QDebug>
#include <QFile>

#include "core/exceptions.h"
#include "features/maintenance/data/maintenance_error.h"
#include "features/maintenance/data/update_service.h"

using namespace Qt::StringLiterals;

UpdateDialogCubit::UpdateDialogCubit(UpdateInfo info, std::shared_ptr<UpdateService> updates)
    : Cubit(UpdateDialogState{}), m_info(std::move(info)), m_updates(std::move(updates))
{
}

void UpdateDialogCubit::startUpdate()
{
    // A second press during a running update does nothing.
    if (state().isDownloading)
        return;
    // Progress carries over from the last attempt rather than resetting to zero, and any earlier
    // error is cleared.
    emitState({.isDownloading = true,
               .progress = state().progress,
               .statusText = u"جاري تنزيل ملف التحديث..."_s,
               .errorText = std::nullopt});
    m_updates->downloadUpdate(
        m_info,
        [this](double fraction) {
            // Copying the whole state keeps the status text and downloading flag, so only the
            // fraction changes.
            UpdateDialogState next = state();
            next.progress = fraction;
            emitState(next);
        },
        [this](const DownloadResult& result) {
            if (!result) {
                fail(result.error());
                return;
            }
            install(*result);
        });
}

void UpdateDialogCubit::install(const QString& path)
{
    setStatus(u"جاري التحقق من سلامة وأمان الحزمة..."_s);
    // The file is removed before the state changes, so a file that failed the digest check is not
    // left on disk.
    if (!UpdateService::verifyChecksum(path, m_info.checksum)) {
        qWarning().noquote() << u"The update's digest does not match"_s << m_info.checksum << u"; removed:"_s << path;
        QFile::remove(path);
        fail(checksumMismatch);
        return;
    }
    setStatus(u"جاري بدء التثبيت التلقائي..."_s);
    try {
        m_updates->launchInstaller(path);
    } catch (const std::exception& error) {
        qWarning().noquote() << u"The installer cannot be launched:"_s << errorText(error);
        // The log gets the full error text, while the dialog shows the maintenance-specific
        // sentence for the user.
        fail(maintenanceUserText(error));
    }
}

void UpdateDialogCubit::setStatus(const QString& text)
{
    UpdateDialogState next = state();
    next.statusText = text;
    emitState(next);
}

void UpdateDialogCubit::fail(const QString& errorText)
{
    // The status text is emptied so the dialog shows only the error, not a step that no longer
    // runs.
    emitState({.isDownloading = false, .progress = state().progress, .statusText = {}, .errorText = errorText});
}
