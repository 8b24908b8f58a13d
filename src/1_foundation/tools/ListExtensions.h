#pragma once

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/ListTools.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Tools {

// Helpers over lists and sequences used all over the game. The seeded ones take exactly the draws
// stated, since they are part of a run's reproducible sequence.
class ListExtensions {
public:
    template <typename T>
    using WeightGetter = std::function<float(const T& _item)>;

    // Fisher–Yates from the front: count draws, the final one on a range of 1.
    template <typename T>
    static void EShuffle(std::vector<T>& _list, SeededRandomizer& _randomizer) {
        const int count = static_cast<int>(_list.size());
        for (int i = 0; i < count; ++i) {
            const int j = i + _randomizer.Range(0, count - i);
            std::swap(_list[static_cast<std::size_t>(i)], _list[static_cast<std::size_t>(j)]);
        }
    }

    // The item at `_index`, clamped into the list. An empty list reports "{_name} is empty and should
    // not" and gives the empty value; an index outside the list reports the text that
    // `_outOfRange(clampedIndex)` gives and reads the clamped entry.
    template <typename T, typename F>
    static T GetClamped(const std::vector<T>& _list, int _index, std::string_view _name, F&& _outOfRange) {
        if (_list.empty()) {
            Engine::PlatformLog::Assert(std::string(_name) + " is empty and should not");
            return T{};
        }
        const int last = static_cast<int>(_list.size()) - 1;
        if (_index < 0 || _index > last) {
            const int clamped = std::clamp(_index, 0, last);
            Engine::PlatformLog::Assert(_outOfRange(clamped));
            _index = clamped;
        }
        return _list[static_cast<std::size_t>(_index)];
    }

    // The item at Range(0, count), one draw. An empty list reports and gives the empty value.
    template <typename T>
    static T EPickOne(std::span<const T> _list, SeededRandomizer& _randomizer) {
        return _randomizer.PickFrom(_list);
    }
    template <typename T>
    static T EPickOne(const std::vector<T>& _list, SeededRandomizer& _randomizer) {
        return EPickOne(std::span<const T>(_list), _randomizer);
    }

    // A cyclic scan for an item passing `_condition`, from a drawn start (one draw; none for lists
    // of fewer than two items).
    template <typename T, typename P>
    static bool ETryPickOneWithCondition(std::span<const T> _list, SeededRandomizer& _randomizer, T& _result,
                                         P&& _condition) {
        _result = T{};
        const int count = static_cast<int>(_list.size());
        if (count == 0) return false;
        int index = 0;
        if (count > 1) {
            const int start = _randomizer.Range(0, count);
            const int end = (start + count - 1) % count;
            index = start;
            while (index != end) {
                if (_condition(_list[static_cast<std::size_t>(index)])) break;
                index = (index + 1) % count;
            }
        }
        if (!_condition(_list[static_cast<std::size_t>(index)])) return false;
        _result = _list[static_cast<std::size_t>(index)];
        return true;
    }

    template <typename T, typename P>
    static bool ETryPickOneWithCondition(const std::vector<T>& _list, SeededRandomizer& _randomizer,
                                         T& _result, P&& _condition) {
        return ETryPickOneWithCondition(std::span<const T>(_list), _randomizer, _result,
                                        std::forward<P>(_condition));
    }

    // An item drawn by the weights `_getWeight` gives (one draw); with all weights 0, reported,
    // then a uniform pick with one draw.
    template <std::ranges::forward_range R, typename G>
    static std::ranges::range_value_t<R> EWeightedChoice(const R& _enumerable, SeededRandomizer& _randomizer,
                                                         G&& _getWeight) {
        const auto weights = PoolList<float>::Reserve();
        for (const auto& item : _enumerable) weights->push_back(static_cast<float>(_getWeight(item)));
        int n = _randomizer.WeightedChoice(*weights);
        if (n == -1) {
            Engine::PlatformLog::Assert("index should not be equal to -1");
            n = _randomizer.Range(0, static_cast<int>(weights->size()));
        }
        PoolList<float>::Free(weights);
        int index = 0;
        for (const auto& item : _enumerable) {
            if (index++ == n) return item;
        }
        return {};
    }

    template <std::ranges::input_range R, typename F = std::nullptr_t>
    static std::string EToReadableString(const R& _enumerable, bool _multiLine = false,
                                         std::string_view _splitChar = ",", F _toString = nullptr) {
        return ListTools::ToString(_enumerable, _multiLine, _splitChar, std::move(_toString));
    }

    // Every item's text followed by the separator, the final separator cut off.
    template <std::ranges::input_range R>
    static std::string EJoin(const R& _enumerable, std::string_view _separator = ", ") {
        std::string text;
        for (const auto& item : _enumerable) {
            text += ListTools::ItemText(item);
            text += _separator;
        }
        if (!text.empty())
            text.resize(text.size() >= _separator.size() ? text.size() - _separator.size() : 0);
        return text;
    }

    // The integers summed in a float.
    static float ESum(std::span<const int> _list) {
        float sum = 0.0f;
        for (int value : _list) sum += static_cast<float>(value);
        return sum;
    }
    static float ESum(std::span<const float> _list) { return ESum(_list, static_cast<int>(_list.size())); }
    // The first `_count` entries summed in order.
    static float ESum(std::span<const float> _list, int _count) {
        float sum = 0.0f;
        const std::size_t count = std::min(_list.size(), static_cast<std::size_t>(std::max(_count, 0)));
        for (std::size_t i = 0; i < count; ++i) sum += _list[i];
        return sum;
    }
    // Divides every entry by the sum; a list summing to 0 is left as it is.
    static void ENormalize(std::span<float> _list) {
        const float sum = ESum(std::span<const float>(_list));
        if (sum == 0.0f) return;
        for (float& value : _list) value = value / sum;
    }

    // Clears the list and fills it with `_newSize` copies of `_value`.
    template <typename T>
    static std::vector<T>& ESize(std::vector<T>& _list, int _newSize, const T& _value = T{}) {
        _list.clear();
        const std::size_t size = static_cast<std::size_t>(std::max(_newSize, 0));
        _list.reserve(size);
        _list.insert(_list.end(), size, _value);
        return _list;
    }
    template <typename T, std::ranges::input_range U>
    static std::vector<T>& EMirrorSize(std::vector<T>& _list, const U& _toBeMirrored, const T& _value = T{}) {
        int count = 0;
        for ([[maybe_unused]] const auto& item : _toBeMirrored) ++count;
        return ESize(_list, count, _value);
    }

    // The final item; a list too short reports and gives the empty value.
    template <typename T>
    static T ELastElement(const std::vector<T>& _list) {
        if (_list.empty()) {
            Engine::PlatformLog::Assert("ELastElement called on an empty list");
            return T{};
        }
        return _list.back();
    }
    // The item before the final one; a list too short reports and gives the empty value.
    template <typename T>
    static T EBeforeLastElement(const std::vector<T>& _list) {
        if (_list.size() < 2) {
            Engine::PlatformLog::Assert("EBeforeLastElement called on a list of fewer than 2 items");
            return T{};
        }
        return _list[_list.size() - 2];
    }
    // The final item, or the empty value for an empty list.
    template <typename T>
    static T ELastElementSafely(const std::vector<T>& _list) {
        return _list.empty() ? T{} : _list.back();
    }

    template <std::ranges::input_range R, typename T>
    static bool EContains(const R& _list, const T& _item) {
        for (const auto& candidate : _list) {
            if (candidate == _item) return true;
        }
        return false;
    }

    template <typename T>
    static bool EAddUnique(std::vector<T>& _list, const T& _newItem) {
        if (EContains(_list, _newItem)) return false;
        _list.push_back(_newItem);
        return true;
    }

    // Keeps the final occurrence of each item, in place; whether anything was removed.
    template <typename T>
    static bool ERemoveDuplicates(std::vector<T>& _listToFilter) {
        const auto seen = PoolList<T>::Reserve();
        bool removed = false;
        for (std::size_t i = _listToFilter.size(); i-- > 0;) {
            if (EContains(*seen, _listToFilter[i])) {
                _listToFilter.erase(_listToFilter.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            } else {
                seen->push_back(_listToFilter[i]);
            }
        }
        PoolList<T>::Free(seen);
        return removed;
    }

    // Removes, keeping the order, every item for which `_filter` is false.
    template <typename T, typename P>
    static void EFilter(std::vector<T>& _list, P&& _filter) {
        std::erase_if(_list, [&](const T& _item) { return !_filter(_item); });
    }

    template <std::ranges::input_range R>
    static int ECount(const R& _list) {
        int count = 0;
        for ([[maybe_unused]] const auto& item : _list) ++count;
        return count;
    }
    template <std::ranges::input_range R, typename P>
    static int ECount(const R& _list, P&& _condition) {
        int count = 0;
        for (const auto& item : _list) count += _condition(item) ? 1 : 0;
        return count;
    }
};

}  // namespace Velmora::Tools
