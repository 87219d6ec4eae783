#pragma once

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
// busyMessage; isDriveBusy turns the Drive card's ring).
struct BackupPageState {
    std::vector<QFileInfo> backups;
    std::optional<QString> folderPath;
    bool isLoadingList = false;
    bool isDriveLinked = false;
    bool isDriveBusy = false;
    bool isBusy = false;
    QString busyMessage;

    bool operator==(const BackupPageState&) const = default;
};

// The backup page's actions over the local backups and the Drive link. Every outcome is reported once through
// snackRequested, failures as the action's prefix followed by the error's text form (the service's
// own sentence for a backup or restore); the busy flags always return to off.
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
    // Runs the body under the overlay with the message; a failure shows the prefix and its text.
    template <class F> void runBusy(const QString& message, const QString& failurePrefix, F&& body);
    void setBusy(const QString& message);
    void setDriveBusy(bool busy);

    std::shared_ptr<LocalBackupService> m_backups;
    std::shared_ptr<GoogleDriveBackupService> m_drive;
};
