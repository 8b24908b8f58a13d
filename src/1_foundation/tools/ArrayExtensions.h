#pragma once

#include "1_foundation/tools/ListExtensions.h"

#include <compare>
#include <span>

namespace Velmora::Tools {

// Helpers over fixed arrays.
class ArrayExtensions {
public:
    // The first `_length` entries summed in order.
    static float ESum(std::span<const float> _array, int _length) {
        return ListExtensions::ESum(_array, _length);
    }
    static void ENormalize(std::span<float> _array) { ListExtensions::ENormalize(_array); }

    // Same length and every pair at the same index comparing as equal; a missing array is empty.
    template <typename T>
    static bool EHasSameContent(std::span<const T> _array, std::span<const T> _otherArray) {
        if (_array.size() != _otherArray.size()) return false;
        for (std::size_t i = 0; i < _array.size(); ++i) {
            if ((_array[i] <=> _otherArray[i]) != 0) return false;
        }
        return true;
    }
};

}  // namespace Velmora::Tools
