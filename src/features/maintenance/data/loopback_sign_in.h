#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

// The browser half of an OAuth sign-in for an installed program: a listener on 127.0.0.1 only,
// the consent address with PKCE (S256) and a random state, and the one redirect whose state
// matches. That redirect without a code (consent refused) or the time-out ends it with none; any
// other request (another path, a wrong state, a line past its bound) is answered and ignored.
// Every redirect gets a page for the browser: a refused one at once, the accepted one once
// answer() tells whether the account was linked. Codes, verifier and state are never logged.
class LoopbackSignIn : public QObject {
    Q_OBJECT
public:
    struct Options {
        QUrl authorizationUrl;
        QString clientId;
        QString scope;
        std::chrono::milliseconds timeout;
    };
    // The authorisation code and the values the token exchange needs with it.
    struct Grant {
        QString code;
        QString codeVerifier;
        QString redirectUri;
    };

    explicit LoopbackSignIn(Options options, QObject* parent = nullptr);
    // A browser still waiting is told that nothing was linked.
    ~LoopbackSignIn() override;

    // Listens and gives the consent address to open, or none when no port can be had; `done`
    // runs once with the grant or none.
    [[nodiscard]] std::optional<QUrl> start(std::function<void(std::optional<Grant>)> done);
    // Tells the browser of the accepted redirect whether the account was linked, and closes it.
    void answer(bool linked);

private:
    void readRedirect(QTcpSocket* socket);
    void finish(std::optional<Grant> grant);

    Options m_options;
    QTcpServer m_server;
    QTimer m_timeout;
    QString m_state;
    QString m_codeVerifier;
    std::function<void(std::optional<Grant>)> m_done;
    QPointer<QTcpSocket> m_waitingBrowser;
};
