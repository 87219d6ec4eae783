#pragma once

#include <QNetworkReply>
#include <QString>

// Why an outside request gave no usable answer, by its kind. The user is told the kind in Arabic;
// the client's own words stay in the log.
struct NetworkFailure {
    enum class Kind {
        NoConnection, // no network, the host not found, the connection lost
        Refused,      // nothing listens at the address
        TimedOut,     // silent too long, or the whole exchange past its deadline
        Certificate,  // the secure connection could not be made
        BadAnswer,    // an answer that is not what the request asks for
        TooLarge,     // an answer past its size bound
        Status,       // an HTTP status other than success
        NotKept,      // the receiver could not keep what arrived
    };

    Kind kind = Kind::BadAnswer;
    int status = 0; // the HTTP status, for Status

    // The kind of a failure the HTTP client reports itself.
    [[nodiscard]] static NetworkFailure fromReplyError(QNetworkReply::NetworkError error);
    [[nodiscard]] QString text() const;

    bool operator==(const NetworkFailure&) const = default;
};
