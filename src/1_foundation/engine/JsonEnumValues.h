#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Velmora::Engine {

namespace Detail {

// The compiler writes a template argument that is an enumerator by its name
// ("[with auto V = Velmora::Fight::SquadronFormationType::arrowhead]") and any other value of the
// type as a cast ("[with auto V = (Velmora::Fight::SquadronFormationType)42]").
template <auto V>
constexpr bool NamesAnEnumerator() {
    constexpr std::string_view name = __PRETTY_FUNCTION__;
    constexpr std::size_t at = name.rfind("V = ");
    static_assert(at != std::string_view::npos, "the compiler names template arguments differently");
    return name[at + 4] != '(';
}

template <class E, long long First, long long... I>
constexpr std::array<bool, sizeof...(I)> EnumeratorTable(std::integer_sequence<long long, I...>) {
    return {NamesAnEnumerator<static_cast<E>(First + I)>()...};
}

}  // namespace Detail

// The range of values looked at for an enumeration; an enumeration with values outside it
// declares its own next to it, found by argument-dependent lookup:
//   constexpr std::pair<long long, long long> JsonEnumProbeRange(MyEnum) { return {0, 1023}; }
constexpr std::pair<long long, long long> JsonEnumProbeRange(...) {
    return {-128, 255};
}

// Which values of an enumeration's underlying type are enumerators, worked out at compile time,
// so a reader can tell a value the content or a save names from a number that names nothing.
template <class E>
requires std::is_enum_v<E>
class JsonEnumValues {
    using Underlying = std::underlying_type_t<E>;
    static constexpr std::pair<long long, long long> RANGE = JsonEnumProbeRange(E{});
    static constexpr long long FIRST =
        std::max<long long>(RANGE.first, static_cast<long long>(std::numeric_limits<Underlying>::min()));
    static constexpr long long LAST = std::min<long long>(
        RANGE.second, static_cast<long long>(std::min<unsigned long long>(
                          static_cast<unsigned long long>(std::numeric_limits<Underlying>::max()),
                          static_cast<unsigned long long>(std::numeric_limits<long long>::max()))));
    static constexpr auto TABLE =
        Detail::EnumeratorTable<E, FIRST>(std::make_integer_sequence<long long, LAST - FIRST + 1>());

public:
    // Whether `_value` is one of the enumeration's named values.
    static constexpr bool Contains(long long _value) {
        return _value >= FIRST && _value <= LAST && TABLE[static_cast<std::size_t>(_value - FIRST)];
    }
};

}  // namespace Velmora::Engine
