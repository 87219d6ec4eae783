#pragma once

#include <exception>
#include <initializer_list>
#include <span>
#include <type_traits>

#include <QLatin1StringView>

#include "core/exceptions.h"
#include "core/result.h"

// How one operation turns one kind of the program's exceptions into a failure: the failure keeps
// the exception's message and takes the rule's kind and code.
struct FailureRule {
    ExceptionKind caught;
    Failure::Kind kind;
    QLatin1StringView code;
};

using FailureRules = std::span<const FailureRule>;

// The failure of a caught error: the first rule naming its kind, else UnknownFailure
// "unknown_error" carrying the error's text form (also for every exception not of the program).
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
