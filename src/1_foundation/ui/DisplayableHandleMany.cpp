/*
 * Derives one state from many handles by listening to each member's OnStateChanged and judging the
 * change against the group's current state. Adding a member runs the same judgement at once, while
 * removal only looks at whether the remaining members agree. Instant calls pass to the base class
 * when the group is empty.
 */
#include "1_foundation/ui/DisplayableHandleMany.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <array>

namespace Velmora::UI {

void DisplayableHandleMany::AddHandle(std::initializer_list<Member> handles) {
    for (const Member& handle : handles) {
        if (handle == nullptr) continue;
        Entry entry;
        entry.handle = handle;
        entry.subscription =
            handle->OnStateChanged.Subscribe([this](AbstractDisplayableHandle& h) { Follow(h); });
        // Stored before Follow, so Consistent counts the newcomer: a first member hands its state
        // straight to the group.
        members.push_back(std::move(entry));
        Follow(*handle);
        OnHandleAdded.Raise(*handle);
    }
}

void DisplayableHandleMany::RemoveHandle(std::initializer_list<Member> handles) {
    for (const Member& handle : handles) {
        auto it =
            std::find_if(members.begin(), members.end(), [&](const Entry& e) { return e.handle == handle; });
        // One entry goes per handle given, so a handle added twice needs removing twice.
        if (it != members.end()) members.erase(it);
    }
    // If the rest disagree, or none are left, the group keeps its state.
    if (!members.empty() && Consistent()) SetState(members.front().handle->State());
}

void DisplayableHandleMany::Clear() {
    while (!members.empty()) RemoveHandle({members.back().handle});
}

bool DisplayableHandleMany::Consistent() const {
    return std::all_of(members.begin(), members.end(),
                       [&](const Entry& e) { return e.handle->State() == members.front().handle->State(); });
}

// With two hidden cells A and B, both start showing and the group is showing; A reaches shown
// while B is still showing, giving unknown; B reaches shown, all agree, and the group is shown.
void DisplayableHandleMany::Follow(const AbstractDisplayableHandle& changed) {
    const DisplayableState m = changed.State();
    const DisplayableState mine = State();
    if ((mine == DisplayableState::hidden && m == DisplayableState::showing) ||
        (mine == DisplayableState::shown && m == DisplayableState::hidding) || Consistent()) {
        SetState(m);
    } else if (mine != m) {
        SetState(DisplayableState::unknown);
    }
}

void DisplayableHandleMany::InstantShow() {
    if (!members.empty()) {
        Engine::PlatformLog::Assert("Cannot call InstantShow on handle many with actual handles");
        return;
    }
    AbstractDisplayableHandle::InstantShow();
}

void DisplayableHandleMany::InstantHide() {
    if (!members.empty()) {
        Engine::PlatformLog::Assert("Cannot call InstantHide on handle many with actual handles");
        return;
    }
    AbstractDisplayableHandle::InstantHide();
}

std::string DisplayableHandleMany::ToString() const {
    // One slot per state, indexed by the enum's values 0 to 4; a new state needs a larger array.
    std::array<int, 5> counts{};
    for (const Entry& e : members) ++counts[static_cast<std::size_t>(e.handle->State())];
    using S = DisplayableState;
    auto n = [&](S s) { return std::to_string(counts[static_cast<std::size_t>(s)]); };
    return AbstractDisplayableHandle::ToString() + " (showing: " + n(S::showing) +
           " - shown: " + n(S::shown) + " - hidding: " + n(S::hidding) + " - hidden " + n(S::hidden) +
           " - unknown: " + n(S::unknown) + " - TOTAL: " + std::to_string(members.size()) + ")";
}

std::string DisplayableHandleMany::ToDetailedString(int depth) const {
    std::string text = AbstractDisplayableHandle::ToDetailedString(depth);
    for (const Entry& e : members) text += "\n" + e.handle->ToDetailedString(depth + 1);
    return text;
}

}  // namespace Velmora::UI
