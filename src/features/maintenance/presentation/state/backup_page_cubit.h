#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QFileInfo>
#include <QString>

#include "core/state_holder.h"

class GoogleDriveBackupService;
class LocalBackupService;

// What the backup page shows: the listed copies, newest first, the backups folder once known,
// whether a Drive account is linked, and the busy flags (isBusy puts up the page's overlay with
// busyMessage, and busyPercent its progress bar for work that tells how far it has got;
// isDriveBusy turns the Drive card's ring).
struct BackupPageState {
    std::vector<QFileInfo> backups;
    std::optional<QString> folderPath;
    bool isLoadingList = false;
    bool isDriveLinked = false;
    bool isDriveBusy = false;
    bool isBusy = false;
    QString busyMessage;
    std::optional<int> busyPercent;

    bool operator==(const BackupPageState&) const = default;
};

// The backup page's actions over the local backups and the Drive link. Every outcome is reported once through
// snackRequested, failures as the action's prefix followed by the error's text form (the service's
// own sentence for a backup or restore); the busy flags always return to off. A backup and a
// restore run off the window's thread; when this holder is gone before they end, they still end,
// and nothing of theirs is shown.
class BackupPageCubit : public Cubit<BackupPageState> {
    Q_OBJECT
public:
    BackupPageCubit(std::shared_ptr<LocalBackupService> backups, std::shared_ptr<GoogleDriveBackupService> drive);

    void loadBackups();
    void createBackup();
    // The page asks for the confirmation first; a restore that succeeds reads the list again.
    void restoreFromFile(const QString& path);
    // Links when unlinked (through the browser; only the Drive card is busy meanwhile), unlinks
    // at once otherwise.
    void toggleDriveLink();
    void uploadToDrive(const QString& path);

    // "تاريخ الإنشاء: yyyy-MM-dd HH:mm • الحجم: 1.5 KB".
    [[nodiscard]] static QString backupDetails(const QFileInfo& file);

signals:
    void snackRequested(const QString& text, bool isError);

private:
    // Puts up the overlay with the message and its progress at 0; false, with a word to the user,
    // when a backup or restore started elsewhere still runs.
    [[nodiscard]] bool startWork(const QString& message);
    // Ends a backup's or a restore's overlay: the success when it ended well, else the prefix and
    // its failure; the list is read again either way.
    void endWork(const std::exception_ptr& failure, const QString& failurePrefix, const QString& success);
    void setBusy(const QString& message, std::optional<int> percent = std::nullopt);
    // Shows the share of a running backup or restore while this holder lives.
    [[nodiscard]] std::function<void(double)> progressReport();
    void setProgress(double share);
    void setDriveBusy(bool busy);

    std::shared_ptr<LocalBackupService> m_backups;
    std::shared_ptr<GoogleDriveBackupService> m_drive;
};
