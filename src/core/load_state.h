#pragma once

#include <concepts>
#include <functional>
#include <variant>

#include <QString>

// The state shape of a holder that loads one value and has no named states of its own.
struct Loading {
    bool operator==(const Loading&) const = default;
};

template <class T> struct Loaded {
    T value;
    bool operator==(const Loaded&) const = default;
};

struct LoadFailed {
    QString message;
    bool operator==(const LoadFailed&) const = default;
};

template <class T> using LoadState = std::variant<Loading, Loaded<T>, LoadFailed>;

// What a list area shows for a holder's state, read from any holder's states: nothing started
// (Idle), an operation running, a value at hand, or a failure with its text.
struct LoadStatus {
    enum class Phase { Idle, Loading, Loaded, Failed };

    Phase phase = Phase::Idle;
    QString message;

    [[nodiscard]] static LoadStatus idle() { return {}; }
    [[nodiscard]] static LoadStatus loading() { return {Phase::Loading, {}}; }
    [[nodiscard]] static LoadStatus loaded() { return {Phase::Loaded, {}}; }
    [[nodiscard]] static LoadStatus failed(QString message) { return {Phase::Failed, std::move(message)}; }

    bool operator==(const LoadStatus&) const = default;
};

// Names the alternatives of a holder's state that mean one phase: AnyOf<ExamsLoading, ExamsDeleting>.
template <class... States> struct AnyOf {
};

namespace load_state_detail {

template <class Kind> struct Kinds {
    template <class Variant> [[nodiscard]] static bool heldBy(const Variant& state)
    {
        return std::holds_alternative<Kind>(state);
    }
};

template <class... States> struct Kinds<AnyOf<States...>> {
    template <class Variant> [[nodiscard]] static bool heldBy(const Variant& state)
    {
        return (std::holds_alternative<States>(state) || ...);
    }
};

// The failure's text: its `message` field, or what the reader makes of the state.
template <class Failed> QString messageOf(const Failed& failed)
{
    if constexpr (requires { QString(failed.message); })
        return failed.message;
    else
        return failed.failure.message();
}

} // namespace load_state_detail

// Reads a holder's state: loadStatusOf<CollegesLoading, CollegesLoaded, CollegesError>(cubit.state()).
// Each of the three may be one alternative or AnyOf<...>; every other alternative reads as Idle.
// The failed alternative gives its `message` (or its `failure`'s message) unless a reader is given.
template <class LoadingKind, class LoadedKind, class FailedState, class Variant>
[[nodiscard]] LoadStatus loadStatusOf(const Variant& state,
                                      const std::function<QString(const FailedState&)>& messageReader = {})
{
    using namespace load_state_detail;
    if (Kinds<LoadingKind>::heldBy(state))
        return LoadStatus::loading();
    if (Kinds<LoadedKind>::heldBy(state))
        return LoadStatus::loaded();
    if (const auto* failed = std::get_if<FailedState>(&state))
        return LoadStatus::failed(messageReader ? messageReader(*failed) : messageOf(*failed));
    return LoadStatus::idle();
}

template <class T> [[nodiscard]] LoadStatus loadStatusOf(const LoadState<T>& state)
{
    return loadStatusOf<Loading, Loaded<T>, LoadFailed>(state);
}

// The loaded value, or none while loading or after a failure.
template <class T> [[nodiscard]] const T* loadedValue(const LoadState<T>& state)
{
    const auto* loaded = std::get_if<Loaded<T>>(&state);
    return loaded ? &loaded->value : nullptr;
}
