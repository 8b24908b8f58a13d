/*
 * Drives a view's handle through its states: every change goes through SetState, which stores it
 * and then notifies listeners, while the text functions only read.
 */
#include "1_foundation/ui/AbstractDisplayableHandle.h"

namespace Velmora::UI {

const char* DisplayableStateName(DisplayableState state) {
    switch (state) {
        case DisplayableState::unknown:
            return "unknown";
        case DisplayableState::hidden:
            return "hidden";
        case DisplayableState::hidding:
            return "hidding";
        case DisplayableState::shown:
            return "shown";
        case DisplayableState::showing:
            return "showing";
    }
    return "unknown";
}

void AbstractDisplayableHandle::SetState(DisplayableState newState) {
    if (newState == state) return;
    // Both fields are set before any event goes out, because listeners receive the handle itself
    // and read the states from it.
    previousState = state;
    state = newState;
    switch (newState) {
        case DisplayableState::hidden:
            OnHidden.Raise(*this);
            break;
        case DisplayableState::hidding:
            OnHidding.Raise(*this);
            break;
        case DisplayableState::shown:
            OnShown.Raise(*this);
            break;
        case DisplayableState::showing:
            OnShowing.Raise(*this);
            break;
        case DisplayableState::unknown:
            break;
    }
    OnStateChanged.Raise(*this);
}

void AbstractDisplayableHandle::InstantShow() {
    // From showing, this step is equal and raises nothing; from shown, it makes the next step a
    // real change.
    SetState(DisplayableState::showing);
    SetState(DisplayableState::shown);
}

void AbstractDisplayableHandle::InstantHide() {
    SetState(DisplayableState::hidding);
    SetState(DisplayableState::hidden);
}

std::string AbstractDisplayableHandle::ToString() const {
    // ClassName() is virtual, so a derived handle prints its own name here.
    return std::string(ClassName()) + " State=" + DisplayableStateName(state) + " target=" + target + " ";
}

std::string AbstractDisplayableHandle::ToDetailedString(int depth) const {
    // A negative depth counts as 0; cast directly to size_t, it would become a huge tab count.
    return std::string(static_cast<std::size_t>(depth > 0 ? depth : 0), '\t') + ToString();
}

}  // namespace Velmora::UI
