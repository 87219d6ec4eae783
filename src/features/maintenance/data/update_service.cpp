/*
 * Checks an update manifest over HTTP, downloads the offered installer into a private temporary
 * folder, checks its SHA-256 digest and starts it before ending the program. checkForUpdate
 * fetches, decodes and parses the manifest, then compares versions. downloadUpdate streams the
 * installer into a file through InstallerFile and reports progress. verifyChecksum and
 * launchInstaller are separate later calls. The download folder lives in the service and is reused
 * across attempts, and launchInstaller stops its removal so the installer can run on after exit.
 * Failures reach the caller as Arabic sentences, while technical detail goes to the log.
 */
#include "features/maintenance/data/update_service.h"

#include <cerrno>
#include <cstring>

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStorageInfo>
#include <QVersionNumber>

#include "core/app_config.h"
#include "core/bidi_text.h"
#include "features/maintenance/data/maintenance_error.h"
#include "features/maintenance/data/update_leftovers.h"
#include "platform/installer_starter.h"
#include "platform/process_exit.h"

using namespace Qt::StringLiterals;

namespace {

// The bound of an installer whose manifest gives no size: larger than any installer of the program.
constexpr qint64 unstatedInstallerBytes = 256LL * 1024 * 1024;

// The sentence a user reads of the download's failure.
QString downloadFailure(const QString& reason)
{
    return u"فشل تنزيل ملف التحديث: "_s + reason;
}

QString downloadFailure(const NetworkFailure& failure)
{
    // A status failure is told by its code alone, such as 404, instead of through the general
    // Status sentence.
    if (failure.kind == NetworkFailure::Kind::Status)
        return downloadFailure(u"رمز الحالة %1"_s.arg(failure.status));
    return downloadFailure(failure.text());
}

// The body by the charset of its Content-Type: UTF-8 for JSON without one, the named one among
// UTF-8, ISO-8859-1 and US-ASCII, else ISO-8859-1.
QString decodeBody(const QByteArray& body, const QString& contentType)
{
    // For `application/json; charset="UTF-8"` the type is application/json and the charset is
    // utf-8 once quotes are dropped and the case is lowered. When several charset parameters
    // appear, the last one wins.
    const QString type = contentType.section(u';', 0, 0).trimmed().toLower();
    QString charset;
    for (const QString& parameter : contentType.split(u';').mid(1)) {
        const QString trimmed = parameter.trimmed();
        if (trimmed.startsWith(u"charset="_s, Qt::CaseInsensitive))
            charset = trimmed.mid(8).remove(u'"').toLower();
    }
    // Any charset other than utf-8, and a non-JSON type without one, is read as Latin-1.
    if (charset.isEmpty() && type == u"application/json")
        charset = u"utf-8"_s;
    // US-ASCII reads the same as ISO-8859-1.
    return charset == u"utf-8" ? QString::fromUtf8(body) : QString::fromLatin1(body);
}

UpdateInfo parseManifest(const QString& text)
{
    QJsonParseError error;
    // The text is re-encoded to UTF-8 for the parser, so the charset matters only for how the
    // bytes became text.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // These throws, and a wrong-typed key in UpdateInfo::fromJson, are caught in checkForUpdate
    // and told as a bad answer.
    if (error.error != QJsonParseError::NoError)
        throw std::invalid_argument(u"the manifest is not JSON: %1"_s.arg(error.errorString()).toStdString());
    if (!document.isObject())
        throw std::invalid_argument("the manifest is not a JSON object");
    return UpdateInfo::fromJson(document.object().toVariantMap());
}

UpdateCheck failedCheck(const QString& reason)
{
    return {.outcome = UpdateCheck::Outcome::Failed, .info = std::nullopt, .error = reason};
}

// Why a write into the download folder failed: a disk without room is said as such, anything else
// as a failed write; the system's words go to the log.
QString writeFailure(const QFile& file, qint64 stillToCome)
{
    // errno is read first, before the calls below can change it.
    const QString systemReason = QString::fromLocal8Bit(std::strerror(errno));
    const QString folder = isolatedPath(QFileInfo(file.fileName()).absolutePath());
    qWarning().noquote() << u"The update cannot be written to"_s << file.fileName() << u":"_s << file.errorString()
                         << systemReason;
    const QStorageInfo disk(QFileInfo(file.fileName()).absolutePath());
    // Room is judged against what is still to come, at least one byte. A disk with 10 MB free and
    // 40 MB still to receive is told as full. A disk whose details cannot be read falls to the
    // general write failure.
    if (disk.isValid() && disk.bytesAvailable() < qMax<qint64>(stillToCome, 1))
        return downloadFailure(
            u"لا توجد مساحة كافية على القرص في المجلد المؤقت %1. أفرغ بعض المساحة ثم أعد المحاولة"_s.arg(folder));
    return downloadFailure(u"تعذرت الكتابة في المجلد المؤقت %1"_s.arg(folder));
}

// Writes every chunk of the download to its file, and knows why the last write failed.
struct InstallerFile {
    QFile file;
    qint64 expected = 0;
    qint64 received = 0;
    std::optional<QString> failure;

    bool write(const QByteArray& chunk)
    {
        // A short write counts as a failure. The chunk's size is passed so that the room check has
        // a floor when the manifest size is already exceeded.
        if (file.write(chunk) != chunk.size())
            return fail(chunk.size());
        received += chunk.size();
        return true;
    }
    bool finish()
    {
        // The error is checked after close as well as after flush, so a failure when the data
        // finally reaches the disk is still caught.
        if (!file.flush())
            return fail(0);
        file.close();
        // fail always returns false, so the result is false on any error.
        return file.error() == QFileDevice::NoError || fail(0);
    }
    bool fail(qint64 chunkSize)
    {
        // With 50 MB expected, 30 MB received and a 64 KB chunk, the room check asks for 20 MB.
        failure = writeFailure(file, qMax(expected - received, chunkSize));
        return false;
    }
};

} // namespace

UpdateSettings UpdateSettings::fromConfig()
{
    // The configuration can override the manifest address, and httpsOnly follows its forced-HTTPS
    // setting.
    return {.manifestUrl =
                QUrl(AppConfig::value(u"UPDATE_MANIFEST_URL"_s, u"https://www.tovlira.com/tovlira/update.json"_s)),
            .httpsOnly = AppConfig::isHttpsForced()};
}

// The client is built with the silence limit, the longest a transfer may stay silent.
UpdateService::UpdateService(UpdateSettings settings, QString runningVersion, std::shared_ptr<InstallerStarter> starter,
                             std::shared_ptr<ProcessExit> exit, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_runningVersion(std::move(runningVersion)),
      m_starter(std::move(starter)), m_exit(std::move(exit)), m_client(m_settings.limits.silence)
{
}

void UpdateService::checkForUpdate(std::function<void(const UpdateCheck&)> done)
{
    // A bad or refused address fails at once, and done is called synchronously before any request
    // is made.
    if (const std::optional<QString> refused = refusedAddress(m_settings.manifestUrl)) {
        done(failedCheck(*refused));
        return;
    }
    // The answer bound limits the manifest's size. The callback captures this, so the service must
    // outlive the request.
    m_client.get(QNetworkRequest(m_settings.manifestUrl), m_settings.limits.answer(),
                 [this, done = std::move(done)](const HttpResult& answer) {
                     if (!answer) {
                         done(failedCheck(answer.error().text()));
                         return;
                     }
                     try {
                         const UpdateInfo info = parseManifest(decodeBody(answer->body, answer->contentType));
                         // Only a strictly newer version carries the manifest; an equal or older
                         // one reports NotNewer with no info.
                         if (isNewerVersion(m_runningVersion, info.version))
                             done({.outcome = UpdateCheck::Outcome::Newer, .info = info, .error = {}});
                         else
                             done({.outcome = UpdateCheck::Outcome::NotNewer, .info = std::nullopt, .error = {}});
                     } catch (const std::exception& error) {
                         qWarning().noquote() << u"The update manifest is refused:"_s << error.what();
                         // The parse error goes to the log only; the user gets the general
                         // bad-answer sentence.
                         done(failedCheck(NetworkFailure{.kind = NetworkFailure::Kind::BadAnswer}.text()));
                     }
                 });
}

// Only the numeric prefix counts: 2.1 is newer than 2.0.9, while 1.0 against 1.0.0 is not.
bool UpdateService::isNewerVersion(const QString& current, const QString& offered)
{
    // Normalised, "1.0" and "1.0.0" are one version.
    return QVersionNumber::fromString(offered).normalized() > QVersionNumber::fromString(current).normalized();
}

void UpdateService::downloadUpdate(const UpdateInfo& info, std::function<void(double)> onProgress,
                                   std::function<void(const DownloadResult&)> done)
{
    const QUrl url(info.downloadUrl);
    // The address, the extension and the folder are all checked before any file is touched.
    const std::expected<QString, QString> target = installerTarget(url);
    if (!target) {
        done(std::unexpected(target.error()));
        return;
    }
    // A file left by an earlier try under the same name is removed, so the new download starts
    // empty.
    QFile::remove(*target);
    auto installer = std::make_shared<InstallerFile>();
    installer->file.setFileName(*target);
    installer->expected = info.fileSize;
    // Unbuffered writes surface a failure at the chunk that caused it. Owner-only permissions
    // include execute, so the installer can later be started.
    if (!installer->file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !installer->file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        // Nothing has been received yet, so the room check asks for the whole manifest size.
        installer->fail(info.fileSize);
        done(std::unexpected(*installer->failure));
        return;
    }
    const qint64 manifestSize = info.fileSize;
    // Called for each arriving chunk, it gives false when the chunk could not be written. Progress
    // divides by the server's announced length when known, else by the manifest size: 30 MB
    // received of an announced 60 MB gives 0.5. With neither known, no progress is reported.
    const auto keep = [installer, manifestSize, onProgress](const QByteArray& chunk, qint64 announced) {
        if (!installer->write(chunk))
            return false;
        const qint64 total = announced >= 1 ? announced : manifestSize;
        if (total > 0 && onProgress)
            onProgress(static_cast<double>(installer->received) / static_cast<double>(total));
        return true;
    };
    // The size bound is the manifest size, or 256 MB when the manifest gives none.
    const RequestBounds bounds = m_settings.limits.download(info.fileSize > 0 ? info.fileSize : unstatedInstallerBytes);
    m_client.get(
        QNetworkRequest(url), bounds,
        [installer, done = std::move(done)](const HttpResult& answer) {
            std::optional<QString> failure;
            // A write failure recorded by keep takes precedence over the client's own error.
            if (!answer)
                failure = installer->failure.value_or(downloadFailure(answer.error()));
            else if (!installer->finish())
                failure = installer->failure;
            // On any failure the partial file is closed and deleted, so no incomplete installer is
            // left to verify or run.
            if (failure) {
                installer->file.close();
                installer->file.remove();
                done(std::unexpected(*failure));
                return;
            }
            // Both lambdas hold the installer, so the file object stays alive until the last of
            // them is released.
            done(installer->file.fileName());
        },
        keep);
}

bool UpdateService::verifyChecksum(const QString& path, const QString& checksum)
{
    // Without a stated digest, the file is refused rather than accepted.
    if (checksum.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&file))
        return false;
    // The digest is compared as lower-case hex, so the manifest may give either case; any other
    // form, such as base64, never matches.
    return QString::fromLatin1(digest.result().toHex()) == checksum.toLower();
}

void UpdateService::launchInstaller(const QString& path)
{
    // start gives a reason on failure and nothing on success.
    if (const std::optional<QString> failure = m_starter->start(path)) {
        qWarning().noquote() << u"The installer does not start:"_s << *failure;
        throw MaintenanceError(u"فشل تشغيل مثبت التحديث: لم يتمكن النظام من تشغيل برنامج التثبيت"_s);
    }
    // The installer, and what starts it, run on after the program has ended: their folder stays
    // until the program's next start.
    if (m_downloadFolder)
        m_downloadFolder->setAutoRemove(false);
    // The exit comes last, after the folder has been kept.
    m_exit->exit(0);
}

std::optional<QString> UpdateService::refusedAddress(const QUrl& url) const
{
    // An address without a scheme, such as a bare path, is refused as invalid.
    if (!url.isValid() || url.scheme().isEmpty()) {
        qWarning().noquote() << u"The update address is not valid:"_s << url.toString();
        return u"عنوان التحديث غير صالح"_s;
    }
    // The comparison is exact, so with httpsOnly an http address is refused.
    if (m_settings.httpsOnly && url.scheme() != u"https") {
        qWarning().noquote() << u"The update address is not HTTPS:"_s << url.toString();
        return u"عنوان التحديث لا يستخدم اتصالاً آمناً (HTTPS)"_s;
    }
    return std::nullopt;
}

std::expected<QString, QString> UpdateService::installerTarget(const QUrl& url)
{
    if (const std::optional<QString> refused = refusedAddress(url))
        return std::unexpected(downloadFailure(*refused));
    // The extension comes from the URL's path alone, so "/setup.exe?x=1" gives exe.
    const QString extension = QFileInfo(url.path()).suffix().toLower();
    if (extension != u"exe" && extension != u"msi") {
        qWarning().noquote() << u"The offered file is no installer:"_s << url.toString();
        return std::unexpected(downloadFailure(u"الملف المعروض ليس برنامج تثبيت (.exe أو .msi)"_s));
    }
    // The folder is made once and reused by later downloads for the service's whole life.
    if (!m_downloadFolder)
        m_downloadFolder = std::make_unique<QTemporaryDir>(
            UpdateLeftovers::folderTemplate(QDir::tempPath())); // readable by the user only
    if (!m_downloadFolder->isValid()) {
        qWarning().noquote() << u"No folder for the update:"_s << m_downloadFolder->errorString();
        m_downloadFolder.reset(); // the next try makes another
        return std::unexpected(downloadFailure(u"تعذر إنشاء مجلد مؤقت في %1"_s.arg(isolatedPath(QDir::tempPath()))));
    }
    // The file name keeps the offered extension, so an .msi is still an .msi when started.
    return m_downloadFolder->filePath(u"tovlira_update."_s + extension);
}
