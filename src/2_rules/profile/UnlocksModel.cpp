/*
 * Stores unlock items in a vector and maps each key to its position there, so lookups go through
 * the map while iteration and saving follow insertion order. Both Add methods go through one
 * find-or-append step, and the queries share a lookup that never adds. Restoring replays saved
 * records through the same path as a live unlock.
 */
#include "2_rules/profile/UnlocksModel.h"

namespace Velmora::PlayerStatus {

// Returns the key's item, appending a blank one if absent; the caller fills in the key. The
// reference holds only until the next append, which may reallocate the vector.
UnlockItem& UnlocksModel::Take(const std::string& _unlockKey) {
    const auto found = indexByKey.find(_unlockKey);
    if (found != indexByKey.end()) return items[found->second];
    // The size before the append is the new item's position: with two items stored, the third gets
    // 2.
    indexByKey.emplace(_unlockKey, items.size());
    items.push_back(UnlockItem{});
    return items.back();
}

const UnlockItem* UnlocksModel::Find(std::string_view _unlockKey) const {
    const auto found = indexByKey.find(_unlockKey);
    return found == indexByKey.end() ? nullptr : &items[found->second];
}

void UnlocksModel::AddUnlockable(const std::string& _unlockKey) {
    UnlockItem& item = Take(_unlockKey);
    item.isUnlockable = true;
    item.unlockKey = _unlockKey;
}

void UnlocksModel::AddUnlocked(const std::string& _unlockKey, Engine::DateTime _unlockedAt) {
    UnlockItem& item = Take(_unlockKey);
    item.isUnlocked = true;
    item.unlockKey = _unlockKey;
    item.unlockedAt = _unlockedAt;
    const UnlockItem raised = item;  // a handler may add keys, which can move the stored item
    onUnlocked.Raise(raised);
}

bool UnlocksModel::TryGetUnlockAt(std::string_view _unlockKey, Engine::DateTime& _date) const {
    const UnlockItem* item = Find(_unlockKey);
    if (item == nullptr) {
        _date = Engine::DateTime();
        return false;
    }
    // A key that is unlockable but not yet unlocked still hands out its stored date, with false as
    // the answer.
    _date = item->unlockedAt;
    return item->isUnlocked;
}

bool UnlocksModel::IsUnlockable(std::string_view _unlockKey) const {
    const UnlockItem* item = Find(_unlockKey);
    return item != nullptr && item->isUnlockable;
}

bool UnlocksModel::IsUnlocked(std::string_view _unlockKey) const {
    const UnlockItem* item = Find(_unlockKey);
    return item != nullptr && item->isUnlocked;
}

std::vector<SerializableUnlockItemData> UnlocksModel::ToSerialisableData() const {
    std::vector<SerializableUnlockItemData> data;
    for (const UnlockItem& item : items) {
        // Unlockable-only items are skipped, so a restored model does not know them until they are
        // registered again.
        if (!item.isUnlocked) continue;
        data.push_back({item.unlockKey, item.unlockedAt.ToRoundTripString()});
    }
    return data;
}

std::optional<UnlocksModel> UnlocksModel::CreateFromData(const std::vector<SerializableUnlockItemData>* _data,
                                                         std::string* _error) {
    UnlocksModel model;
    if (_data == nullptr) return model;
    for (const SerializableUnlockItemData& record : *_data) {
        const std::optional<Engine::DateTime> date = Engine::DateTime::ParseIso(record.unlockedAt);
        if (!date) {
            if (_error != nullptr) {
                *_error = "Unreadable unlock date \"" + record.unlockedAt + "\" of " + record.unlockKey;
            }
            return std::nullopt;
        }
        // A key saved twice keeps its first position and takes the later record's date. Nothing
        // has subscribed to this local model yet, so the raised event reaches no one.
        model.AddUnlocked(record.unlockKey, *date);
    }
    return model;
}

}  // namespace Velmora::PlayerStatus
