#pragma once

#include <optional>

#include <QHostAddress>
#include <QTcpSocket>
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
    // and the state (the consent's own state unless one is given), over a plain socket; gives every
    // byte of the program's answer up to its closing of the connection.
    QByteArray redirect(const QUrl& consent, const std::optional<QString>& state = std::nullopt,
                        const QString& extra = QStringLiteral("code=code-1"))
    {
        const QUrlQuery asked(consent.query());
        const QString query = extra + QStringLiteral("&state=") +
                              QString::fromLatin1(QUrl::toPercentEncoding(
                                  state.value_or(asked.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded))));
        return sendToLoopback(consent, "GET /?" + query.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }

    // Sends the bytes to the program's loopback listener, as any local program may; gives every byte
    // of the program's answer up to its closing of the connection.
    static QByteArray sendToLoopback(const QUrl& consent, const QByteArray& request)
    {
        const QUrl back(QUrlQuery(consent.query()).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        QTcpSocket browser;
        browser.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(back.port()));
        browser.write(request);
        QByteArray answer;
        QObject::connect(&browser, &QTcpSocket::readyRead, [&] { answer += browser.readAll(); });
        waitUntil([&] { return browser.state() == QAbstractSocket::UnconnectedState; });
        return answer + browser.readAll();
    }

    // Links the service through the fakes; gives the outcome.
    [[nodiscard]] std::optional<bool> link(GoogleDriveBackupService& drive, const QList<QUrl>& opened)
    {
        std::optional<bool> linked;
        drive.linkAccount([&linked](const DriveLinkOutcome& outcome) { linked = outcome.linked; });
        if (opened.isEmpty())
            return std::nullopt;
        lastAnswer = redirect(opened.back());
        waitUntil([&linked] { return linked.has_value(); });
        return linked;
    }

    FakeHttpServer google;
    QByteArray lastAnswer; // the page the browser received at the last link
};
