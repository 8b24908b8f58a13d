#pragma once

#include "1_foundation/tools/AttributeModifier.h"
#include "1_foundation/tools/AttributeModifierType.h"
#include "1_foundation/tools/ModifiableAttributeItem.h"
#include "1_foundation/tools/PoolList.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Subscription.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Tools {

// The numeric statistics of one game object (a unit, a weapon, a battleship, an officer), keyed by
// an enumeration of attribute names, each with its keyed and optionally timed modifiers. The set
// relays its attributes' value-changed, modifier-added and modifier-removed events. Attributes are
// visited in the order they were first initialised. Its owner steps it with the elapsed time;
// timed and per-second modifiers act only on sets that are stepped.
template <typename AttributeNameEnum>
class ModifiableAttributes {
public:
    using Item = ModifiableAttributeItem<AttributeNameEnum>;
    using Modifier = AttributeModifier<AttributeNameEnum>;
    using Entry = std::pair<int, std::shared_ptr<Item>>;

    // (attribute, previous value, new value)
    Engine::Event<AttributeNameEnum, float, float> OnAttributeChanged;
    Engine::Event<AttributeNameEnum, const Modifier&> OnModifierAdded;
    Engine::Event<AttributeNameEnum, const Modifier&> OnModifierRemoved;

    ModifiableAttributes() = default;
    ModifiableAttributes(const ModifiableAttributes&) = delete;
    ModifiableAttributes& operator=(const ModifiableAttributes&) = delete;

    // The attributes by the integer value of their name, in order of first initialisation.
    const std::vector<Entry>& AttributesDict() const { return attributesDict; }

    bool ShouldBeRemoved() const { return false; }
    void CleanUponRemoval() {}

    // Sets the base value of the attribute, creating it (silently) when it does not exist yet.
    void SetBaseValue(AttributeNameEnum name, float value) {
        if (Item* item = Find(name)) {
            item->SetBaseValue(value);
            return;
        }
        auto item = std::make_shared<Item>(name, value);
        Item& raw = *item;
        std::array<Engine::Subscription, 3> subscriptions{
            raw.OnAttributeChanged.Subscribe([this](Item& changed, float previous) {
                OnAttributeChanged.Raise(changed.AttributeName(), previous, changed.CurrentValue());
            }),
            raw.OnModifierAdded.Subscribe([this](Item& owner, const Modifier& modifier) {
                OnModifierAdded.Raise(owner.AttributeName(), modifier);
            }),
            raw.OnModifierRemoved.Subscribe([this](Item& owner, const Modifier& modifier) {
                OnModifierRemoved.Raise(owner.AttributeName(), modifier);
            })};
        attributesDict.emplace_back(KeyOf(name), std::move(item));
        relays.push_back(std::move(subscriptions));
    }
    // Booleans are stored as 1 and 0.
    template <std::same_as<bool> B>
    void SetBaseValue(AttributeNameEnum name, B value) {
        SetBaseValue(name, value ? 1.0f : 0.0f);
    }

    void EnsureAttributeInitialization(AttributeNameEnum name, float initValue = 0.0f) {
        if (!Find(name)) SetBaseValue(name, initValue);
    }
    bool HasInitializedValueFor(AttributeNameEnum name) const { return Find(name) != nullptr; }

    // Forgets the attribute and stops relaying its events.
    void ClearValue(AttributeNameEnum name) {
        const std::size_t index = IndexOf(name);
        if (index == npos) return;
        for (Engine::Subscription& s : relays[index]) s.Reset();
        // An attribute cleared by a handler while the set steps lives until the step ends.
        if (stepDepth > 0) retired.push_back(attributesDict[index].second);
        attributesDict.erase(attributesDict.begin() + static_cast<std::ptrdiff_t>(index));
        relays.erase(relays.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // The attribute, or null after reporting it missing.
    std::shared_ptr<Item> GetAttributeItem(AttributeNameEnum name) const {
        const std::size_t index = IndexOf(name);
        if (index == npos) {
            ReportMissing(name);
            return nullptr;
        }
        return attributesDict[index].second;
    }
    // Current (or base) value; 0 after reporting a missing attribute.
    float GetValue(AttributeNameEnum name, bool baseValueOnly = false) const {
        const Item* item = FindOrReport(name);
        if (!item) return 0.0f;
        return baseValueOnly ? item->BaseValue() : item->CurrentValue();
    }
    bool GetBoolValue(AttributeNameEnum name, bool baseValueOnly = false) const {
        return GetValue(name, baseValueOnly) != 0.0f;
    }

    void AddModifier(ModifierKey key, ModifierSource source, AttributeNameEnum name,
                     AttributeModifierType type, float value, float duration = -1.0f,
                     ModifierKey subKey = std::nullopt) {
        if (Item* item = FindOrReport(name))
            item->AddAttributeModifier(type, value, key, source, duration, subKey);
    }
    // A Set modifier of 1 or 0.
    template <std::same_as<bool> B>
    void AddModifier(ModifierKey key, ModifierSource source, AttributeNameEnum name, B newValue,
                     float duration = -1.0f, ModifierKey subKey = std::nullopt) {
        AddModifier(key, source, name, AttributeModifierType::Set, newValue ? 1.0f : 0.0f, duration, subKey);
    }
    void ModifyOrAddModifier(ModifierKey key, ModifierSource source, AttributeNameEnum name,
                             AttributeModifierType type, float value, float duration = -1.0f,
                             ModifierKey subKey = std::nullopt, bool checkSource = true) {
        if (Item* item = FindOrReport(name)) {
            item->ModifyModifier(key, source, type, value, duration, subKey, checkSource);
        } else {
            AddModifier(key, source, name, type, value, duration, subKey);
        }
    }
    void ProlongateOrAddModifier(ModifierKey key, ModifierSource source, AttributeNameEnum name,
                                 AttributeModifierType type, float value, float duration,
                                 ModifierKey subKey = std::nullopt, bool checkSource = true) {
        if (Item* item = FindOrReport(name)) {
            item->ProlongateOrAddModifier(key, source, type, value, duration, subKey, checkSource);
        } else {
            AddModifier(key, source, name, type, value, duration, subKey);
        }
    }

    // Removes the modifiers of the given modifier's key, source and sub-key from its own attribute.
    void RemoveModifiers(const Modifier& modifier) {
        if (auto item = modifier.modifiedAttribute.lock()) {
            item->RemoveModifier(modifier.KeyView(), modifier.Source(), modifier.SubKeyView());
        }
    }
    // Clears every modifier of the attribute.
    void RemoveModifierFrom(AttributeNameEnum name) {
        if (Item* item = FindOrReport(name)) item->ClearModifiers();
    }
    void RemoveModifierFrom(ModifierKey key, AttributeNameEnum name, ModifierSource source = nullptr,
                            ModifierKey subKey = std::nullopt) {
        if (Item* item = FindOrReport(name)) item->RemoveModifier(key, source, subKey);
    }
    // On every attribute.
    void RemoveModifierFrom(ModifierKey key, ModifierSource source = nullptr,
                            ModifierKey subKey = std::nullopt) {
        for (std::size_t i = 0; i < attributesDict.size(); ++i) {
            attributesDict[i].second->RemoveModifier(key, source, subKey);
        }
    }
    bool HasModifierFrom(ModifierKey key, ModifierSource source = nullptr,
                         ModifierKey subKey = std::nullopt) const {
        for (const Entry& e : attributesDict) {
            if (e.second->HasModifierFrom(key, source, subKey)) return true;
        }
        return false;
    }
    // False, without a report, when the attribute does not exist.
    bool HasModifier(ModifierKey key, ModifierSource source, AttributeNameEnum name) const {
        const Item* item = Find(name);
        return item && item->HasModifierFrom(key, source);
    }

    void ClearModifiers() {
        auto items = PoolList<std::shared_ptr<Item>>::Reserve();
        for (const Entry& e : attributesDict) items->push_back(e.second);
        for (const auto& item : *items) item->ClearModifiers();
        PoolList<std::shared_ptr<Item>>::Free(items);
    }
    void ClearModifiers(AttributeNameEnum name) {
        if (Item* item = FindOrReport(name)) item->ClearModifiers();
    }
    void ClearTimedModifiers() {
        for (std::size_t i = 0; i < attributesDict.size(); ++i)
            attributesDict[i].second->ClearTimedModifiers();
    }

    void Update(float elapsed) {
        ++stepDepth;
        for (std::size_t i = 0; i < attributesDict.size(); ++i) attributesDict[i].second->Update(elapsed);
        --stepDepth;
        if (stepDepth == 0) retired.clear();
    }

    // Copies every modifier of `other` here as a permanent modifier without sub-key.
    void AddModifiersFrom(const ModifiableAttributes& other) {
        for (std::size_t a = 0; a < other.attributesDict.size(); ++a) {
            const std::shared_ptr<Item> from = other.attributesDict[a].second;
            const std::size_t count = from->Modifiers().size();  // `other` may be this set
            for (std::size_t m = 0; m < count && m < from->Modifiers().size(); ++m) {
                const Modifier copy = from->Modifiers()[m];
                AddModifier(copy.KeyView(), copy.Source(), from->AttributeName(), copy.Type(), copy.Value());
            }
        }
    }
    // Removes here, with any sub-key, the key and source of every modifier of `other`.
    void RemoveModifiersFrom(const ModifiableAttributes& other) {
        for (std::size_t a = 0; a < other.attributesDict.size(); ++a) {
            const std::shared_ptr<Item> from = other.attributesDict[a].second;
            for (std::size_t m = 0; m < from->Modifiers().size(); ++m) {
                const Modifier copy = from->Modifiers()[m];
                RemoveModifierFrom(copy.KeyView(), from->AttributeName(), copy.Source());
            }
        }
    }

    // Appends a copy of every matching modifier; here an absent key, source or sub-key matches any.
    void AddModifiersToList(std::vector<Modifier>& toFill, ModifierKey key = std::nullopt,
                            ModifierSource source = nullptr, ModifierKey subKey = std::nullopt) const {
        for (const Entry& e : attributesDict) {
            for (const Modifier& m : e.second->Modifiers()) {
                if (MatchesAny(m, key, source, subKey)) toFill.push_back(m);
            }
        }
    }
    // False at the first matching modifier of the attribute that fails `checker`; true otherwise,
    // also for a missing attribute (after the report). Matching as for AddModifiersToList.
    template <typename Checker>
    bool EveryModifiersOf(AttributeNameEnum name, Checker&& checker, ModifierKey key = std::nullopt,
                          ModifierSource source = nullptr, ModifierKey subKey = std::nullopt) const {
        const Item* item = FindOrReport(name);
        if (!item) return true;
        return EveryOfItem(*item, checker, key, source, subKey);
    }
    template <typename Checker>
    bool EveryModifiers(Checker&& checker, ModifierKey key = std::nullopt, ModifierSource source = nullptr,
                        ModifierKey subKey = std::nullopt) const {
        for (std::size_t i = 0; i < attributesDict.size(); ++i) {
            if (!EveryOfItem(*attributesDict[i].second, checker, key, source, subKey)) return false;
        }
        return true;
    }
    // Calls `cb` on every modifier of every attribute; the walk stops at the first false.
    template <typename Callback>
    void ForEachModifier(Callback&& cb) const {
        for (std::size_t i = 0; i < attributesDict.size(); ++i) {
            const Item& item = *attributesDict[i].second;
            for (std::size_t m = 0; m < item.Modifiers().size(); ++m) {
                if (!cb(item.Modifiers()[m])) return;
            }
        }
    }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    static int KeyOf(AttributeNameEnum name) { return static_cast<int>(name); }

    static bool MatchesAny(const Modifier& m, ModifierKey key, ModifierSource source, ModifierKey subKey) {
        return Detail::KeyMatchesOrAny(m.Key(), key) && (source == nullptr || m.Source() == source) &&
               Detail::KeyMatchesOrAny(m.SubKey(), subKey);
    }

    template <typename Checker>
    static bool EveryOfItem(const Item& item, Checker& checker, ModifierKey key, ModifierSource source,
                            ModifierKey subKey) {
        for (std::size_t m = 0; m < item.Modifiers().size(); ++m) {
            const Modifier& modifier = item.Modifiers()[m];
            if (MatchesAny(modifier, key, source, subKey) && !checker(modifier)) return false;
        }
        return true;
    }

    static void ReportMissing(AttributeNameEnum name) {
        Engine::PlatformLog::Assert("Trying to get a non existent attribute value: " +
                                    Detail::EnumValueName(name));
    }

    std::size_t IndexOf(AttributeNameEnum name) const {
        const int key = KeyOf(name);
        for (std::size_t i = 0; i < attributesDict.size(); ++i) {
            if (attributesDict[i].first == key) return i;
        }
        return npos;
    }
    Item* Find(AttributeNameEnum name) const {
        const std::size_t index = IndexOf(name);
        return index == npos ? nullptr : attributesDict[index].second.get();
    }
    Item* FindOrReport(AttributeNameEnum name) const {
        Item* item = Find(name);
        if (!item) ReportMissing(name);
        return item;
    }

    std::vector<Entry> attributesDict;
    std::vector<std::array<Engine::Subscription, 3>> relays;  // beside each attribute, same order
    std::vector<std::shared_ptr<Item>> retired;
    int stepDepth = 0;
};

}  // namespace Velmora::Tools
