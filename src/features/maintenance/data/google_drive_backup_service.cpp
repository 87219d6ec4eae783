/*
 * Links one Google Drive account through a browser sign-in and uploads backup files into the
 * account's application-data folder, keeping the OAuth credentials protected in the preferences.
 * linkAccount starts a LoopbackSignIn and opens its consent address; on a grant, exchangeCode
 * trades the code through postToken for credentials that saveCredentials writes before holding
 * them. uploadBackup goes through withAccessToken, which refreshes an expired token through the
 * same postToken path, and then sendUpload posts the file as a multipart request. Every request
 * goes through the one BoundedHttpClient under the settings' limits, and each outcome returns
 * through a callback, with failures as Arabic text for the user.
 */
#include "features/maintenance/data/google_drive_backup_service.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>

#include "core/app_config.h"
#include "core/bidi_text.h"
#include "core/disk_fault.h"
#include "core/exceptions.h"
#include "core/preferences_store.h"
#include "features/maintenance/data/loopback_sign_in.h"
#include "features/maintenance/data/maintenance_error.h"
#include "platform/data_protector.h"
#include "platform/external_launcher.h"

using namespace Qt::StringLiterals;

namespace {

const QString notLinkedMessage = u"حساب Google Drive غير مرتبط حالياً. يرجى تسجيل الدخول أولاً."_s;

const QString unusableCredentialsMessage =
    u"بيانات ربط Google Drive المحفوظة لا تصلح لتجديد الدخول. يرجى إلغاء الربط ثم ربط الحساب من جديد"_s;

// Shared by the token and upload paths for answers that arrive with a success status but say
// nothing usable.
QString badAnswer()
{
    return NetworkFailure{.kind = NetworkFailure::Kind::BadAnswer}.text();
}

// A token answer whose credentials could not be kept: the disk's fault by its kind when the disk
// refused them, else an answer that was refused.
QString keepingFailureText(const std::exception& error)
{
    // The exception's text goes to the log; the user gets a disk fault's own words when
    // diskFaultOf finds one, else the same words as any bad answer.
    qWarning().noquote() << u"The token answer's credentials are not kept:"_s << errorText(error);
    if (const std::optional<DiskFault> fault = diskFaultOf(error))
        return fault->userText();
    return badAnswer();
}

// Drive's description of a file it has stored: an object that names the file's id. Any other
// answer, a success status notwithstanding, stored nothing that can be told.
std::optional<QVariantMap> fileResource(const QByteArray& answer)
{
    // A body that is not a JSON object gives an empty object here, so it fails the id test like an
    // object without an id.
    const QJsonObject object = QJsonDocument::fromJson(answer).object();
    if (!object.value(u"id"_s).isString() || object.value(u"id"_s).toString().isEmpty())
        return std::nullopt;
    return object.toVariantMap();
}

} // namespace

DriveSettings DriveSettings::fromConfig()
{
    // Each endpoint can be overridden in the configuration; the upload default asks for the
    // multipart upload that sendUpload builds.
    return {.clientId = AppConfig::googleClientId(),
            .clientSecret = AppConfig::googleClientSecret(),
            .authorizationUrl =
                QUrl(AppConfig::value(u"GOOGLE_AUTH_URL"_s, u"https://accounts.google.com/o/oauth2/v2/auth"_s)),
            .tokenUrl = QUrl(AppConfig::value(u"GOOGLE_TOKEN_URL"_s, u"https://oauth2.googleapis.com/token"_s)),
            .uploadUrl =
                QUrl(AppConfig::value(u"GOOGLE_DRIVE_UPLOAD_URL"_s,
                                      u"https://www.googleapis.com/upload/drive/v3/files?uploadType=multipart"_s))};
}

GoogleDriveBackupService::GoogleDriveBackupService(DriveSettings settings,
                                                   std::shared_ptr<PreferencesStore> preferences,
                                                   std::shared_ptr<DataProtector> protector,
                                                   std::shared_ptr<ExternalLauncher> launcher, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)), m_preferences(std::move(preferences)),
      m_protector(std::move(protector)), m_launcher(std::move(launcher)), m_client(m_settings.limits.silence)
{
    // Done at construction, so isLinked is right before any other call.
    restoreCredentials();
}

GoogleDriveBackupService::~GoogleDriveBackupService() = default;

void GoogleDriveBackupService::restoreCredentials()
{
    const std::optional<QString> stored = m_preferences->getString(preferenceKey);
    if (!stored)
        return;
    try {
        QByteArray json = stored->toUtf8();
        // Text that starts with '{' is read as plain JSON; anything else is taken as the base64 of
        // protected bytes, the form saveCredentials writes, and base64 never starts with '{'.
        if (!stored->startsWith(u'{')) {
            const std::optional<QByteArray> plain = m_protector->unprotect(QByteArray::fromBase64(json));
            // A blob the protector cannot open leaves the service unlinked without an exception.
            if (!plain)
                return;
            json = *plain;
        }
        const QJsonDocument document = QJsonDocument::fromJson(json);
        if (!document.isObject())
            return;
        m_credentials = DriveCredentials::fromJson(document.object());
    } catch (const std::exception&) {
        m_credentials.reset(); // unreadable: unlinked until the next link replaces it
    }
}

// The file first: credentials the disk refused are not held either.
void GoogleDriveBackupService::saveCredentials(const DriveCredentials& credentials)
{
    // toBase64 gives ASCII, so fromLatin1 loses nothing, and restoreCredentials undoes it with
    // fromBase64 and unprotect. If setString throws, m_credentials keeps its old value.
    m_preferences->setString(preferenceKey, QString::fromLatin1(m_protector->protect(credentials.toJson()).toBase64()));
    m_credentials = credentials;
}

void GoogleDriveBackupService::linkAccount(std::function<void(const DriveLinkOutcome&)> done)
{
    // The throw reaches the caller at once, and done is never called.
    if (m_settings.clientId.isEmpty())
        throw MaintenanceError(u"يرجى تهيئة GOOGLE_CLIENT_ID في ملف .env لاستخدام هذه الميزة"_s);
    // Assigning destroys any earlier sign-in held here; endSignIn compares pointers, so an earlier
    // sign-in's callback cannot end this one.
    m_signIn = std::make_unique<LoopbackSignIn>(LoopbackSignIn::Options{.authorizationUrl = m_settings.authorizationUrl,
                                                                        .clientId = m_settings.clientId,
                                                                        .scope = scope,
                                                                        .timeout = m_settings.signInTimeout});
    LoopbackSignIn* signIn = m_signIn.get();
    const std::optional<QUrl> consent = signIn->start([this, signIn, done](std::optional<LoopbackSignIn::Grant> grant) {
        const auto finish = [this, signIn, done](const DriveLinkOutcome& outcome) {
            endSignIn(signIn, outcome.linked);
            done(outcome);
        };
        // Without a grant the default outcome is reported: not linked, no fault.
        if (!grant) {
            finish({});
            return;
        }
        // The exchange sends the PKCE verifier and the redirect address the grant names; postToken
        // adds the client id and, when set, the secret.
        QUrlQuery form;
        form.addQueryItem(u"grant_type"_s, u"authorization_code"_s);
        form.addQueryItem(u"code"_s, grant->code);
        form.addQueryItem(u"code_verifier"_s, grant->codeVerifier);
        form.addQueryItem(u"redirect_uri"_s, grant->redirectUri);
        exchangeCode(form, finish);
    });
    // No consent address means the sign-in could not start: it is dropped, the browser stays
    // closed, and done reports not linked without a fault.
    if (!consent) {
        m_signIn.reset();
        done({});
        return;
    }
    m_launcher->open(*consent);
}

void GoogleDriveBackupService::endSignIn(const LoopbackSignIn* signIn, bool linked)
{
    // The sign-in may still be running the callback that ends it.
    if (m_signIn && m_signIn.get() == signIn) {
        m_signIn->answer(linked);
        // release() empties m_signIn first, so the object is destroyed later from the event loop,
        // not during this call.
        m_signIn.release()->deleteLater();
    }
}

void GoogleDriveBackupService::exchangeCode(const QUrlQuery& form, std::function<void(const DriveLinkOutcome&)> done)
{
    postToken(form, [this, done](const std::expected<QJsonObject, QString>& answer) {
        if (!answer) {
            done({.linked = false, .fault = answer.error()});
            return;
        }
        try {
            // A new link has no earlier refresh token to fall back on, so the answer itself must
            // carry one.
            const DriveCredentials credentials = DriveCredentials::fromTokenAnswer(*answer, std::nullopt);
            // Without a refresh token the link would end with the first token.
            if (!credentials.isUsable()) {
                // Nothing is saved, and the outcome carries no fault.
                done({});
                return;
            }
            // A write the disk refuses throws into the handler below, and the credentials held so
            // far stay unchanged.
            saveCredentials(credentials);
            done({.linked = true});
        } catch (const std::exception& error) {
            done({.linked = false, .fault = keepingFailureText(error)});
        }
    });
}

// The file first: a removal the disk refuses leaves the account linked, here as at the next start.
void GoogleDriveBackupService::unlinkAccount()
{
    m_preferences->remove(preferenceKey);
    m_credentials.reset();
}

void GoogleDriveBackupService::uploadBackup(const QString& path, std::function<void(const DriveUploadResult&)> done)
{
    // Unlinked, the throw reaches the caller at once, and done is not called.
    if (!m_credentials)
        throw MaintenanceError(notLinkedMessage);
    withAccessToken([this, path, done](const std::expected<QString, QString>& token) {
        if (!token) {
            done(std::unexpected(token.error()));
            return;
        }
        sendUpload(path, *token, done);
    });
}

void GoogleDriveBackupService::withAccessToken(std::function<void(const std::expected<QString, QString>&)> next)
{
    // This is tested before expiry, so credentials without a refresh token fail here even while
    // their access token is still fresh.
    if (!m_credentials->isUsable()) {
        next(std::unexpected(unusableCredentialsMessage));
        return;
    }
    // A fresh token needs no request, and next runs before this call returns.
    if (!m_credentials->isExpired()) {
        next(m_credentials->accessToken);
        return;
    }
    QUrlQuery form;
    form.addQueryItem(u"grant_type"_s, u"refresh_token"_s);
    form.addQueryItem(u"refresh_token"_s, *m_credentials->refreshToken);
    postToken(form, [this, next](const std::expected<QJsonObject, QString>& answer) {
        if (!answer) {
            next(std::unexpected(answer.error()));
            return;
        }
        try {
            // The current refresh token is kept when the answer brings none; next reads
            // m_credentials only after saveCredentials has replaced them, and a failed save leaves
            // the old ones in place.
            saveCredentials(DriveCredentials::fromTokenAnswer(*answer, m_credentials->refreshToken));
            next(m_credentials->accessToken);
        } catch (const std::exception& error) {
            next(std::unexpected(keepingFailureText(error)));
        }
    });
}

void GoogleDriveBackupService::postToken(const QUrlQuery& form,
                                         std::function<void(const std::expected<QJsonObject, QString>&)> done)
{
    // The caller's form is copied, so the client fields are added only to this request's body.
    QUrlQuery body = form;
    body.addQueryItem(u"client_id"_s, m_settings.clientId);
    if (!m_settings.clientSecret.isEmpty())
        body.addQueryItem(u"client_secret"_s, m_settings.clientSecret);
    QNetworkRequest request(m_settings.tokenUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    m_client.post(request, body.toString(QUrl::FullyEncoded).toUtf8(), m_settings.limits.answer(),
                  [done](const HttpResult& answer) {
                      if (!answer) {
                          done(std::unexpected(answer.error().text()));
                          return;
                      }
                      // A body that is not JSON also gives a document that is no object; it is
                      // logged without its content and reported as a bad answer.
                      const QJsonDocument document = QJsonDocument::fromJson(answer->body);
                      if (!document.isObject()) {
                          qWarning().noquote() << u"The token answer is not a JSON object"_s;
                          done(std::unexpected(badAnswer()));
                          return;
                      }
                      done(document.object());
                  });
}

void GoogleDriveBackupService::sendUpload(const QString& path, const QString& accessToken,
                                          std::function<void(const DriveUploadResult&)> done)
{
    // The file is on the heap because the multipart reads it while the upload runs; on failure it
    // is freed here.
    auto* file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly)) {
        qWarning().noquote() << u"The backup to upload cannot be read:"_s << path << file->errorString();
        delete file;
        done(std::unexpected(u"تعذرت قراءة ملف النسخة الاحتياطية %1"_s.arg(isolatedPath(path))));
        return;
    }
    auto* parts = new QHttpMultiPart(QHttpMultiPart::RelatedType);
    // The client's post makes the parts the reply's own, so the file is freed together with the
    // reply.
    file->setParent(parts);
    QHttpPart metadata;
    metadata.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json; charset=UTF-8"_s);
    // The file keeps its base name and goes into appDataFolder, the folder the scope grants.
    metadata.setBody(QJsonDocument(QJsonObject{{u"name"_s, QFileInfo(path).fileName()},
                                               {u"parents"_s, QJsonArray{u"appDataFolder"_s}}})
                         .toJson(QJsonDocument::Compact));
    QHttpPart media;
    media.setHeader(QNetworkRequest::ContentTypeHeader, u"application/octet-stream"_s);
    media.setHeader(QNetworkRequest::ContentLengthHeader, file->size());
    media.setBodyDevice(file);
    parts->append(metadata);
    parts->append(media);
    QNetworkRequest request(m_settings.uploadUrl);
    request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
    // The deadline grows with the file: with the default limits, a 64 MiB file at 131072 bytes per
    // second adds 512 s to the 60 s, for 572 s in all.
    m_client.post(request, parts, m_settings.limits.upload(file->size()), [done](const HttpResult& answer) {
        if (!answer) {
            done(std::unexpected(answer.error().text()));
            return;
        }
        // A success status alone is not enough: the body must name a non-empty file id.
        if (const std::optional<QVariantMap> created = fileResource(answer->body)) {
            done(*created);
            return;
        }
        qWarning().noquote() << u"Drive's answer to the upload names no stored file"_s;
        done(std::unexpected(badAnswer()));
    });
}
