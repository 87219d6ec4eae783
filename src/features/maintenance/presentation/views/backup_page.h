#pragma once

#include <memory>

#include <QWidget>

class ActionCard;
class BackupPageCubit;
struct BackupPageState;
class BusyOverlay;
class FilePicker;
class InfoBox;
class ListPageFrame;
class Navigator;
class QFileInfo;
class QLabel;
class QPushButton;
template <class Row> class RowTableModel;

// The administrator's backups: a banner, the Drive link, the backups folder and its copies, a new
// copy, an upload to Drive, a restore from a listed copy or from any file picked on disk (each
// restore confirmed first). Every outcome shows in a snack bar; create, restore and upload cover
// the page until they end, a backup and a restore with their progress, and the buttons that start
// them wait meanwhile.
class BackupPage : public QWidget {
    Q_OBJECT
public:
    BackupPage(Navigator& navigator, std::shared_ptr<BackupPageCubit> cubit, std::shared_ptr<FilePicker> filePicker,
               QWidget* parent = nullptr);

private:
    [[nodiscard]] QWidget* buildHeader();
    [[nodiscard]] QWidget* buildDriveCard(QWidget* parent);
    void importExternalFile();
    void confirmRestore(const QString& path);
    void showState();
    void showBusy(const BackupPageState& state);
    void showDriveCard();

    std::shared_ptr<BackupPageCubit> m_cubit;
    std::shared_ptr<FilePicker> m_filePicker;
    RowTableModel<QFileInfo>* m_model;
    ListPageFrame* m_frame;
    InfoBox* m_folderBox = nullptr;
    QLabel* m_driveTitle = nullptr;
    QLabel* m_driveLine = nullptr;
    ActionCard* m_driveCard = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_createButton = nullptr;
    BusyOverlay* m_overlay;
};
