#pragma once

#include "1_foundation/tools/NumberText.h"

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmora::Tools {

// What the hangar and deployable lists sort squadrons by: a debug name, a squadron type and a tier.
template <typename S>
concept SortableSquadron = requires(const S& _s) {
    { _s.DebugName() } -> std::convertible_to<std::string_view>;
    static_cast<int>(_s.Type());
    { _s.Tier() } -> std::convertible_to<int>;
};

// What they sort weapons by: a debug name and the tier of the weapon's definition.
template <typename W>
concept SortableWeapon = requires(const W& _w) {
    { _w.DebugName() } -> std::convertible_to<std::string_view>;
    { _w.GetDefinition().Tier() } -> std::convertible_to<int>;
};

// Helpers over lists that are not extension-like: readable texts for log messages, intersections,
// and the comparisons by which the hangar and deployable panels order their squadrons and weapons.
class ListTools {
public:
    // "[a, b, c]", or in multi-line form "[\r\na,\r\nb,\r\nc]"; "[]" when empty. `_toString` gives an
    // item's text; without it the item's own text is used (empty for a null item).
    template <std::ranges::input_range R, typename F = std::nullptr_t>
    static std::string ToString(const R& _enumerable, bool _multiLine = false,
                                std::string_view _splitChar = ",", F _toString = nullptr);

    // The own text of an item: texts as they are, numbers in their default decimal form, pointers
    // through to what they point at (empty when null), other types through their ToString().
    template <typename T>
    static std::string ItemText(const T& _item);

    // Whether some item of A is contained in B.
    template <typename T>
    static bool Intersect(std::span<const T> _listA, std::span<const T> _listB);
    // The items of the first list, each once, in order, that every other list also contains.
    template <typename T>
    static void FillWithIntersection(std::vector<T>& _listToFill,
                                     std::initializer_list<std::span<const T>> _listsToCheck);

    template <SortableSquadron S>
    static int SortSquadrons(const S& _a, const S& _b);
    template <SortableWeapon W>
    static int SortWeapons(const W& _a, const W& _b);
    // Sorts by the lower-cased, trimmed texts under the culture-aware comparison; equal texts keep
    // their order.
    static void SortAlphabetically(std::vector<std::string>& _stringItems);

    // Culture-aware comparison reduced to -1, 0 or 1: letters first ignoring accents and case,
    // then accents, then lower case before upper case.
    static int CompareCulture(std::string_view _a, std::string_view _b);

private:
    // The last three characters of a name, or the whole name when it is shorter.
    static std::string_view LastThreeCharacters(std::string_view _name);
};

template <typename T>
std::string ListTools::ItemText(const T& _item) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(_item));
    } else if constexpr (std::is_same_v<T, bool>) {
        return _item ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(_item);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberText::Double(static_cast<double>(_item));
    } else if constexpr (std::is_pointer_v<T> || requires {
                             _item.get();
                             typename T::element_type;
                         }) {
        if (_item == nullptr) return std::string();
        return ItemText(*_item);
    } else {
        return _item.ToString();
    }
}

template <std::ranges::input_range R, typename F>
std::string ListTools::ToString(const R& _enumerable, bool _multiLine, std::string_view _splitChar,
                                F _toString) {
    std::string text = "[";
    const std::string sep = std::string(_splitChar) + (_multiLine ? "\r\n" : " ");
    bool any = false;
    for (const auto& item : _enumerable) {
        if (!any && _multiLine) text += "\r\n";
        any = true;
        if constexpr (std::is_same_v<F, std::nullptr_t>) {
            text += ItemText(item);
        } else {
            text += _toString(item);
        }
        text += sep;
    }
    if (any) text.resize(text.size() - sep.size());
    text += ']';
    return text;
}

template <typename T>
bool ListTools::Intersect(std::span<const T> _listA, std::span<const T> _listB) {
    for (const T& item : _listA) {
        if (std::ranges::find(_listB, item) != _listB.end()) return true;
    }
    return false;
}

template <typename T>
void ListTools::FillWithIntersection(std::vector<T>& _listToFill,
                                     std::initializer_list<std::span<const T>> _listsToCheck) {
    _listToFill.clear();
    if (_listsToCheck.size() == 0) return;
    const auto first = _listsToCheck.begin();
    for (const T& item : *first) {
        if (std::ranges::find(_listToFill, item) == _listToFill.end()) _listToFill.push_back(item);
    }
    for (std::size_t i = _listToFill.size(); i-- > 0;) {
        for (auto other = first + 1; other != _listsToCheck.end(); ++other) {
            if (std::ranges::find(*other, _listToFill[i]) == other->end()) {
                _listToFill.erase(_listToFill.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
}

template <SortableSquadron S>
int ListTools::SortSquadrons(const S& _a, const S& _b) {
    const int c = CompareCulture(LastThreeCharacters(_a.DebugName()), LastThreeCharacters(_b.DebugName()));
    return (static_cast<int>(_a.Type()) - static_cast<int>(_b.Type())) * 1000 + c * 100 +
           (static_cast<int>(_a.Tier()) - static_cast<int>(_b.Tier())) * 10;
}

template <SortableWeapon W>
int ListTools::SortWeapons(const W& _a, const W& _b) {
    const int c = CompareCulture(_a.DebugName(), _b.DebugName());
    return c * 1000 +
           (static_cast<int>(_a.GetDefinition().Tier()) - static_cast<int>(_b.GetDefinition().Tier())) * 100;
}

}  // namespace Velmora::Tools
