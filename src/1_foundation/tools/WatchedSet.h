#pragma once

#include "1_foundation/tools/IWatchedSetItem.h"

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Subscription.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Velmora::Tools {

// A collection of distinct items, in order of addition, that reports every change to its owner:
// an item added or removed, the set cleared, and any contained item reporting an update. Items are
// compared with the item type's own equality (identity when it has none). The translation pack keeps
// its lookup map in step with its translations through these events.
template <typename T>
requires std::derived_from<T, IWatchedSetItem<T>>
class WatchedSet {
public:
    using ItemPtr = std::shared_ptr<T>;
    using const_iterator = typename std::vector<ItemPtr>::const_iterator;

    Engine::Event<const ItemPtr&> OnItemAdded;
    Engine::Event<const ItemPtr&> OnItemRemoved;
    Engine::Event<const ItemPtr&> OnItemUpdated;
    Engine::Event<> OnCleared;

    WatchedSet() = default;
    explicit WatchedSet(std::size_t capacity) {
        container.reserve(capacity);
        watches.reserve(capacity);
    }
    // Takes the items as they come, duplicates and nulls included, watching every non-null one;
    // raises nothing.
    explicit WatchedSet(std::span<const ItemPtr> collection) {
        container.reserve(collection.size());
        watches.reserve(collection.size());
        for (const ItemPtr& item : collection) {
            container.push_back(item);
            watches.push_back(Watch(item));
        }
    }
    WatchedSet(const WatchedSet&) = delete;
    WatchedSet& operator=(const WatchedSet&) = delete;

    std::size_t Count() const { return container.size(); }
    bool IsReadOnly() const { return false; }

    // Nothing for a null item or one already contained.
    void Add(const ItemPtr& item) {
        if (!item || Contains(item)) return;
        container.push_back(item);
        watches.push_back(Watch(item));
        OnItemAdded.Raise(item);
    }

    // Removes the first item equal to `item` and stops watching that entry.
    bool Remove(const ItemPtr& item) {
        if (!item) return false;
        for (std::size_t i = 0; i < container.size(); ++i) {
            if (!Equal(container[i], item)) continue;
            watches.erase(watches.begin() + static_cast<std::ptrdiff_t>(i));
            container.erase(container.begin() + static_cast<std::ptrdiff_t>(i));
            OnItemRemoved.Raise(item);
            return true;
        }
        return false;
    }

    void Clear() {
        watches.clear();
        container.clear();
        OnCleared.Raise();
    }

    bool Contains(const ItemPtr& item) const {
        for (const ItemPtr& contained : container) {
            if (Equal(contained, item)) return true;
        }
        return false;
    }

    // Copies the items in order into `array` from `arrayIndex` on; reports and copies nothing when
    // they do not fit.
    void CopyTo(std::span<ItemPtr> array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < container.size()) {
            Engine::PlatformLog::Assert("WatchedSet.CopyTo: the destination is too small");
            return;
        }
        for (std::size_t i = 0; i < container.size(); ++i) array[arrayIndex + i] = container[i];
    }

    const_iterator begin() const { return container.begin(); }
    const_iterator end() const { return container.end(); }

private:
    static bool Equal(const ItemPtr& a, const ItemPtr& b) {
        if (a == b) return true;
        if (!a || !b) return false;
        if constexpr (std::equality_comparable<T>) {
            return *a == *b;
        } else {
            return false;
        }
    }

    Engine::Subscription Watch(const ItemPtr& item) {
        if (!item) return {};
        // A weak handle: the item's own event must not keep the item alive.
        return item->OnUpdated().Subscribe([this, weak = std::weak_ptr<T>(item)](T&) {
            if (ItemPtr updated = weak.lock()) OnItemUpdated.Raise(updated);
        });
    }

    std::vector<ItemPtr> container;
    std::vector<Engine::Subscription> watches;  // beside each entry, same order
};

}  // namespace Velmora::Tools
