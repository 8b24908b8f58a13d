#pragma once

#include <utility>

namespace Velmora::Tools {

// Two values kept together, such as a point and the object standing on it.
template <typename T, typename V>
struct Pair {
    T first{};
    V second{};

    Pair() = default;
    Pair(T _first, V _second) : first(std::move(_first)), second(std::move(_second)) {}

    bool operator==(const Pair&) const = default;
};

}  // namespace Velmora::Tools
