/*
 * Sorts the HTTP client's reply errors into a few kinds and gives each kind one Arabic sentence
 * for the user. For Status, the sentence also carries the code.
 */
#include "features/maintenance/data/network_failure.h"

using namespace Qt::StringLiterals;

NetworkFailure NetworkFailure::fromReplyError(QNetworkReply::NetworkError error)
{
    using E = QNetworkReply::NetworkError;
    // Every host, network and proxy reachability error counts as no connection, while a refused
    // connection and a failed handshake keep their own kinds. Every other code falls to BadAnswer,
    // HTTP-level ones included.
    switch (error) {
    case E::ConnectionRefusedError:
        return {.kind = Kind::Refused};
    // The client cancels a transfer that stays silent past its limit.
    case E::TimeoutError:
    case E::OperationCanceledError:
        return {.kind = Kind::TimedOut};
    case E::SslHandshakeFailedError:
        return {.kind = Kind::Certificate};
    case E::RemoteHostClosedError:
    case E::HostNotFoundError:
    case E::TemporaryNetworkFailureError:
    case E::NetworkSessionFailedError:
    case E::BackgroundRequestNotAllowedError:
    case E::UnknownNetworkError:
    case E::ProxyConnectionRefusedError:
    case E::ProxyConnectionClosedError:
    case E::ProxyNotFoundError:
    case E::ProxyTimeoutError:
    case E::ProxyAuthenticationRequiredError:
    case E::UnknownProxyError:
        return {.kind = Kind::NoConnection};
    default:
        return {.kind = Kind::BadAnswer};
    }
}

QString NetworkFailure::text() const
{
    // TooLarge, Status and NotKept never come from fromReplyError; whoever builds the failure sets
    // them. Status puts the status field into %1, so a status of 503 shows 503 in the sentence's
    // parentheses.
    switch (kind) {
    case Kind::NoConnection:
        return u"تعذر الاتصال بالخادم أو انقطع الاتصال به. تحقق من اتصال الجهاز بالإنترنت ثم أعد المحاولة"_s;
    case Kind::Refused:
        return u"رفض الخادم الاتصال. يرجى المحاولة لاحقاً"_s;
    case Kind::TimedOut:
        return u"انتهت مهلة الاتصال: لم يُكمل الخادم الرد في الوقت المحدد"_s;
    case Kind::Certificate:
        return u"تعذر إنشاء اتصال آمن بالخادم: شهادة أمانه غير صالحة أو غير موثوقة"_s;
    case Kind::BadAnswer:
        return u"وصل من الخادم رد غير صالح"_s;
    case Kind::TooLarge:
        return u"رد الخادم أكبر من الحجم المسموح به، فأوقف البرنامج استقباله"_s;
    case Kind::Status:
        return u"لم يقبل الخادم الطلب (رمز الحالة %1)"_s.arg(status);
    case Kind::NotKept:
        return u"تعذر حفظ ما وصل من الخادم"_s;
    }
    // Reached only when kind holds a value outside the enumerators, and then the text is empty.
    return {};
}
