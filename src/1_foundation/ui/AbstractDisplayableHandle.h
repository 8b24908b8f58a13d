#pragma once

#include "1_foundation/ui/DisplayableState.h"

#include "1_foundation/engine/Event.h"

#include <string>

namespace Velmora::UI {

// What a view publishes about its showing and hiding: its state, and an event at every change.
// The view's owner drives it (DisplayableHandle); everyone else reads it and listens. `target`
// names the owner in diagnostics only.
class AbstractDisplayableHandle {
public:
    AbstractDisplayableHandle() = default;
    AbstractDisplayableHandle(const AbstractDisplayableHandle&) = delete;
    AbstractDisplayableHandle& operator=(const AbstractDisplayableHandle&) = delete;
    virtual ~AbstractDisplayableHandle() = default;

    Engine::Event<AbstractDisplayableHandle&> OnShowing;
    Engine::Event<AbstractDisplayableHandle&> OnShown;
    Engine::Event<AbstractDisplayableHandle&> OnHidding;
    Engine::Event<AbstractDisplayableHandle&> OnHidden;
    Engine::Event<AbstractDisplayableHandle&> OnStateChanged;

    std::string target;

    DisplayableState State() const { return state; }
    DisplayableState PreviousState() const { return previousState; }
    bool IsShown() const { return state == DisplayableState::shown; }
    bool IsShowing() const { return state == DisplayableState::showing; }
    bool IsShownOrShowing() const { return IsShown() || IsShowing(); }

    // Showing then shown; hidding then hidden. Each change raises its events, even when the
    // handle already stood there.
    virtual void InstantShow();
    virtual void InstantHide();

    virtual std::string ToString() const;
    // `depth` tabs, then the text form.
    virtual std::string ToDetailedString(int depth) const;

protected:
    virtual const char* ClassName() const { return "AbstractDisplayableHandle"; }
    // Changes the state and raises the new state's event, then OnStateChanged; nothing when equal.
    void SetState(DisplayableState newState);
    void StartShowing() { SetState(DisplayableState::showing); }
    void EndShowing() { SetState(DisplayableState::shown); }
    void StartHidding() { SetState(DisplayableState::hidding); }
    void EndHidding() { SetState(DisplayableState::hidden); }

private:
    DisplayableState previousState = DisplayableState::unknown;
    DisplayableState state = DisplayableState::unknown;
};

// A handle its owner drives.
class DisplayableHandle : public AbstractDisplayableHandle {
public:
    using AbstractDisplayableHandle::EndHidding;
    using AbstractDisplayableHandle::EndShowing;
    using AbstractDisplayableHandle::StartHidding;
    using AbstractDisplayableHandle::StartShowing;

protected:
    const char* ClassName() const override { return "DisplayableHandle"; }
};

}  // namespace Velmora::UI
