#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "core/elided_text.h"
#include "core/state_holder.h"
#include "features/maintenance/data/update_info.h"

class UpdateService;

// The update dialog's progress: whether an update runs, the download's fraction, the current step
// and the last failure's sentence.
struct UpdateDialogState {
    bool isDownloading = false;
    double progress = 0.0;
    QString statusText;
    std::optional<QString> errorText;

    bool operator==(const UpdateDialogState&) const = default;
};

// Runs one offered update: download, digest check (a mismatch deletes the file), installer start,
// which ends the program. A failure returns to idle with its text, keeping the last progress.
class UpdateDialogCubit : public Cubit<UpdateDialogState> {
    Q_OBJECT
public:
    static inline const QString checksumMismatch =
        QStringLiteral("بصمة الملف غير مطابقة! الملف قد يكون تالفاً أو تم التعديل عليه.");

    UpdateDialogCubit(UpdateInfo info, std::shared_ptr<UpdateService> updates);

    [[nodiscard]] const UpdateInfo& info() const { return m_info; }
    // What the dialog shows of the changelog: its start, however long the manifest's text is.
    [[nodiscard]] QString shownChangelog() const { return elidedText(m_info.changelog, shownChangelogLength); }

    static constexpr qsizetype shownChangelogLength = 4000;
    void startUpdate();

private:
    void install(const QString& path);
    void setStatus(const QString& text);
    void fail(const QString& errorText);

    UpdateInfo m_info;
    std::shared_ptr<UpdateService> m_updates;
};
