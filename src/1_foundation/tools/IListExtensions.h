#pragma once

#include "1_foundation/tools/ListExtensions.h"

#include <cstddef>
#include <ranges>
#include <span>
#include <utility>

namespace Velmora::Tools {

// Helpers over indexable lists.
class IListExtensions {
public:
    // The first item passing `_condition`, with true; else the empty value and false.
    template <typename T, typename P>
    static bool ETryPickFirstWithCondition(std::span<const T> _list, T& _result, P&& _condition) {
        for (const T& item : _list) {
            if (_condition(item)) {
                _result = item;
                return true;
            }
        }
        _result = T{};
        return false;
    }

    template <typename T, typename P>
    static bool ETryPickFirstWithCondition(const std::vector<T>& _list, T& _result, P&& _condition) {
        return ETryPickFirstWithCondition(std::span<const T>(_list), _result, std::forward<P>(_condition));
    }

    template <typename L>
    static L& EReverse(L& _list) {
        const std::size_t count = std::size(_list);
        for (std::size_t i = 0; i < count / 2; ++i) std::swap(_list[i], _list[count - 1 - i]);
        return _list;
    }

    // Every item of A is in B, every item of B is in A, and both have as many items; repeated
    // items are not matched one to one.
    template <std::ranges::forward_range A, std::ranges::forward_range B>
    static bool EIsEquivalentTo(const A& _enumerableA, const B& _enumerableB) {
        if (ListExtensions::ECount(_enumerableA) != ListExtensions::ECount(_enumerableB)) return false;
        for (const auto& item : _enumerableA) {
            if (!ListExtensions::EContains(_enumerableB, item)) return false;
        }
        for (const auto& item : _enumerableB) {
            if (!ListExtensions::EContains(_enumerableA, item)) return false;
        }
        return true;
    }
};

}  // namespace Velmora::Tools
