/*
 * Finds the folders that earlier updates left in the temporary folder, reads each one's outcome
 * file and removes the folders. The newest recorded failure becomes an Arabic notice. The name
 * template and the search pattern in clear share one prefix, so every download folder made from
 * the template is found on the next start.
 */
#include "features/maintenance/data/update_leftovers.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString updateFolderPrefix = u"tovlira-update-"_s;

// The outcome file is a few bytes; anything longer is not one.
constexpr qint64 longestOutcomeText = 64;

std::optional<InstallerOutcome> recordedOutcome(const QDir& folder)
{
    // A folder without the outcome file, or one whose file cannot be opened, has nothing to tell.
    QFile file(folder.filePath(QString::fromLatin1(relaunchOutcomeFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reading one byte past the bound tells an overlong file apart from one exactly 64 bytes long.
    const QByteArray text = file.read(longestOutcomeText + 1);
    file.close();
    // Removed at once, so the notice is given once even when the folder has to wait.
    file.remove();
    if (text.size() > longestOutcomeText)
        return std::nullopt;
    return relaunchOutcomeFromText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

} // namespace

QString UpdateLeftovers::folderTemplate(const QString& temporaryFolder)
{
    // QTemporaryDir replaces the XXXXXX placeholder with random characters.
    return QDir(temporaryFolder).filePath(updateFolderPrefix + u"XXXXXX"_s);
}

std::optional<QString> UpdateLeftovers::clear(const QString& temporaryFolder)
{
    std::optional<InstallerOutcome> failure;
    // The newest first: its outcome is the one told.
    const QFileInfoList folders = QDir(temporaryFolder)
                                      .entryInfoList({updateFolderPrefix + u'*'},
                                                     QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Time);
    for (const QFileInfo& folder : folders) {
        const std::optional<InstallerOutcome> outcome = recordedOutcome(QDir(folder.filePath()));
        // Only the first outcome found, the newest folder's, is kept. Every folder's outcome file
        // is still read and removed, so older failures are dropped silently.
        if (outcome && !failure)
            failure = outcome;
        if (!QDir(folder.filePath()).removeRecursively())
            qWarning().noquote() << u"An update's folder stays until the next start:"_s << folder.filePath();
    }
    if (!failure)
        return std::nullopt;
    return noticeFor(*failure);
}

QString UpdateLeftovers::noticeFor(const InstallerOutcome& outcome)
{
    const QString keptVersion = u"وما زال الإصدار السابق من البرنامج يعمل. يمكنك إعادة المحاولة من صفحة الإعدادات."_s;
    if (outcome.kind == InstallerOutcome::Kind::NotStarted)
        return u"لم يبدأ تثبيت التحديث: لم تتم الموافقة على تشغيل برنامج التثبيت، "_s + keptVersion;
    // Any kind other than NotStarted is told with the installer's exit code; an exit code of 1603
    // fills %1.
    return u"لم يكتمل تثبيت التحديث: انتهى برنامج التثبيت برمز الخطأ %1، "_s.arg(outcome.exitCode) + keptVersion;
}
