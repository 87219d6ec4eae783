/*
 * Shows the backup page: a list frame whose table lists backup files with upload and restore
 * actions. Above the list sit an info box, the Drive link card and the local folder path, and the
 * frame carries import and create buttons. User actions go to the page cubit, and a restore runs
 * only after a danger confirmation. Every state change redraws the rows, the folder box, the
 * loading status, the busy overlay and the Drive card through showState. Snack requests from the
 * cubit appear as success or error bars.
 */
#include "features/maintenance/presentation/views/backup_page.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/confirmation_dialog.h"
#include "app/navigation/route_paths.h"
#include "app/theme/style_role.h"
#include "app/widgets/action_card.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/info_box.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/snack_bar.h"
#include "app/widgets/table/list_page_frame.h"
#include "app/widgets/table/row_table_model.h"
#include "features/maintenance/presentation/state/backup_page_cubit.h"
#include "platform/file_picker.h"

using namespace Qt::StringLiterals;

// Two infos of one path are equal though the file's size and time, which the list shows, differ.
template <> inline constexpr bool rowsCompareAsShown<QFileInfo> = false;

namespace {

// Action ids that the table sends back through actionTriggered; the handler checks only for
// uploadAction and treats any other id as restore.
const QString restoreAction = u"restore"_s;
const QString uploadAction = u"upload"_s;

// The model is the page's child and outlives the page's members, so its upload column keeps the
// state holder alive itself.
RowTableModel<QFileInfo>* backupsModel(std::shared_ptr<const BackupPageCubit> cubit, QObject* parent)
{
    // Two columns in a 5 to 1 width ratio: the file name with a storage icon and the details from
    // backupDetails, then the actions cell. The upload action's last entry is a per-row predicate
    // that reads isDriveLinked each time it is asked, so it follows the cubit's current state;
    // restore has no such predicate.
    return new RowTableModel<QFileInfo>(
        {
            {.title = u"النسخة الاحتياطية"_s,
             .text = [](const QFileInfo& file) { return file.fileName(); },
             .width = 5,
             .weight = QFont::Medium,
             .icon = [](const QFileInfo&) { return u"storage"_s; },
             .detail = [](const QFileInfo& file) { return BackupPageCubit::backupDetails(file); }},
            {.title = u"الإجراءات"_s,
             .alignment = Qt::AlignCenter,
             .width = 1,
             .kind = CellKind::Actions,
             .actions = {{uploadAction,
                          u"cloud_upload"_s,
                          u"رفع إلى Google Drive"_s,
                          {},
                          [cubit = std::move(cubit)](const QFileInfo&) { return cubit->state().isDriveLinked; }},
                         {restoreAction, u"restore"_s, u"استعادة هذه النسخة"_s}}},
        },
        parent);
}

} // namespace

// m_model is built from m_cubit in the initializer list, so m_cubit must be declared before
// m_model for the pointer to be set by then.
BackupPage::BackupPage(Navigator& navigator, std::shared_ptr<BackupPageCubit> cubit,
                       std::shared_ptr<FilePicker> filePicker, QWidget* parent)
    : QWidget(parent), m_cubit(std::move(cubit)), m_filePicker(std::move(filePicker)),
      m_model(backupsModel(m_cubit, this)),
      m_frame(new ListPageFrame(navigator,
                                {.title = u"إدارة النسخ الاحتياطي"_s,
                                 .backLocation = RoutePaths::settings,
                                 .noData = {.icon = u"folder_open"_s, .title = u"لا توجد نسخ احتياطية محلية حالياً"_s},
                                 .scrollsWhenLow = true},
                                this)),
      m_overlay(nullptr)
{
    setObjectName(u"backupPage"_s);
    m_frame->setModel(m_model);
    // The header goes into the frame's filter bar slot, above the list.
    m_frame->setFilterBar(buildHeader());
    m_importButton = m_frame->addActionButton(u"استيراد ملف خارجي"_s, u"file_open"_s, u"outlined"_s);
    m_importButton->setObjectName(u"importButton"_s);
    m_createButton = m_frame->addActionButton(u"إنشاء نسخة جديدة"_s, u"add"_s);
    m_createButton->setObjectName(u"createBackupButton"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_overlay = new BusyOverlay(this);

    connect(m_createButton, &QPushButton::clicked, m_cubit.get(), &BackupPageCubit::createBackup);
    connect(m_importButton, &QPushButton::clicked, this, &BackupPage::importExternalFile);
    connect(m_frame, &ListPageFrame::refreshRequested, m_cubit.get(), &BackupPageCubit::loadBackups);
    // The row is turned into a file path right away, so a restore waiting on its confirmation
    // still targets the same file if the list reloads meanwhile.
    connect(m_frame, &ListPageFrame::actionTriggered, this, [this](int row, const QString& action) {
        const QString path = m_model->row(row).filePath();
        action == uploadAction ? m_cubit->uploadToDrive(path) : confirmRestore(path);
    });
    connect(m_cubit.get(), &BackupPageCubit::stateChanged, this, &BackupPage::showState);
    connect(m_cubit.get(), &BackupPageCubit::snackRequested, this, [this](const QString& text, bool isError) {
        SnackBar::show(this, text, isError ? SnackBar::Kind::Error : SnackBar::Kind::Success);
    });
    // The load is requested first, and showState then draws the state as it stands without waiting
    // for stateChanged.
    m_cubit->loadBackups();
    showState();
}

QWidget* BackupPage::buildHeader()
{
    auto* header = new QWidget(this);
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new InfoBox({.icon = u"backup"_s,
                                   .title = u"أمان بياناتك هو أولويتنا"_s,
                                   .lines = {u"قم بإنشاء نسخ احتياطية دورية لقاعدة البيانات محلياً أو سحابياً لتجنب "
                                             u"فقدان البيانات الحساسة."_s}},
                                  header));
    auto* heading = new QLabel(u"النسخ الاحتياطية المحلية"_s, header);
    heading->setProperty("textRole", u"boxTitle"_s);
    auto* driveHeading = new QLabel(u"النسخ الاحتياطي السحابي (Google Drive)"_s, header);
    driveHeading->setProperty("textRole", u"boxTitle"_s);
    m_folderBox =
        new InfoBox({.icon = u"folder"_s, .title = u"مسار مجلد الحفظ المحلي على جهازك:"_s, .kind = u"note"_s}, header);
    m_folderBox->setObjectName(u"folderBox"_s);
    // The folder line is selectable so the user can copy the path.
    m_folderBox->setLinesSelectable();
    // The Drive card and the folder stand side by side, so a low window keeps room for the list.
    auto* drive = new QVBoxLayout;
    drive->addWidget(driveHeading);
    // A stretch factor of 1 lets the card take the column's spare height under its heading; the
    // folder box does the same in its own column.
    drive->addWidget(buildDriveCard(header), 1);
    auto* local = new QVBoxLayout;
    local->addWidget(heading);
    local->addWidget(m_folderBox, 1);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // Equal stretch factors split the row into two halves, Drive first and the local folder
    // second.
    row->addLayout(drive, 1);
    row->addLayout(local, 1);
    layout->addLayout(row);
    return header;
}

QWidget* BackupPage::buildDriveCard(QWidget* parent)
{
    m_driveCard = new ActionCard(u"cloud"_s, parent);
    m_driveCard->setObjectName(u"driveCard"_s);
    m_driveTitle = new QLabel(m_driveCard);
    m_driveTitle->setObjectName(u"driveTitle"_s);
    m_driveTitle->setProperty("textRole", u"strong"_s);
    m_driveLine = new QLabel(m_driveCard);
    m_driveLine->setProperty("textRole", u"muted"_s);
    m_driveLine->setWordWrap(true);
    m_driveCard->texts()->addWidget(m_driveTitle);
    m_driveCard->texts()->addWidget(m_driveLine);
    m_driveCard->button()->setObjectName(u"driveButton"_s);
    m_driveCard->ring()->setObjectName(u"driveRing"_s);
    // The same button links and unlinks; showDriveCard sets its text to match the current link
    // state.
    connect(m_driveCard->button(), &QPushButton::clicked, m_cubit.get(), &BackupPageCubit::toggleDriveLink);
    return m_driveCard;
}

void BackupPage::importExternalFile()
{
    // A cancelled pick gives no path and nothing happens. An external file goes through the same
    // confirmation as a file from the list.
    if (const std::optional<QString> path = m_filePicker->pickFile({.title = u"اختر ملف النسخة الاحتياطية"_s}))
        confirmRestore(*path);
}

void BackupPage::confirmRestore(const QString& path)
{
    showConfirmationDialog(this, u"تأكيد استعادة البيانات"_s,
                           u"تنبيه: سيؤدي هذا الإجراء إلى استبدال قاعدة البيانات الحالية بالكامل بالنسخة الاحتياطية "
                           u"المحددة. سيتم فقدان أي "
                           u"بيانات غير محفوظة."_s,
                           u"استعادة واستبدال"_s, ConfirmationDialogType::Danger,
                           [this, path](std::optional<bool> answer) {
                               // The answer is empty when the dialog is dismissed; only an
                               // explicit yes restores, while a no or a dismissal does nothing.
                               if (answer == true)
                                   m_cubit->restoreFromFile(path);
                           });
}

void BackupPage::showState()
{
    const BackupPageState& state = m_cubit->state();
    m_model->setRows(state.backups);
    // With no folder path the box is hidden and gets one empty line.
    m_folderBox->setVisible(state.folderPath.has_value());
    // Native separators show the path the way the platform writes it, for example with backslashes
    // on Windows.
    m_folderBox->setLines({QDir::toNativeSeparators(state.folderPath.value_or(QString()))});
    // The list frame shows its loading state only while the list itself loads, separate from the
    // busy overlay for other work.
    m_frame->showStatus(state.isLoadingList ? LoadStatus::loading() : LoadStatus::loaded());
    showBusy(state);
    showDriveCard();
}

// The overlay takes the focus before the buttons wait, and the buttons are usable again before it
// goes, so that it gives the focus back to the one that had it.
void BackupPage::showBusy(const BackupPageState& state)
{
    if (state.isBusy)
        m_overlay->setMessage(state.busyMessage, state.busyPercent);
    m_importButton->setEnabled(!state.isBusy);
    m_createButton->setEnabled(!state.isBusy);
    if (!state.isBusy)
        m_overlay->setMessage({});
}

void BackupPage::showDriveCard()
{
    const BackupPageState& state = m_cubit->state();
    m_driveTitle->setText(state.isDriveLinked ? u"حساب Google Drive مرتبط"_s : u"حساب Google Drive غير مرتبط"_s);
    m_driveLine->setText(state.isDriveLinked
                             ? u"يمكنك الآن تصدير النسخ الاحتياطية تلقائياً أو يدوياً إلى السحابة."_s
                             : u"اربط حسابك الآن للتمكن من حفظ النسخ الاحتياطية على خوادم جوجل الآمنة."_s);
    m_driveCard->button()->setText(state.isDriveLinked ? u"إلغاء الربط"_s : u"ربط الحساب"_s);
    setStyleRole(m_driveCard->button(), "buttonKind", state.isDriveLinked ? u"neutral"_s : QString());
    // The card's own busy indicator follows isDriveBusy, apart from the page-wide isBusy overlay.
    m_driveCard->setBusy(state.isDriveBusy);
}
