#pragma once

#include <exception>
#include <initializer_list>
#include <span>
#include <type_traits>

#include <QLatin1StringView>
#include <QString>

#include "core/exceptions.h"
#include "core/result.h"
#include "platform/crypto_library.h"

// How one operation turns one kind of the program's exceptions into a failure: the failure keeps
// the exception's message and takes the rule's kind and code.
struct FailureRule {
    ExceptionKind caught;
    Failure::Kind kind;
    QLatin1StringView code;
};

using FailureRules = std::span<const FailureRule>;

// The rule every repository shares: a ServerException becomes ServerFailure "server_error".
inline constexpr FailureRule serverFailureRule{ExceptionKind::Server, Failure::Kind::Server,
                                               QLatin1StringView("server_error")};

// The codes of a disk fault's failure: nothing was changed, or the change was stored and the disk
// reported an error after it (what is shown must then be read back, and a retry would store it twice).
inline constexpr QLatin1StringView diskErrorCode("disk_error");
inline constexpr QLatin1StringView savedWithDiskErrorCode("saved_with_disk_error");

// The failure of a caught error: a disk fault as ServerFailure with its own code and sentence
// whatever the rules say; else the first rule naming its kind, else UnknownFailure
// "unknown_error" carrying what a user may read of it (userErrorText).
[[nodiscard]] Failure failureOf(const std::exception& error, FailureRules rules);

namespace guarded_detail {
template <class T> struct Flatten {
    using type = Result<T>;
};
template <class T> struct Flatten<Result<T>> {
    using type = Result<T>;
};
} // namespace guarded_detail

// The result of running `body` under guarded(): a body that returns T or Result<T> gives Result<T>.
template <class F> using GuardedResult = typename guarded_detail::Flatten<std::invoke_result_t<F&>>::type;

// The one error path of the repositories and use cases: runs the body and turns what it throws
// into a failure by the operation's rules.
template <class F> GuardedResult<F> guarded(FailureRules rules, F&& body)
{
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            body();
            return {};
        } else {
            return body();
        }
    } catch (const std::exception& error) {
        return fail(failureOf(error, rules));
    }
}

template <class F> GuardedResult<F> guarded(std::initializer_list<FailureRule> rules, F&& body)
{
    return guarded(FailureRules(rules.begin(), rules.size()), std::forward<F>(body));
}

// The ServerException a data source makes of an error it does not pass on: the prefix and what a
// user may read of the error; the error's full text is logged.
[[nodiscard]] ServerException serverExceptionOf(const QString& prefix, const std::exception& error);

// The DiskFaultException a data source makes of a disk fault: the prefix (what was being done)
// and the fault's sentence, or the sentence alone for a saved change; the error's text is logged.
[[nodiscard]] DiskFaultException diskFaultExceptionOf(const QString& prefix, const DiskFault& fault,
                                                      const std::exception& error);

// Hears an error that a data source is about to wrap or pass on (its log line).
using ErrorListener = void (*)(const std::exception& error);

// The data sources' one error path: runs the body; an error of one of the Passing types goes on
// unchanged, a disk fault becomes a DiskFaultException (after the prefix, unless the change was
// saved), any other a ServerException whose message is the prefix followed by what a user may
// read of it (userErrorText); its full text goes to the log. A crypto library that cannot
// be loaded goes on too: it is no server error, and its own sentence tells the user what to do.
// The listener, when given, hears every error first.
template <class... Passing, class F>
std::invoke_result_t<F&> wrapServerErrors(const QString& prefix, F&& body, ErrorListener listener = nullptr)
{
    try {
        return body();
    } catch (const std::exception& error) {
        if (listener)
            listener(error);
        if (dynamic_cast<const CryptoLibraryUnavailable*>(&error) || (dynamic_cast<const Passing*>(&error) || ...))
            throw;
        if (const std::optional<DiskFault> fault = diskFaultOf(error))
            throw diskFaultExceptionOf(prefix, *fault, error);
        throw serverExceptionOf(prefix, error);
    }
}
