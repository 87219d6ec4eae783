#pragma once

#include <QString>

#include "core/failure.h"

// The text a user sees for a failure state of any holder: the user message of the failure it holds.
template <class FailedState>
requires requires(const FailedState& state)
{
    Failure(state.failure);
}
[[nodiscard]] QString failureMessageOf(const FailedState& state)
{
    return state.failure.userMessage();
}
