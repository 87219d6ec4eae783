#pragma once

#include <optional>
#include <stdexcept>

#include "core/result.h"

// A validated wrapper: keeps its (normalised) input and validates it on every read.
template <class T> class ValueObject {
public:
    virtual ~ValueObject() = default;

    [[nodiscard]] virtual Result<T> value() const = 0;

    // The valid value; an invalid one is a programming error.
    [[nodiscard]] T getOrCrash() const
    {
        Result<T> result = value();
        if (!result)
            throw std::logic_error(result.error().message().toStdString());
        return *result;
    }

    [[nodiscard]] std::optional<Failure> failureOrNull() const
    {
        Result<T> result = value();
        if (result)
            return std::nullopt;
        return result.error();
    }

    [[nodiscard]] bool isValid() const { return value().has_value(); }

    // Equality lives in the kinds, over what they keep.
    bool operator==(const ValueObject&) const = default;
};
