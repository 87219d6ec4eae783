#pragma once

#include <optional>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include "features/maintenance/data/google_drive_backup_service.h"
#include "support/fake_http_server.h"
#include "support/wait_until.h"

// Google's token and upload endpoints faked on 127.0.0.1, and a browser that follows the consent
// address to the program's loopback redirect.
struct DriveFakes {
    DriveFakes()
    {
        answerTokens(
            R"({"access_token":"access-1","expires_in":3600,"refresh_token":"refresh-1","token_type":"Bearer"})");
        google.route(QStringLiteral("/upload/drive/v3/files"),
                     {.body = R"({"kind":"drive#file","id":"file-1","name":"backup.db"})"});
    }

    void answerTokens(const QByteArray& body, int status = 200)
    {
        google.route(QStringLiteral("/token"), {.status = status, .body = body});
    }
    [[nodiscard]] DriveSettings settings(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const
    {
        QUrl upload = google.url(QStringLiteral("/upload/drive/v3/files"));
        upload.setQuery(QStringLiteral("uploadType=multipart"));
        return {.clientId = QStringLiteral("client-1"),
                .clientSecret = {},
                .authorizationUrl = google.url(QStringLiteral("/auth")),
                .tokenUrl = google.url(QStringLiteral("/token")),
                .uploadUrl = upload,
                .signInTimeout = timeout};
    }

    // What the browser sends back to the program after the consent: the redirect with the code
    // and the state (the consent's own state unless one is given).
    void redirect(const QUrl& consent, const std::optional<QString>& state = std::nullopt,
                  const QString& extra = QStringLiteral("code=code-1"))
    {
        const QUrlQuery asked(consent.query());
        QUrl back(asked.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        back.setQuery(extra + QStringLiteral("&state=") +
                      QString::fromLatin1(QUrl::toPercentEncoding(
                          state.value_or(asked.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded)))));
        QNetworkReply* reply = browser.get(QNetworkRequest(back));
        waitUntil([reply] { return reply->isFinished(); });
        reply->deleteLater();
    }

    // Links the service through the fakes; gives the outcome.
    [[nodiscard]] std::optional<bool> link(GoogleDriveBackupService& drive, const QList<QUrl>& opened)
    {
        std::optional<bool> linked;
        drive.linkAccount([&linked](bool result) { linked = result; });
        if (opened.isEmpty())
            return std::nullopt;
        redirect(opened.back());
        waitUntil([&linked] { return linked.has_value(); });
        return linked;
    }

    FakeHttpServer google;
    QNetworkAccessManager browser;
};
