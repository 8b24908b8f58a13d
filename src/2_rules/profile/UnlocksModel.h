#pragma once

#include "1_foundation/engine/Event.h"
#include "2_rules/profile/UnlockItem.h"
#include "2_rules/save/SerializableUnlockItemData.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::PlayerStatus {

// The profile's unlockable content (battleships, officers, the chapter selection, a skin), each
// named by an unlock key. Keys are kept in the order they were first added and never removed.
// Only unlocked keys are saved; the profile registers the unlockable ones again after a load.
class UnlocksModel {
public:
    using Items = std::vector<UnlockItem>;

    // Marks the key unlockable; its unlocked state and date stay. No event.
    void AddUnlockable(const std::string& _unlockKey);
    // Marks the key unlocked at that moment and raises OnUnlocked, on every call.
    void AddUnlocked(const std::string& _unlockKey, Engine::DateTime _unlockedAt);
    // The key's unlock moment (the zero date for an absent key) and whether it is unlocked.
    bool TryGetUnlockAt(std::string_view _unlockKey, Engine::DateTime& _date) const;
    bool IsUnlockable(std::string_view _unlockKey) const;
    bool IsUnlocked(std::string_view _unlockKey) const;

    Engine::Event<const UnlockItem&>& OnUnlocked() { return onUnlocked; }

    // Every item, in first-added order.
    Items::const_iterator begin() const { return items.begin(); }
    Items::const_iterator end() const { return items.end(); }
    int Count() const { return static_cast<int>(items.size()); }

    // The unlocked items, in first-added order.
    std::vector<SerializableUnlockItemData> ToSerialisableData() const;
    // A model with every saved key unlocked at its moment. A date that cannot be read fails the
    // whole restoration: nothing is returned and `_error` says which key.
    static std::optional<UnlocksModel> CreateFromData(const std::vector<SerializableUnlockItemData>* _data,
                                                      std::string* _error = nullptr);

private:
    UnlockItem& Take(const std::string& _unlockKey);
    const UnlockItem* Find(std::string_view _unlockKey) const;

    Items items;
    std::map<std::string, std::size_t, std::less<>> indexByKey;
    Engine::Event<const UnlockItem&> onUnlocked;
};

}  // namespace Velmora::PlayerStatus
