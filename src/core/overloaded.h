#pragma once

// One visitor of a std::variant from several lambdas, one per alternative (or a generic one last).
template <class... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
