/*
 * Steps a list of shared entries in index order and holds back the additions and removals asked
 * for during a pass. `updatables` and `removables` are parallel: position i in one describes
 * position i in the other, so a change to one has to touch both. Add and RemoveAt read
 * `beingUpdated` to choose between the buffers and the immediate paths, Append and RemoveNow, and
 * Update drains the buffers once the flag is down. SetAt, Insert and EraseDirect bypass this and
 * act at once, even in the middle of a pass.
 */
#include "1_foundation/core/UpdatableList.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Velmora {

namespace {

// A starting size, not a limit: the vectors grow past 16 when needed, and clear() keeps the
// capacity reached for later passes.
constexpr std::size_t kInitialCapacity = 16;

// The cast is done once, when an entry comes in, so a pass reads a stored pointer instead of
// casting every entry each frame. The pointer owns nothing; the shared entry at the same position
// keeps the object alive.
IRemovableUpdatable* AsRemovable(IUpdatable* _updatable) {
    return dynamic_cast<IRemovableUpdatable*>(_updatable);
}

}  // namespace

UpdatableList::UpdatableList() {
    updatables.reserve(kInitialCapacity);
    removables.reserve(kInitialCapacity);
    indicesToBeRemovedBuffer.reserve(kInitialCapacity);
    updatableToAddBuffer.reserve(kInitialCapacity);
}

void UpdatableList::Update(float _time) {
    beingUpdated = true;
    // The size is read again on each turn because a step may shorten or lengthen the list through
    // EraseDirect or Insert.
    for (std::size_t i = 0; i < updatables.size(); ++i) {
        IRemovableUpdatable* removable = removables[i];
        // An entry flagged before its turn is not stepped, but it is still recorded for removal
        // below.
        if (removable == nullptr || !removable->ShouldBeRemoved()) {
            const Entry stepped = updatables[i];  // alive through its own step, whatever it does
            stepped->Update(_time);
        }

        // The entry at i again: its step may have changed the contents through the direct operations.
        if (i < updatables.size()) {
            removable = removables[i];
            const int index = static_cast<int>(i);
            // Tested after the step, so an entry that raises its flag during its own step leaves
            // at the end of this same pass. The search avoids listing a position that RemoveAt has
            // already buffered.
            if (removable != nullptr && removable->ShouldBeRemoved() &&
                std::find(indicesToBeRemovedBuffer.begin(), indicesToBeRemovedBuffer.end(), index) ==
                    indicesToBeRemovedBuffer.end()) {
                indicesToBeRemovedBuffer.push_back(index);
            }
        }

        if (OwnerLost()) {
            // Lowered before Clear, whose RemoveAt calls would otherwise only buffer positions
            // instead of emptying the list.
            beingUpdated = false;
            Clear();
            return;
        }
    }
    beingUpdated = false;
    // An empty list never enters the loop, so the owner has to be checked here as well.
    if (OwnerLost()) {
        Clear();
        return;
    }

    // Additions go to the end, so the buffered positions still name the entries they named.
    for (Entry& added : updatableToAddBuffer) Append(std::move(added));
    updatableToAddBuffer.clear();

    // Ascending order means that the k entries removed before a given one all stood below it,
    // which the adjustment relies on.
    std::sort(indicesToBeRemovedBuffer.begin(), indicesToBeRemovedBuffer.end());
    // A repeated position would hit a neighbour: with 2 listed twice, the second removal would be
    // adjusted to 1.
    const auto last = std::unique(indicesToBeRemovedBuffer.begin(), indicesToBeRemovedBuffer.end());
    indicesToBeRemovedBuffer.erase(last, indicesToBeRemovedBuffer.end());
    for (std::size_t k = 0; k < indicesToBeRemovedBuffer.size(); ++k) {
        const int buffered = indicesToBeRemovedBuffer[k];
        // Each earlier removal moved the later entries down by one. With 2, 5 and 6 buffered, k
        // runs through 0, 1 and 2, and the entries are taken from 2, 4 and 4.
        const int adjusted = buffered - static_cast<int>(k);
        // Direct operations may have shortened the list since the position was buffered; such a
        // position is reported and passed over.
        if (adjusted < 0 || adjusted >= Count()) {
            Engine::PlatformLog::Assert("updatable index to remove out of bounds " +
                                        std::to_string(adjusted) + " = " + std::to_string(buffered) + " - " +
                                        std::to_string(k));
            continue;
        }
        RemoveNow(static_cast<std::size_t>(adjusted));
    }
    indicesToBeRemovedBuffer.clear();
}

void UpdatableList::Add(Entry _updatable) {
    if (beingUpdated) {
        // An entry added during a pass gets its first step no sooner than the next pass.
        updatableToAddBuffer.push_back(std::move(_updatable));
        return;
    }
    Append(std::move(_updatable));
}

void UpdatableList::Add(const std::vector<Entry>& _updatables) {
    for (const Entry& updatable : _updatables) Add(updatable);
}

void UpdatableList::Remove(const IUpdatable* _updatable) {
    const int index = IndexOf(_updatable);
    if (index < 0) {
        Engine::PlatformLog::Assert("Unable to find updatable in list: " +
                                    (_updatable != nullptr ? _updatable->ToString() : std::string("null")));
        return;
    }
    // During a pass it is this position, not the pointer, that is held back until the end.
    RemoveAt(index);
}

void UpdatableList::RemoveAt(int _index) {
    if (_index < 0 || _index >= Count()) {
        Engine::PlatformLog::Assert("Trying to remove an updatable with an incorrect index: " +
                                    std::to_string(_index) + " from " + ToString());
        return;
    }
    if (beingUpdated) {
        // Asking twice for one position in a pass must not take out an unrelated entry later on.
        if (std::find(indicesToBeRemovedBuffer.begin(), indicesToBeRemovedBuffer.end(), _index) ==
            indicesToBeRemovedBuffer.end()) {
            indicesToBeRemovedBuffer.push_back(_index);
        }
        return;
    }
    RemoveNow(static_cast<std::size_t>(_index));
}

void UpdatableList::Clear() {
    // Pending positions name entries that the loop below takes out anyway; kept, they would be
    // applied to whatever a later pass finds there.
    indicesToBeRemovedBuffer.clear();
    // Going down leaves the lower positions where they were. Called during a pass, this buffers
    // every position and the entries leave when the pass ends.
    for (int i = Count() - 1; i >= 0; --i) {
        // CleanUponRemoval or a listener may have shortened the list during the previous removal,
        // so i is checked again.
        if (i < Count()) RemoveAt(i);
    }
}

void UpdatableList::SetNonNullObject(std::weak_ptr<const void> _owner) {
    nonNullObject = std::move(_owner);
    // An expired weak_ptr looks the same whether it was never set or its owner is gone; the flag
    // tells the two apart.
    nonNullObjectSet = true;
}

int UpdatableList::IndexOf(const IUpdatable* _updatable) const {
    for (std::size_t i = 0; i < updatables.size(); ++i) {
        if (updatables[i].get() == _updatable) return static_cast<int>(i);
    }
    return -1;
}

void UpdatableList::SetAt(int _index, Entry _updatable) {
    if (_index < 0 || _index >= Count()) {
        Engine::PlatformLog::Assert("Trying to set an updatable at an incorrect index: " +
                                    std::to_string(_index));
        return;
    }
    // The removable view is taken first, because `_updatable` is empty once it has been moved
    // from.
    removables[static_cast<std::size_t>(_index)] = AsRemovable(_updatable.get());
    updatables[static_cast<std::size_t>(_index)] = std::move(_updatable);
}

void UpdatableList::Insert(int _index, Entry _updatable) {
    // Unlike SetAt, this accepts Count() itself, which inserts at the end.
    if (_index < 0 || _index > Count()) {
        Engine::PlatformLog::Assert("Trying to insert an updatable at an incorrect index: " +
                                    std::to_string(_index));
        return;
    }
    removables.insert(removables.begin() + _index, AsRemovable(_updatable.get()));
    updatables.insert(updatables.begin() + _index, std::move(_updatable));
}

bool UpdatableList::EraseDirect(const IUpdatable* _updatable) {
    const int index = IndexOf(_updatable);
    // An absent entry is answered with false, without the assertion that Remove makes.
    if (index < 0) return false;
    removables.erase(removables.begin() + index);
    updatables.erase(updatables.begin() + index);
    return true;
}

std::string UpdatableList::ToString() const {
    std::string text = "[";
    for (std::size_t i = 0; i < updatables.size(); ++i) {
        if (i > 0) text += ", ";
        text += updatables[i] ? updatables[i]->ToString() : std::string();
    }
    return text + "]";
}

void UpdatableList::Append(Entry _updatable) {
    removables.push_back(AsRemovable(_updatable.get()));
    // Copied rather than moved, since the event below still hands out `_updatable`.
    updatables.push_back(_updatable);
    onUpdatableAdded.Raise(_updatable);
}

void UpdatableList::RemoveNow(std::size_t _index) {
    // Keeps the object alive after both vectors have let go of it: the raw `removable` pointer and
    // the listeners still use it.
    Entry removed = std::move(updatables[_index]);
    IRemovableUpdatable* removable = removables[_index];
    updatables.erase(updatables.begin() + static_cast<std::ptrdiff_t>(_index));
    removables.erase(removables.begin() + static_cast<std::ptrdiff_t>(_index));
    // The entry has already left both vectors, so cleaning code and listeners that look at the
    // list see it one shorter.
    if (removable != nullptr) removable->CleanUponRemoval();
    onUpdatableRemoved.Raise(removed);
}

}  // namespace Velmora
