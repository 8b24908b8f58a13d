#pragma once

#include "1_foundation/tools/AttributeModifier.h"
#include "1_foundation/tools/AttributeModifierType.h"

#include "1_foundation/engine/Event.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Tools {

// One attribute of a statistics set: a base value and its modifiers in order of addition, folded
// into the current value whenever either changes. Stepping it steps the modifiers' countdowns and
// rates per second; a modifier whose countdown ends leaves at the end of that step.
// While a step runs, additions and removals wait for its end, as in the game's updatable lists.
// Items are shared-owned (the set holds them) so that modifiers can refer back to their attribute.
template <typename AttributeNameEnum>
class ModifiableAttributeItem
    : public std::enable_shared_from_this<ModifiableAttributeItem<AttributeNameEnum>> {
public:
    using Modifier = AttributeModifier<AttributeNameEnum>;

    // Raised after the current value changed, with the previous value.
    Engine::Event<ModifiableAttributeItem&, float> OnAttributeChanged;
    // Raised after a modifier entered the list (after any value change it caused).
    Engine::Event<ModifiableAttributeItem&, const Modifier&> OnModifierAdded;
    // Raised after a modifier left the list (after any value change it caused).
    Engine::Event<ModifiableAttributeItem&, const Modifier&> OnModifierRemoved;

    explicit ModifiableAttributeItem(AttributeNameEnum _attributeName, float _baseValue = 0.0f)
        : attributeName(_attributeName), baseValue(_baseValue), currentValue(_baseValue) {
        RefreshCurrentValue();
    }
    ModifiableAttributeItem(const ModifiableAttributeItem&) = delete;
    ModifiableAttributeItem& operator=(const ModifiableAttributeItem&) = delete;

    AttributeNameEnum AttributeName() const { return attributeName; }
    float BaseValue() const { return baseValue; }
    // Every write refolds.
    void SetBaseValue(float value) {
        baseValue = value;
        RefreshCurrentValue();
    }
    float CurrentValue() const { return currentValue; }
    const std::vector<Modifier>& Modifiers() const { return modifiers; }

    bool ShouldBeRemoved() const { return false; }
    void CleanUponRemoval() {}

    // Removes every modifier of that key (an absent key matches only absent keys), of that source
    // (any when null) and of that sub-key (any when absent).
    void RemoveModifier(ModifierKey key, ModifierSource source = nullptr, ModifierKey subKey = std::nullopt) {
        // Own copies: the caller's texts may live in a modifier that this call removes.
        const std::optional<std::string> keyCopy = Own(key);
        const std::optional<std::string> subKeyCopy = Own(subKey);
        const ModifierKey k = View(keyCopy);
        const ModifierKey sk = View(subKeyCopy);
        for (std::size_t i = modifiers.size(); i > 0;) {
            --i;
            if (i < modifiers.size() && Matches(modifiers[i], k, source, sk, true)) RemoveAt(i);
            i = std::min(i, modifiers.size());
        }
    }

    bool HasModifierFrom(ModifierKey key, ModifierSource source = nullptr,
                         ModifierKey subKey = std::nullopt) const {
        return std::any_of(modifiers.begin(), modifiers.end(),
                           [&](const Modifier& m) { return Matches(m, key, source, subKey, true); });
    }

    void AddAttributeModifier(AttributeModifierType type, float value, ModifierKey key, ModifierSource source,
                              float duration = -1.0f, ModifierKey subKey = std::nullopt) {
        Append(Modifier(this->weak_from_this(), type, value, key, source, duration, subKey));
    }
    // Adds a copy of `modifier`, owned by this attribute.
    void AddAttributeModifier(const Modifier& modifier) {
        Modifier copy = modifier;
        copy.modifiedAttribute = this->weak_from_this();
        Append(std::move(copy));
    }

    // Gives every matching modifier the new kind and value and restarts its countdown with
    // `duration` (freezes it for -1); adds a new modifier when none matches. The source is matched
    // only when given and `checkSource` is set.
    void ModifyModifier(ModifierKey key, ModifierSource source, AttributeModifierType type, float value,
                        float duration = -1.0f, ModifierKey subKey = std::nullopt, bool checkSource = true) {
        bool matched = false;
        for (Modifier& m : modifiers) {
            if (Matches(m, key, checkSource ? source : nullptr, subKey, true)) {
                m.Modify(type, value, duration);
                matched = true;
            }
        }
        if (matched) {
            RefreshCurrentValue();
        } else {
            AddAttributeModifier(type, value, key, source, duration, subKey);
        }
    }
    // Lengthens the countdown of every matching modifier by `duration` (freezes it for -1), keeping
    // its kind and value; adds a new modifier when none matches.
    void ProlongateOrAddModifier(ModifierKey key, ModifierSource source, AttributeModifierType type,
                                 float value, float duration = -1.0f, ModifierKey subKey = std::nullopt,
                                 bool checkSource = true) {
        bool matched = false;
        for (Modifier& m : modifiers) {
            if (Matches(m, key, checkSource ? source : nullptr, subKey, true)) {
                m.Prolongate(duration);
                matched = true;
            }
        }
        if (matched) {
            RefreshCurrentValue();
        } else {
            AddAttributeModifier(type, value, key, source, duration, subKey);
        }
    }

    // Folds the modifiers into the current value: the last Set when there is one, else
    // ΣAdd + ΠMultiply × base, in single precision. Raises OnAttributeChanged when it moved.
    void RefreshCurrentValue() {
        const float previous = currentValue;
        float product = 1.0f;
        float sum = 0.0f;
        std::optional<float> replacement;
        for (const Modifier& m : modifiers) {
            switch (m.Type()) {
                case AttributeModifierType::Multiply:
                    product *= m.Value();
                    break;
                case AttributeModifierType::Add:
                    sum += m.Value();
                    break;
                case AttributeModifierType::Set:
                    replacement = m.Value();
                    break;
                case AttributeModifierType::AddBySeconds:
                    break;
            }
        }
        if (replacement) {
            currentValue = *replacement;
        } else {
            const float scaled = product * baseValue;
            currentValue = sum + scaled;
        }
        if (currentValue != previous) OnAttributeChanged.Raise(*this, previous);
    }

    // One step of `elapsed` seconds. Rates per second act over the whole step, even in the step in
    // which their countdown ends; ended modifiers leave after the step.
    void Update(float elapsed) {
        ++stepDepth;
        for (std::size_t i = 0; i < modifiers.size(); ++i) {
            if (!modifiers[i].ShouldBeRemoved()) {
                modifiers[i].modifierTimer.Update(elapsed);
                if (modifiers[i].Type() == AttributeModifierType::AddBySeconds) {
                    SetBaseValue(baseValue + modifiers[i].Value() * elapsed);
                }
            }
            if (i < modifiers.size() && modifiers[i].ShouldBeRemoved()) pendingRemoval[i] = 1;
        }
        --stepDepth;
        if (stepDepth == 0) ApplyPendingChanges();
    }

    // Removes every modifier from the last to the first, each with its events, then refolds.
    void ClearModifiers() {
        if (modifiers.empty()) return;
        for (std::size_t i = modifiers.size(); i > 0;) {
            --i;
            if (i < modifiers.size()) RemoveAt(i);
            i = std::min(i, modifiers.size());
        }
        RefreshCurrentValue();
    }

    // Removes the timed modifiers, and with each the other modifiers of its key and source (timed or
    // not, whatever their sub-key; all of its key when it has no source).
    void ClearTimedModifiers() {
        std::ptrdiff_t i = static_cast<std::ptrdiff_t>(modifiers.size()) - 1;
        while (i >= 0) {
            const Modifier& m = modifiers[static_cast<std::size_t>(i)];
            if (m.IsTimed()) RemoveModifier(m.KeyView(), m.Source());
            i = std::min(i - 1, static_cast<std::ptrdiff_t>(modifiers.size()) - 1);
        }
    }

private:
    static std::optional<std::string> Own(ModifierKey text) {
        return text ? std::optional<std::string>(std::in_place, *text) : std::nullopt;
    }
    static ModifierKey View(const std::optional<std::string>& text) {
        return text ? ModifierKey(*text) : std::nullopt;
    }
    static bool Matches(const Modifier& m, ModifierKey key, ModifierSource source, ModifierKey subKey,
                        bool keyAlwaysCompared) {
        const bool keyOk =
            keyAlwaysCompared ? Detail::KeyEquals(m.key, key) : Detail::KeyMatchesOrAny(m.key, key);
        return keyOk && (source == nullptr || m.source == source) &&
               Detail::KeyMatchesOrAny(m.subKey, subKey);
    }

    void Append(Modifier modifier) {
        if (stepDepth > 0) {
            pendingAdds.push_back(std::move(modifier));
            return;
        }
        modifiers.push_back(modifier);
        pendingRemoval.push_back(0);
        RefreshCurrentValue();
        OnModifierAdded.Raise(*this, modifier);
    }

    // Outside a step the modifier leaves at once; during one it is marked and leaves after it.
    void RemoveAt(std::size_t index) {
        if (stepDepth > 0) {
            pendingRemoval[index] = 1;
            return;
        }
        const Modifier removed = std::move(modifiers[index]);
        modifiers.erase(modifiers.begin() + static_cast<std::ptrdiff_t>(index));
        pendingRemoval.erase(pendingRemoval.begin() + static_cast<std::ptrdiff_t>(index));
        RefreshCurrentValue();
        OnModifierRemoved.Raise(*this, removed);
    }

    // After a step: the waiting additions in order, then the marked removals from the first position
    // on. Marks sit beside their modifiers, so changes made by handlers meanwhile cannot misplace them.
    void ApplyPendingChanges() {
        if (!pendingAdds.empty()) {
            std::vector<Modifier> adds;
            adds.swap(pendingAdds);
            for (Modifier& m : adds) Append(std::move(m));
            if (pendingAdds.empty()) {  // keep the buffer's capacity for the next step
                adds.clear();
                pendingAdds.swap(adds);
            }
        }
        for (;;) {
            const auto marked = std::find(pendingRemoval.begin(), pendingRemoval.end(), std::uint8_t{1});
            if (marked == pendingRemoval.end()) break;
            RemoveAt(static_cast<std::size_t>(marked - pendingRemoval.begin()));
        }
    }

    AttributeNameEnum attributeName;
    float baseValue;
    float currentValue;
    std::vector<Modifier> modifiers;
    std::vector<std::uint8_t> pendingRemoval;  // one flag per modifier: leaves after the running step
    std::vector<Modifier> pendingAdds;         // enters after the running step
    int stepDepth = 0;
};

}  // namespace Velmora::Tools
