/*
 * Shows one offered update and keeps the dialog in step with its cubit. Version, size and
 * changelog are read once from the cubit's info. The progress bar, status, percent, error box and
 * both buttons are rewritten from the cubit's state by showState on each stateChanged. "تحديث
 * الآن" only calls startUpdate; the dialog learns of the download solely through state. A required
 * update refuses reject. showUpdateDialog opens the dialog, deletes it on close and can run a
 * callback when it finishes.
 */
#include "features/maintenance/presentation/views/update_dialog.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/widgets/info_box.h"
#include "core/bidi_text.h"
#include "features/maintenance/presentation/state/update_dialog_cubit.h"

using namespace Qt::StringLiterals;

namespace {

QString sizeInMegabytes(qint64 bytes)
{
    // Divides by 1024 × 1024 and keeps one decimal: 1,572,864 bytes gives "1.5", and 5,242,880
    // gives "5.0".
    return QString::number(static_cast<double>(bytes) / 1048576.0, 'f', 1);
}

QWidget* changelogBox(const QString& changelog, QWidget* parent)
{
    // A line of English names ("Programming in C++") reads as written inside the right-to-left box.
    auto* text = new QLabel(linesIsolated(changelog));
    text->setObjectName(u"changelog"_s);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setProperty("textRole", u"boxLine"_s);
    auto* area = new QScrollArea(parent);
    area->setProperty("surfaceRole", u"note"_s);
    area->setWidgetResizable(true);
    // Word wrap plus a resizable area fit the text to the width, and the 120-pixel cap makes a
    // long changelog scroll instead of growing the dialog.
    area->setMaximumHeight(120);
    area->setWidget(text);
    return area;
}

} // namespace

UpdateDialog::UpdateDialog(std::shared_ptr<UpdateDialogCubit> cubit, QWidget* parent)
    : ResponsiveDialog(u"تحديث جديد متوفر!"_s, parent), m_cubit(std::move(cubit)), m_progressPart(new QWidget),
      m_progress(new QProgressBar), m_status(new QLabel), m_percent(new QLabel),
      m_error(new InfoBox({.icon = u"error"_s, .kind = u"danger"_s}, nullptr)), m_later(new QPushButton(u"لاحقاً"_s)),
      m_update(new QPushButton(u"تحديث الآن"_s))
{
    setObjectName(u"updateDialog"_s);
    const UpdateInfo& info = m_cubit->info();
    auto* content = new QWidget;
    content->setMinimumWidth(420);
    auto* layout = new QVBoxLayout(content);
    auto* version =
        new QLabel(u"الإصدار المتاح: %1 (الحجم: %2 MB)"_s.arg(info.version, sizeInMegabytes(info.fileSize)));
    version->setObjectName(u"versionLine"_s);
    version->setProperty("textRole", u"strong"_s);
    layout->addWidget(version);
    auto* whatsNew = new QLabel(u"ما الجديد في هذا الإصدار:"_s);
    whatsNew->setProperty("textRole", u"muted"_s);
    layout->addWidget(whatsNew);
    layout->addWidget(changelogBox(m_cubit->shownChangelog(), content));

    m_progress->setObjectName(u"updateProgress"_s);
    // A range of 0 to 1000 shows progress in tenths of a percent rather than whole steps.
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_status->setObjectName(u"updateStatus"_s);
    m_status->setProperty("textRole", u"muted"_s);
    m_percent->setObjectName(u"updatePercent"_s);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_percent);
    auto* progressLayout = new QVBoxLayout(m_progressPart);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    progressLayout->addWidget(m_progress);
    progressLayout->addLayout(statusRow);
    layout->addWidget(m_progressPart);
    m_error->setObjectName(u"updateError"_s);
    layout->addWidget(m_error);

    m_later->setObjectName(u"laterButton"_s);
    m_later->setProperty("buttonKind", u"text"_s);
    m_later->setVisible(!info.isRequired);
    m_update->setObjectName(u"updateNowButton"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_later);
    buttons->addWidget(m_update);
    layout->addLayout(buttons);
    setContent(content);

    connect(m_later, &QPushButton::clicked, this, &QDialog::close);
    connect(m_update, &QPushButton::clicked, m_cubit.get(), &UpdateDialogCubit::startUpdate);
    connect(m_cubit.get(), &UpdateDialogCubit::stateChanged, this, &UpdateDialog::showState);
    // Applied once here, so the visibilities set above are replaced at once by the ones the
    // current state gives.
    showState();
}

void UpdateDialog::reject()
{
    // QDialog routes Escape and window closing through reject, so returning here keeps a required
    // update open.
    if (m_cubit->info().isRequired)
        return;
    ResponsiveDialog::reject();
}

void UpdateDialog::showState()
{
    const UpdateDialogState& state = m_cubit->state();
    m_progressPart->setVisible(state.isDownloading);
    // Progress above 1.0 is clamped before scaling: 0.4567 gives 456, and 1.2 gives 1000.
    m_progress->setValue(static_cast<int>(std::min(state.progress, 1.0) * 1000));
    m_status->setText(state.statusText);
    // Rounded to whole percent with no decimals: 0.4567 shows "46%".
    m_percent->setText(u"%1%"_s.arg(std::round(state.progress * 100), 0, 'f', 0));
    m_error->setVisible(state.errorText.has_value());
    // setLines runs even without an error, with one empty line, while the box stays hidden.
    m_error->setLines({state.errorText.value_or(QString())});
    // "لاحقاً" stays hidden during a download and is never shown for a required update; "تحديث
    // الآن" hides only while downloading.
    m_later->setVisible(!state.isDownloading && !m_cubit->info().isRequired);
    m_update->setVisible(!state.isDownloading);
}

UpdateDialog* showUpdateDialog(QWidget* parent, std::shared_ptr<UpdateDialogCubit> cubit,
                               std::function<void()> onClosed)
{
    auto* dialog = new UpdateDialog(std::move(cubit), parent);
    // The dialog deletes itself once closed, so the returned pointer must not be kept past that
    // point.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog, [onClosed = std::move(onClosed)] {
        // onClosed defaults to empty, hence the check. It runs on finished, which fires for
        // accept, reject and done alike.
        if (onClosed)
            onClosed();
    });
    // open() is window-modal and returns at once; the caller is not blocked.
    dialog->open();
    return dialog;
}
