#pragma once

#include <expected>

#include "core/failure.h"

// The two-sided return value of use cases and repositories.
template <class T> using Result = std::expected<T, Failure>;

// Shorthand for the failure side: `return fail(ServerFailure(...));`
inline std::unexpected<Failure> fail(Failure failure)
{
    return std::unexpected<Failure>(std::move(failure));
}

// The parameter of use cases that take no input; all instances are equal.
struct NoParams {
    bool operator==(const NoParams&) const = default;
};
