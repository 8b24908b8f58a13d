#pragma once

#include "1_foundation/core/IRemovableUpdatable.h"
#include "1_foundation/core/IUpdatable.h"

#include "1_foundation/engine/Event.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Velmora {

// The list through which the game steps its simulated objects once per frame. Its contents never
// change while it steps them: entries added or removed during a pass are held back and applied when
// the pass ends, additions first. An entry that is an IRemovableUpdatable leaves by raising its
// ShouldBeRemoved flag; the list then calls its CleanUponRemoval before raising OnUpdatableRemoved.
//
// The list shares its entries but never destroys or cleans one except through that removal. Once an
// owner has been registered with SetNonNullObject, a pass that finds the owner gone stops and empties
// the list. A pass allocates nothing: the buffers are kept and emptied, not rebuilt.
class UpdatableList {
public:
    using Entry = std::shared_ptr<IUpdatable>;
    using const_iterator = std::vector<Entry>::const_iterator;

    UpdatableList();
    UpdatableList(const UpdatableList&) = delete;
    UpdatableList& operator=(const UpdatableList&) = delete;
    virtual ~UpdatableList() = default;

    // One pass: steps every entry not already flagged for removal, then applies the held-back
    // additions and removals.
    void Update(float _time);

    // Appended at once with OnUpdatableAdded, or at the end of the pass under way.
    void Add(Entry _updatable);
    void Add(const std::vector<Entry>& _updatables);
    // Removes the first occurrence, as RemoveAt does; an absent entry is reported.
    void Remove(const IUpdatable* _updatable);
    void Remove(const Entry& _updatable) { Remove(_updatable.get()); }
    // Removed at once (CleanUponRemoval, then OnUpdatableRemoved), or at the end of the pass under
    // way. A position asked for twice in one pass is removed once.
    void RemoveAt(int _index);
    // Removes every entry, last first.
    void Clear();

    // The owner whose loss empties the list. Setting it, even to nothing, arms the guard.
    void SetNonNullObject(std::weak_ptr<const void> _owner);
    const std::weak_ptr<const void>& NonNullObject() const { return nonNullObject; }
    bool NonNullObjectSet() const { return nonNullObjectSet; }
    bool BeingUpdated() const { return beingUpdated; }

    Engine::Event<const Entry&>& OnUpdatableAdded() { return onUpdatableAdded; }
    Engine::Event<const Entry&>& OnUpdatableRemoved() { return onUpdatableRemoved; }

    int Count() const { return static_cast<int>(updatables.size()); }
    const Entry& GetAt(int _index) const { return updatables[static_cast<std::size_t>(_index)]; }
    const Entry& operator[](int _index) const { return GetAt(_index); }
    int IndexOf(const IUpdatable* _updatable) const;
    bool Contains(const IUpdatable* _updatable) const { return IndexOf(_updatable) >= 0; }
    bool IsReadOnly() const { return false; }
    const_iterator begin() const { return updatables.begin(); }
    const_iterator end() const { return updatables.end(); }

    // Direct changes of the contents: no buffering, no event, no CleanUponRemoval.
    void SetAt(int _index, Entry _updatable);
    void Insert(int _index, Entry _updatable);
    bool EraseDirect(const IUpdatable* _updatable);

    // The contents' text, "[a, b]".
    std::string ToString() const;

private:
    void Append(Entry _updatable);
    // Takes the entry at a valid position out, cleans it, then raises OnUpdatableRemoved.
    void RemoveNow(std::size_t _index);
    bool OwnerLost() const { return nonNullObjectSet && nonNullObject.expired(); }

    bool nonNullObjectSet = false;
    std::weak_ptr<const void> nonNullObject;
    bool beingUpdated = false;
    Engine::Event<const Entry&> onUpdatableAdded;
    Engine::Event<const Entry&> onUpdatableRemoved;
    std::vector<Entry> updatables;
    // The removable view of each entry (null for a plain updatable), kept beside `updatables`.
    std::vector<IRemovableUpdatable*> removables;
    std::vector<int> indicesToBeRemovedBuffer;
    std::vector<Entry> updatableToAddBuffer;
};

}  // namespace Velmora
