#include "features/maintenance/data/update_service.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QVersionNumber>

#include "core/app_config.h"
#include "features/maintenance/data/maintenance_error.h"
#include "platform/installer_starter.h"
#include "platform/process_exit.h"

using namespace Qt::StringLiterals;

namespace {

// The text form of the download's own failure.
QString downloadFailure(const QString& reason)
{
    return MaintenanceError(u"فشل تنزيل ملف التحديث: "_s + reason).text();
}

int statusOf(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The body by the charset of its Content-Type: UTF-8 for JSON without one, the named one among
// UTF-8, ISO-8859-1 and US-ASCII, else ISO-8859-1.
QString decodeBody(const QByteArray& body, const QString& contentType)
{
    const QString type = contentType.section(u';', 0, 0).trimmed().toLower();
    QString charset;
    for (const QString& parameter : contentType.split(u';').mid(1)) {
        const QString trimmed = parameter.trimmed();
        if (trimmed.startsWith(u"charset="_s, Qt::CaseInsensitive))
            charset = trimmed.mid(8).remove(u'"').toLower();
    }
    if (charset.isEmpty() && type == u"application/json")
        charset = u"utf-8"_s;
    // US-ASCII reads the same as ISO-8859-1.
    return charset == u"utf-8" ? QString::fromUtf8(body) : QString::fromLatin1(body);
}

UpdateInfo parseManifest(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::invalid_argument(u"the manifest is not JSON: %1"_s.arg(error.errorString()).toStdString());
    if (!document.isObject())
        throw std::invalid_argument("the manifest is not a JSON object");
    return UpdateInfo::fromJson(document.object().toVariantMap());
}

// The client's own error, or the time-out in plain words: the client aborts a transfer that stays
// silent too long, and nothing else aborts one.
QString transferError(const QNetworkReply* reply)
{
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return u"انتهت مهلة الاتصال: لم يرسل الخادم أي بيانات"_s;
    return reply->errorString();
}

UpdateCheck failedCheck(const QString& reason)
{
    return {.outcome = UpdateCheck::Outcome::Failed, .info = std::nullopt, .error = reason};
}

} // namespace

UpdateSettings UpdateSettings::fromConfig()
{
    return {.manifestUrl =
                QUrl(AppConfig::value(u"UPDATE_MANIFEST_URL"_s, u"https://www.tovlira.com/tovlira/update.json"_s)),
            .httpsOnly = AppConfig::isHttpsForced()};
}

UpdateService::UpdateService(UpdateSettings settings, QString runningVersion, std::shared_ptr<InstallerStarter> starter,
                             std::shared_ptr<ProcessExit> exit, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_runningVersion(std::move(runningVersion)),
      m_starter(std::move(starter)), m_exit(std::move(exit))
{
    m_client.setTransferTimeout(static_cast<int>(m_settings.silenceLimit.count()));
}

void UpdateService::checkForUpdate(std::function<void(const UpdateCheck&)> done)
{
    if (const std::optional<QString> refused = refusedAddress(m_settings.manifestUrl)) {
        done(failedCheck(*refused));
        return;
    }
    QNetworkReply* reply = m_client.get(QNetworkRequest(m_settings.manifestUrl));
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        reply->deleteLater();
        if (statusOf(reply) != 200) {
            done(failedCheck(reply->error() != QNetworkReply::NoError && statusOf(reply) == 0
                                 ? transferError(reply)
                                 : u"the manifest answered with status %1"_s.arg(statusOf(reply))));
            return;
        }
        try {
            const UpdateInfo info = parseManifest(
                decodeBody(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString()));
            if (isNewerVersion(m_runningVersion, info.version))
                done({.outcome = UpdateCheck::Outcome::Newer, .info = info, .error = {}});
            else
                done({.outcome = UpdateCheck::Outcome::NotNewer, .info = std::nullopt, .error = {}});
        } catch (const std::exception& error) {
            done(failedCheck(QString::fromUtf8(error.what())));
        }
    });
}

bool UpdateService::isNewerVersion(const QString& current, const QString& offered)
{
    // Normalised, "1.0" and "1.0.0" are one version.
    return QVersionNumber::fromString(offered).normalized() > QVersionNumber::fromString(current).normalized();
}

void UpdateService::downloadUpdate(const UpdateInfo& info, std::function<void(double)> onProgress,
                                   std::function<void(const DownloadResult&)> done)
{
    const QUrl url(info.downloadUrl);
    const std::expected<QString, QString> target = installerTarget(url);
    if (!target) {
        done(std::unexpected(target.error()));
        return;
    }
    QFile::remove(*target);
    auto file = std::make_shared<QFile>(*target);
    if (!file->open(QIODevice::WriteOnly) ||
        !file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        done(std::unexpected(downloadFailure(file->errorString())));
        return;
    }
    QNetworkReply* reply = m_client.get(QNetworkRequest(url));
    auto received = std::make_shared<qint64>(0);
    const qint64 manifestSize = info.fileSize;
    connect(reply, &QNetworkReply::readyRead, this, [reply, file, received, manifestSize, onProgress] {
        if (statusOf(reply) != 200)
            return;
        const QByteArray chunk = reply->readAll();
        file->write(chunk);
        *received += chunk.size();
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        const qint64 total = length >= 1 ? length : manifestSize;
        if (total > 0 && onProgress)
            onProgress(static_cast<double>(*received) / static_cast<double>(total));
    });
    connect(reply, &QNetworkReply::finished, this, [reply, file, done = std::move(done)] {
        reply->deleteLater();
        const int status = statusOf(reply);
        std::optional<QString> failure;
        if (status != 200 && status != 0)
            failure = downloadFailure(u"رمز الحالة %1"_s.arg(status));
        else if (reply->error() != QNetworkReply::NoError)
            failure = transferError(reply);
        else {
            file->write(reply->readAll());
            if (!file->flush())
                failure = file->errorString();
        }
        file->close();
        if (failure) {
            file->remove();
            done(std::unexpected(*failure));
            return;
        }
        done(file->fileName());
    });
}

bool UpdateService::verifyChecksum(const QString& path, const QString& checksum)
{
    if (checksum.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!digest.addData(&file))
        return false;
    return QString::fromLatin1(digest.result().toHex()) == checksum.toLower();
}

void UpdateService::launchInstaller(const QString& path)
{
    if (const std::optional<QString> failure = m_starter->start(path))
        throw MaintenanceError(u"فشل تشغيل مثبت التحديث: "_s + *failure);
    // The installer, and what starts it, run on after the program has ended: their folder stays.
    if (m_downloadFolder)
        m_downloadFolder->setAutoRemove(false);
    m_exit->exit(0);
}

std::optional<QString> UpdateService::refusedAddress(const QUrl& url) const
{
    if (!url.isValid() || url.scheme().isEmpty())
        return u"the address '%1' is not valid"_s.arg(url.toString());
    if (m_settings.httpsOnly && url.scheme() != u"https")
        return u"the address '%1' is not HTTPS"_s.arg(url.toString());
    return std::nullopt;
}

std::expected<QString, QString> UpdateService::installerTarget(const QUrl& url)
{
    if (const std::optional<QString> refused = refusedAddress(url))
        return std::unexpected(downloadFailure(*refused));
    const QString extension = QFileInfo(url.path()).suffix().toLower();
    if (extension != u"exe" && extension != u"msi")
        return std::unexpected(downloadFailure(u"the installer must be an .exe or .msi file"_s));
    if (!m_downloadFolder)
        m_downloadFolder = std::make_unique<QTemporaryDir>(); // readable by the user only
    if (!m_downloadFolder->isValid())
        return std::unexpected(downloadFailure(m_downloadFolder->errorString()));
    return m_downloadFolder->filePath(u"tovlira_update."_s + extension);
}
