#pragma once

#include "1_foundation/tools/AttributeModifierType.h"
#include "1_foundation/tools/Timer.h"

#include <charconv>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Velmora::Tools {

template <typename AttributeNameEnum>
class ModifiableAttributeItem;

// What applied a modifier (an ability, an effect, an auxiliary system...). Absent means "none" when
// stored, and "any" when matching. Compared as ordinal, case-sensitive text.
using ModifierKey = std::optional<std::string_view>;
// The object that applied a modifier, compared by identity only and never dereferenced here.
using ModifierSource = const void*;

namespace Detail {

// Attribute enumerations name their values through an ADL-visible ToString(value); without one the
// integer value is written.
template <typename E>
std::string EnumValueName(E value) {
    if constexpr (requires { std::string(ToString(value)); }) {
        return std::string(ToString(value));
    } else {
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }
}

// The unqualified name of a type, as the compiler spells it.
template <typename E>
std::string_view TypeName() {
    std::string_view text = __PRETTY_FUNCTION__;
    const std::size_t start = text.find("E = ");
    if (start == std::string_view::npos) return "?";
    text.remove_prefix(start + 4);
    text = text.substr(0, text.find_first_of(";]"));
    const std::size_t scope = text.rfind("::");
    if (scope != std::string_view::npos) text.remove_prefix(scope + 2);
    return text;
}

inline std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Key rule of removals and searches: an absent key equals only an absent key.
inline bool KeyEquals(const std::optional<std::string>& stored, ModifierKey wanted) {
    if (!wanted) return !stored;
    return stored && *stored == *wanted;
}
// Rule of sub-keys, and of keys in list walks: an absent wanted key matches any.
inline bool KeyMatchesOrAny(const std::optional<std::string>& stored, ModifierKey wanted) {
    return !wanted || (stored && *stored == *wanted);
}

}  // namespace Detail

// One modifier of one attribute: a kind, a value, the key (and optional sub-key and source) of what
// applied it, and an optional countdown after which it removes itself. A small value record: the
// attribute's list holds its own copies and events hand out copies.
template <typename AttributeNameEnum>
class AttributeModifier {
public:
    using Item = ModifiableAttributeItem<AttributeNameEnum>;

    // A duration of exactly -1 makes a permanent modifier; any other starts its one-loop countdown.
    AttributeModifier(std::weak_ptr<Item> _modifiedAttribute, AttributeModifierType _type, float _value,
                      ModifierKey _key, ModifierSource _source, float _duration = -1.0f,
                      ModifierKey _subKey = std::nullopt)
        : type(_type),
          value(_value),
          key(_key ? std::optional<std::string>(std::in_place, *_key) : std::nullopt),
          subKey(_subKey ? std::optional<std::string>(std::in_place, *_subKey) : std::nullopt),
          source(_source),
          modifiedAttribute(std::move(_modifiedAttribute)) {
        if (_duration != -1.0f) modifierTimer.Start(_duration, 1);
    }

    AttributeModifierType Type() const { return type; }
    float Value() const { return value; }
    const std::optional<std::string>& Key() const { return key; }
    const std::optional<std::string>& SubKey() const { return subKey; }
    ModifierSource Source() const { return source; }
    ModifierKey KeyView() const { return key ? ModifierKey(*key) : std::nullopt; }
    ModifierKey SubKeyView() const { return subKey ? ModifierKey(*subKey) : std::nullopt; }

    // Timed once its countdown has been started, permanent otherwise.
    bool IsTimed() const { return modifierTimer.IsInitialized(); }
    bool ShouldBeRemoved() const { return modifierTimer.IsInitialized() && modifierTimer.HasReachedEnd(); }
    void CleanUponRemoval() {}

    // New kind and value; the countdown restarts with `duration`, or freezes when it is -1.
    void Modify(AttributeModifierType newType, float newValue, float duration) {
        type = newType;
        value = newValue;
        if (duration == -1.0f) {
            modifierTimer.Pause();
        } else {
            modifierTimer.Start(duration, 1);
        }
    }
    // Lengthens the countdown by `duration`, or freezes it when it is -1.
    void Prolongate(float duration) {
        if (duration == -1.0f) {
            modifierTimer.Pause();
        } else {
            modifierTimer.Prolongate(duration);
        }
    }
    // Steps the countdown; a rate per second then adds value × elapsed to its attribute's base.
    void Update(float elapsed) {
        modifierTimer.Update(elapsed);
        if (type == AttributeModifierType::AddBySeconds) {
            if (auto item = modifiedAttribute.lock()) item->SetBaseValue(item->BaseValue() + value * elapsed);
        }
    }

    std::string ToString() const {
        std::string text = "AttributeModifier<";
        text += Detail::TypeName<AttributeNameEnum>();
        text += ">:";
        text += Tools::ToString(type);
        text += '#';
        if (key) text += *key;
        text += '=';
        text += Detail::FloatText(value);
        if (IsTimed()) {
            text += '(';
            text += Detail::FloatText(modifierTimer.TimeLeft());
            text += '/';
            text += Detail::FloatText(modifierTimer.Duration());
            text += "s)";
        }
        return text;
    }

private:
    friend Item;
    AttributeModifierType type;
    float value;
    std::optional<std::string> key;
    std::optional<std::string> subKey;
    ModifierSource source;

public:
    // Countdown of a timed modifier; views read IsInitialized and TimeLeft from it.
    Timer modifierTimer;
    // The attribute that holds the modifier; empty for a copy whose attribute is gone.
    std::weak_ptr<Item> modifiedAttribute;
};

}  // namespace Velmora::Tools
