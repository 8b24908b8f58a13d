/*
 * Keeps a stack of listeners for the Android back button and gives a press to the newest one
 * alone. Registering puts a listener on top, and unregistering only marks its entry. Marked
 * entries and those of destroyed components are pruned when the stack is next registered to,
 * counted or asked for its top.
 */
#include "1_foundation/ui/AndroidBackButtonListeners.h"

#include "1_foundation/ui/ConfinedMode.h"
#include "1_foundation/ui/InputManager.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Velmora::UI {

namespace {

struct Entry {
    IAndroidBackButtonListener* listener = nullptr;
    Engine::ObjectHandle<Engine::Component> component;
    bool isComponent = false;
    std::int64_t leavesAfterFrame = -1;  // the frame its unregistration was asked in

    // An entry unregistered in frame 120 still counts as live during 120 and is dead from 121, so
    // another dispatch in frame 120 cannot fall through to the listener below.
    bool Dead() const {
        // The flag tells a destroyed component from a listener that never was one, as both have a
        // null handle.
        if (isComponent && component.Get() == nullptr) return true;
        return leavesAfterFrame >= 0 && leavesAfterFrame < Engine::Time::FrameCount();
    }
};

std::vector<Entry>& Stack() {
    static std::vector<Entry> stack;
    return stack;
}

void Prune() {
    std::erase_if(Stack(), [](const Entry& e) { return e.Dead(); });
}

}  // namespace

void AndroidBackButtonListeners::Register(IAndroidBackButtonListener& listener) {
    if (!Tools::PlatformOverride::IsAndroid() || ConfinedMode::IsOn()) return;
    Prune();
    // Registering again moves the listener to the top and drops any pending removal.
    std::erase_if(Stack(), [&](const Entry& e) { return e.listener == &listener; });
    Entry entry;
    entry.listener = &listener;
    if (auto* component = dynamic_cast<Engine::Component*>(&listener)) {
        entry.component = component;
        entry.isComponent = true;
    }
    Stack().push_back(std::move(entry));
}

void AndroidBackButtonListeners::Unregister(IAndroidBackButtonListener& listener) {
    for (Entry& e : Stack()) {
        if (e.listener == &listener && e.leavesAfterFrame < 0)
            e.leavesAfterFrame = Engine::Time::FrameCount();
    }
}

IAndroidBackButtonListener* AndroidBackButtonListeners::Top() {
    Prune();
    return Stack().empty() ? nullptr : Stack().back().listener;
}

std::size_t AndroidBackButtonListeners::Count() {
    Prune();
    return Stack().size();
}

bool AndroidBackButtonListeners::Dispatch(bool inGameMenuOpen) {
    return Dispatch(inGameMenuOpen, InputManager::IsAndroidBackButtonDown());
}

bool AndroidBackButtonListeners::Dispatch(bool inGameMenuOpen, bool backPressed) {
    IAndroidBackButtonListener* top = Top();
    if (top == nullptr || !backPressed) return false;
    // A refusing top listener blocks the press; those below are not tried.
    if (inGameMenuOpen && !top->IsOverridingInGameMenu()) return false;
    top->TriggerAndroidBackButtonReaction();
    return true;
}

void AndroidBackButtonListeners::Reset() {
    Stack().clear();
}

}  // namespace Velmora::UI
