/*
 * Drives the backup page over the local backup service and the Drive service. The local list is
 * read synchronously. Backups and restores are started on the service with a progress function and
 * a completion callback, and startWork and endWork bracket them with the page overlay. Linking,
 * unlinking and uploading go through the Drive service. Two flags are kept apart: isBusy carries
 * the overlay, used for backups, restores and uploads; isDriveBusy turns the link ring. Every
 * asynchronous callback holds a QPointer and does nothing once the holder is destroyed.
 */
#include "features/maintenance/presentation/state/backup_page_cubit.h"

#include "core/exceptions.h"
#include <QDebug>
#include <QPointer>

#include "core/bidi_text.h"
#include "features/maintenance/data/google_drive_backup_service.h"
#include "features/maintenance/data/local_backup_service.h"
#include "features/maintenance/data/maintenance_error.h"

using namespace Qt::StringLiterals;

namespace {

// A change that is made is told as made; the disk's complaint after it follows the success.
QString madeWith(const QString& success, const std::optional<QString>& diskWarning)
{
    // With a success of "Done." and a warning of "Disk low.", the text is "Done. Disk low.";
    // without a warning the success stands alone.
    return diskWarning ? success + u' ' + *diskWarning : success;
}

} // namespace

BackupPageCubit::BackupPageCubit(std::shared_ptr<LocalBackupService> backups,
                                 std::shared_ptr<GoogleDriveBackupService> drive)
    : Cubit(BackupPageState{.isDriveLinked = drive->isLinked()}), m_backups(std::move(backups)),
      m_drive(std::move(drive))
{
}

void BackupPageCubit::loadBackups()
{
    // The loading flag is emitted first. next carries on from that state, so a throw keeps the
    // previous list, and also the previous folder when backupDirectory itself threw.
    BackupPageState next = state();
    next.isLoadingList = true;
    emitState(next);
    try {
        next.folderPath = m_backups->backupDirectory();
        next.backups = m_backups->listBackups();
    } catch (const std::exception& error) {
        // The failure is reported, and the loading flag below is still cleared.
        emit snackRequested(u"خطأ في تحميل النسخ المحلية: "_s + maintenanceUserText(error), true);
    }
    next.isLoadingList = false;
    emitState(next);
}

void BackupPageCubit::createBackup()
{
    if (!startWork(u"جاري إنشاء نسخة احتياطية محلية..."_s))
        return;
    // The completion may come after the page has closed; the QPointer is then null and the
    // callback touches nothing.
    const QPointer<BackupPageCubit> self(this);
    m_backups->startBackup(progressReport(), [self](const Finished<BackupOutcome>& done) {
        if (!self)
            return;
        // done is true on success. On failure its error is the exception_ptr that endWork rethrows
        // to get the text; the disk warning is read only from a successful outcome.
        self->endWork(done ? nullptr : done.error(), u"فشل إنشاء النسخة الاحتياطية: "_s,
                      madeWith(u"تم إنشاء النسخة الاحتياطية بنجاح!"_s, done ? done->diskWarning : std::nullopt));
    });
}

// A restore first keeps the replaced database as a backup of its own, so the list is read again.
void BackupPageCubit::restoreFromFile(const QString& path)
{
    if (!startWork(u"جاري استعادة قاعدة البيانات وإعادة الاتصال..."_s))
        return;
    const QPointer<BackupPageCubit> self(this);
    m_backups->startRestore(path, progressReport(), [self](const Finished<RestoreOutcome>& done) {
        if (!self)
            return;
        self->endWork(done ? nullptr : done.error(), u"فشل استيراد البيانات: "_s,
                      madeWith(u"تمت استعادة قاعدة البيانات بنجاح! تم استئناف الاتصال."_s,
                               done ? done->diskWarning : std::nullopt));
    });
}

void BackupPageCubit::toggleDriveLink()
{
    // A click while a link or unlink is running is ignored.
    if (state().isDriveBusy)
        return;
    const QString failurePrefix = u"خطأ في عملية المصادقة: "_s;
    setDriveBusy(true);
    // Unlinking is synchronous, so the ring is turned off again before returning.
    if (m_drive->isLinked()) {
        try {
            m_drive->unlinkAccount();
            emit snackRequested(u"تم فصل حساب Google Drive بنجاح"_s, false);
        } catch (const std::exception& error) {
            emit snackRequested(u"فشل فصل الحساب: "_s + maintenanceUserText(error), true);
        }
        setDriveBusy(false);
        return;
    }
    try {
        // The page may be gone when the browser answers; then nothing is shown.
        m_drive->linkAccount([self = QPointer<BackupPageCubit>(this)](const DriveLinkOutcome& outcome) {
            if (!self)
                return;
            if (outcome.linked)
                emit self->snackRequested(u"تم ربط حساب Google Drive بنجاح!"_s, false);
            else if (outcome.fault)
                emit self->snackRequested(u"فشل ربط الحساب: "_s + *outcome.fault, true);
            else
                emit self->snackRequested(u"فشل ربط الحساب، يرجى المحاولة لاحقاً"_s, true);
            self->setDriveBusy(false);
        });
    } catch (const std::exception& error) {
        // A throw here means linkAccount did not start, so the ring is cleared in this branch.
        qWarning().noquote() << u"[BackupPageCubit] the sign-in could not start: "_s + errorText(error);
        emit snackRequested(failurePrefix + maintenanceUserText(error), true);
        setDriveBusy(false);
    }
}

void BackupPageCubit::uploadToDrive(const QString& path)
{
    // Without a link the overlay is never raised; only the warning is shown.
    if (!m_drive->isLinked()) {
        emit snackRequested(u"يرجى ربط حساب Google Drive أولاً"_s, true);
        return;
    }
    const QString failurePrefix = u"فشل الرفع السحابي: "_s;
    // An upload uses the page overlay with no percent, not the Drive ring.
    setBusy(u"جاري رفع الملف إلى Google Drive..."_s);
    try {
        m_drive->uploadBackup(path, [self = QPointer<BackupPageCubit>(this),
                                     failurePrefix](const DriveUploadResult& result) {
            if (!self)
                return;
            // The isError flag is true exactly when the result holds an error, whose text follows
            // the prefix.
            emit self->snackRequested(
                result ? u"تم رفع النسخة الاحتياطية إلى السحابة بنجاح!"_s : failurePrefix + result.error(), !result);
            self->setBusy({});
        });
    } catch (const std::exception& error) {
        qWarning().noquote() << u"[BackupPageCubit] the upload could not start: "_s + errorText(error);
        emit snackRequested(failurePrefix + maintenanceUserText(error), true);
        setBusy({});
    }
}

QString BackupPageCubit::backupDetails(const QFileInfo& file)
{
    // A 1536-byte file gives 1536 / 1024 = 1.5, printed with one decimal as "1.5".
    return u"تاريخ الإنشاء: %1 • الحجم: %2 KB"_s.arg(
        leftToRight(file.lastModified().toString(u"yyyy-MM-dd HH:mm"_s)),
        QString::number(static_cast<double>(file.size()) / 1024.0, 'f', 1));
}

bool BackupPageCubit::startWork(const QString& message)
{
    // The page's own overlay refuses silently; only work the service reports as running gets a
    // message.
    if (state().isBusy)
        return false;
    if (m_backups->isWorking()) {
        emit snackRequested(u"نسخ احتياطي أو استعادة قيد التنفيذ بالفعل، يرجى الانتظار حتى ينتهي"_s, true);
        return false;
    }
    // The percent starts at 0, so the progress bar shows before the first report.
    setBusy(message, 0);
    return true;
}

void BackupPageCubit::endWork(const std::exception_ptr& failure, const QString& failurePrefix, const QString& success)
{
    try {
        // Rethrowing turns the exception_ptr back into a std::exception that maintenanceUserText
        // can read.
        if (failure)
            std::rethrow_exception(failure);
        emit snackRequested(success, false);
    } catch (const std::exception& error) {
        emit snackRequested(failurePrefix + maintenanceUserText(error), true);
    }
    // The list is re-read on success and on failure while the overlay is still up; it drops only
    // afterwards.
    loadBackups();
    setBusy({});
}

std::function<void(double)> BackupPageCubit::progressReport()
{
    // The returned function may outlive the holder; a late report finds the QPointer null and is
    // dropped.
    return [self = QPointer<BackupPageCubit>(this)](double share) {
        if (self)
            self->setProgress(share);
    };
}

void BackupPageCubit::setProgress(double share)
{
    // A share reported after the overlay is down is dropped, so it cannot bring a percent back.
    if (!state().isBusy)
        return;
    BackupPageState next = state();
    // The share is truncated, so 0.456 becomes 45.
    next.busyPercent = static_cast<int>(share * 100);
    emitState(next);
}

void BackupPageCubit::setDriveBusy(bool busy)
{
    BackupPageState next = state();
    next.isDriveBusy = busy;
    // The linked flag is re-read from the service at each change, so the card follows the outcome
    // of a link or unlink.
    next.isDriveLinked = m_drive->isLinked();
    emitState(next);
}

void BackupPageCubit::setBusy(const QString& message, std::optional<int> percent)
{
    BackupPageState next = state();
    // An empty message means not busy; setBusy({}) clears the overlay and its percent together.
    next.isBusy = !message.isEmpty();
    next.busyMessage = message;
    next.busyPercent = percent;
    emitState(next);
}
