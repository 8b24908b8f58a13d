/*
 * Decides which input context reacts to the player's actions and sends those reactions. Enabling a
 * context builds its reaction list and puts it on a shared stack. RefreshStack later drops the
 * inactive entries, rebuilds the lists bottom to top and hands listening to the topmost active
 * context, and Update then polls that context's list. Disabling stops the listening at once but
 * leaves the stack entry for the refresh. The stack, the current listener and the refresh flags
 * are shared by all contexts, so TryRefreshStack has to be called regularly for a change to take
 * effect.
 */
#include "1_foundation/ui/InputContext.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/ui/ButtonFromCode.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputActionNameExtensions.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/InputReactionComponent.h"

#include <algorithm>

namespace Velmora::UI {

namespace {

// Two flags, because a refresh can be wanted without the stack having changed. The first asks for
// a refresh; the second tells it that entries came or went, so the reaction lists must be rebuilt.
struct StackState {
    std::vector<Engine::ObjectHandle<InputContext>> stack;  // bottom first
    Engine::ObjectHandle<InputContext> lastActivated;
    bool needRefreshStack = false;
    bool hasStackChangedSinceLastRefresh = false;
    Engine::Event<> onListeningChanged;
    std::vector<InputReactionComponent*> componentScratch;
};

StackState& S() {
    static StackState state;
    return state;
}

}  // namespace

// FirstSelectableOverride, the computed list and the three state flags keep their defaults, so a
// copy starts inactive and off the stack even when its source is listening.
InputContext::InputContext(const InputContext& other)
    : ComponentOf(other),
      setFirstSelectableOnListening(other.setFirstSelectableOnListening),
      firstSelectable(other.firstSelectable),
      rememberSelection(other.rememberSelection),
      activateOnEnable(other.activateOnEnable),
      priority(other.priority),
      cancelButton(other.cancelButton),
      validateButton(other.validateButton),
      inheritedInputChannel(other.inheritedInputChannel),
      baseInputReactions(other.baseInputReactions) {}

InputContext::~InputContext() {
    StackState& s = S();
    // Only the listener's handle is cleared here. A stack entry is left to RefreshStack, which
    // erases handles that give null.
    if (s.lastActivated.Get() == this) s.lastActivated.Reset();
}

Engine::GameObject* InputContext::FirstSelectable() const {
    if (Engine::GameObject* over = FirstSelectableOverride.Get()) return over;
    return firstSelectable.Get();
}

void InputContext::Read(Engine::FieldReader& fields) {
    fields.Read("setFirstSelectableOnListening", setFirstSelectableOnListening);
    fields.Read("rememberSelection", rememberSelection);
    fields.Read("activateOnEnable", activateOnEnable);
    fields.Read("priority", priority);
    // Read through an int, so the field keeps its current channels when no value is read.
    int channels = 0;
    if (fields.Read("inheritedInputChannel", channels))
        inheritedInputChannel = static_cast<InputChannel>(channels);
}

void InputContext::OnEnable() {
    if (activateOnEnable) ActivateInputMode();
}

void InputContext::OnDisable() {
    DeactivateInputMode();
}

void InputContext::Update() {
    Poll();
}

// A second call while active does nothing, so the context keeps its place among equals. The list
// is built before the push: a context not yet on the stack inherits from the topmost active one,
// and the coming refresh rebuilds the list for its real position.
void InputContext::ActivateInputMode() {
    if (isContextActive_) return;
    RefreshReactionsList();
    PushInputContext(*this);
    isContextActive_ = true;
}

void InputContext::DeactivateInputMode() {
    if (!isContextActive_) return;
    TryPopInputContext(*this);
    // Clearing this flag is what lets the next refresh erase the stack entry. With the other flag
    // cleared too, the next activation follows setFirstSelectableOnListening again instead of
    // rememberSelection.
    isContextActive_ = false;
    hasListenedAtLeastOnce_ = false;
}

void InputContext::RefreshReactionsList() {
    computedInputReactionsToListen_.clear();
    computedInputReactionsToListen_.insert(computedInputReactionsToListen_.end(), baseInputReactions.begin(),
                                           baseInputReactions.end());
    std::vector<InputReactionComponent*>& scratch = S().componentScratch;
    // The scratch buffer is shared, so only the entries from this position on are read, and they
    // are cut off again afterwards. Whatever the buffer held before stays in place.
    const std::size_t first = scratch.size();
    gameObject().GetComponents(scratch);
    for (std::size_t i = first; i < scratch.size(); ++i)
        computedInputReactionsToListen_.push_back(scratch[i]->inputReaction);
    scratch.resize(first);
    AddInheritedInputReactions(computedInputReactionsToListen_);
}

void InputContext::AddInheritedInputReactions(std::vector<InputReaction>& list) const {
    const auto& stack = S().stack;
    // A context that is not on the stack keeps index at the stack size, so the search below starts
    // from the very top.
    std::size_t index = stack.size();
    for (std::size_t i = 0; i < stack.size(); ++i) {
        if (stack[i].Get() == this) {
            index = i;
            break;
        }
    }
    for (std::size_t i = index; i-- > 0;) {
        const InputContext* below = stack[i].Get();
        if (below == nullptr || !below->isContextActive_) continue;
        for (const InputReaction& reaction : below->computedInputReactionsToListen_) {
            if (!SharesChannel(reaction.inputChannel, inheritedInputChannel)) continue;
            InputReaction copy = reaction;
            // A reaction that was itself inherited keeps its first source. If C inherits from B
            // what B got from A, the copy in C still names A, which is what
            // ActiveContextHasAtLeastOneReactionFrom compares.
            if (!copy.IsInherited())
                copy.inheritedFrom = Engine::ObjectHandle<InputContext>(const_cast<InputContext*>(below));
            if (std::find(list.begin(), list.end(), copy) == list.end()) list.push_back(std::move(copy));
        }
        // Only the nearest active context is used. Reactions from deeper down arrive through its
        // computed list, and so only if they passed its channels as well; this is why lists must
        // be rebuilt from the bottom up.
        return;
    }
}

void InputContext::StartListening() {
    // The first time since activation the selection follows setFirstSelectableOnListening; on
    // later returns, for example after a popup above has closed, it follows rememberSelection.
    const bool select = hasListenedAtLeastOnce_ ? rememberSelection : setFirstSelectableOnListening;
    if (select) EventSystemTools::SetCurrentSelectedObject(FirstSelectable());
    isListening_ = true;
    hasListenedAtLeastOnce_ = true;
    OnListeningStateChanged.Raise(*this);
}

void InputContext::StopListening() {
    if (!isListening_) return;
    // The selection is saved before the event is raised and before another context can select its
    // own object. If nothing is selected, the override becomes empty and FirstSelectable falls
    // back to firstSelectable.
    if (rememberSelection) FirstSelectableOverride = EventSystemTools::GetCurrentSelectedObject();
    isListening_ = false;
    OnListeningStateChanged.Raise(*this);
}

void InputContext::CallCancel() {
    if (Engine::Button* button = cancelButton.Get()) ButtonFromCode::ClickOnlyFromCode(*button);
}

void InputContext::CallSubmit() {
    if (Engine::Button* button = validateButton.Get()) ButtonFromCode::ClickOnlyFromCode(*button);
}

void InputContext::OnCancel(Engine::BaseEventData& eventData) {
    (void)eventData;
    CallCancel();
}

void InputContext::OnSubmit(Engine::BaseEventData& eventData) {
    (void)eventData;
    CallSubmit();
}

void InputContext::Poll() {
    if (!isListening_ || !InputManager::InputsAreEnabled()) return;
    // By index: a reaction may enable other contexts, but this list changes only at a refresh.
    for (std::size_t i = 0; i < computedInputReactionsToListen_.size(); ++i) {
        // Taken by value, so the reaction stays whole while it is being sent, even if its handler
        // causes this list to be rebuilt.
        const InputReaction reaction = computedInputReactionsToListen_[i];
        const Engine::InputActionState& action = InputManager::ActionState(reaction.actionName);
        // The three states are tested separately, not as alternatives: a reaction is sent once for
        // each state that is true this frame and that its click mapping accepts.
        if (action.Down() &&
            ClickMappingExtensions::CanReact(reaction.clickMapping, InputButtonState::DownAtThisFrame))
            reaction.SendReaction(InputButtonState::DownAtThisFrame);
        if (action.Up() &&
            ClickMappingExtensions::CanReact(reaction.clickMapping, InputButtonState::UpAtThisFrame))
            reaction.SendReaction(InputButtonState::UpAtThisFrame);
        if (action.Held() && ClickMappingExtensions::CanReact(reaction.clickMapping, InputButtonState::Down))
            reaction.SendReaction(InputButtonState::Down);
    }
}

// --- The stack

void InputContext::PushInputContext(InputContext& context) {
    StackState& s = S();
    auto& stack = s.stack;
    // Removing an older entry first keeps a context on the stack at most once and moves it to the
    // top of its equals.
    std::erase_if(stack, [&](const Engine::ObjectHandle<InputContext>& h) { return h.Get() == &context; });
    std::size_t index = stack.size();
    // Walks down past entries of higher priority and stops at an equal one. With priorities 0, 5,
    // 10 on the stack, pushing another 5 passes the 10 and stops above the old 5, giving 0, 5, 5,
    // 10.
    while (index > 0) {
        const InputContext* under = stack[index - 1].Get();
        if (under == nullptr || context.priority >= under->priority) break;
        --index;
    }
    stack.insert(stack.begin() + static_cast<std::ptrdiff_t>(index),
                 Engine::ObjectHandle<InputContext>(&context));
    s.needRefreshStack = true;
    s.hasStackChangedSinceLastRefresh = true;
}

// Nothing is erased here. The refresh removes the entry only if the context is inactive by then,
// as DeactivateInputMode sees to; a context that is still active stays and may start listening
// again.
void InputContext::TryPopInputContext(InputContext& context) {
    context.StopListening();
    S().needRefreshStack = true;
}

void InputContext::TryRefreshStack() {
    if (S().needRefreshStack) RefreshStack();
}

void InputContext::RefreshStack() {
    StackState& s = S();
    auto& stack = s.stack;
    InputContext* candidate = nullptr;
    // Going from the top down lets entries be erased without shifting those still to be visited,
    // and makes the first one kept the candidate.
    for (std::size_t i = stack.size(); i-- > 0;) {
        InputContext* context = stack[i].Get();
        if (context == nullptr || !context->isContextActive_) {
            stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
            s.hasStackChangedSinceLastRefresh = true;
            continue;
        }
        if (candidate == nullptr) candidate = context;
    }
    // Kept in a local because the flag is cleared before it is used.
    const bool changed = s.hasStackChangedSinceLastRefresh;
    // Cleared first: listeners raised below may push again, which asks for the next refresh.
    s.needRefreshStack = false;
    s.hasStackChangedSinceLastRefresh = false;
    if (changed && candidate == nullptr) {
        StartListening(nullptr);
        return;
    }
    // A candidate that already listens is not restarted, which would raise its events and set the
    // selection again. If the stack changed, the shared event is still raised, since its inherited
    // reactions may differ.
    const bool start = candidate != nullptr && !candidate->isListening_;
    if (changed) {
        // Bottom to top, so each list inherits from the freshly rebuilt one below. The stack is
        // walked by handle copies: rebuilding raises nothing, but keep it safe all the same.
        const std::vector<Engine::ObjectHandle<InputContext>> order = stack;
        for (const auto& handle : order) {
            if (InputContext* context = handle.Get()) context->RefreshReactionsList();
        }
        if (start) {
            StartListening(candidate);
        } else {
            s.onListeningChanged.Raise();
        }
    } else if (start) {
        // Reached when the stack is unchanged but its top was stopped, for example by
        // TryPopInputContext on a context that stayed active.
        StartListening(candidate);
    }
}

void InputContext::StartListening(InputContext* context) {
    StackState& s = S();
    if (InputContext* listening = s.lastActivated.Get()) {
        // The old listener stops first, so that it remembers its own selection and not the one the
        // new context is about to make.
        listening->StopListening();
        s.lastActivated.Reset();
    }
    if (context != nullptr) {
        // Set before the context starts, so handlers of its OnListeningStateChanged already find
        // it through ListeningInputContext. The shared event comes last, when both sides have
        // settled.
        s.lastActivated = Engine::ObjectHandle<InputContext>(context);
        context->StartListening();
    } else {
        EventSystemTools::SetCurrentSelectedObject(nullptr);
    }
    s.onListeningChanged.Raise();
}

bool InputContext::ActiveContextHasAtLeastOneReactionFrom(const InputContext* context) {
    const InputContext* listening = S().lastActivated.Get();
    if (listening == nullptr || context == nullptr) return false;
    if (listening == context) return true;
    for (const InputReaction& reaction : listening->computedInputReactionsToListen_) {
        // Inherited copies carry their source, so a context below the listener counts as soon as
        // one of its reactions got through the channels and the duplicate check.
        if (reaction.inheritedFrom.Get() == context) return true;
    }
    return false;
}

bool InputContext::ActiveContextHasAtLeastOneReactionFrom(std::span<InputContext* const> contexts) {
    // An empty span gives false.
    return std::any_of(contexts.begin(), contexts.end(),
                       [](const InputContext* c) { return ActiveContextHasAtLeastOneReactionFrom(c); });
}

InputContext* InputContext::ListeningInputContext() {
    return S().lastActivated.Get();
}

Engine::Event<>& InputContext::OnListeningInputContextChanged() {
    return S().onListeningChanged;
}

std::vector<InputContext*> InputContext::Stack() {
    std::vector<InputContext*> out;
    // An entry can be null here if its context is gone and no refresh has run since.
    for (const auto& handle : S().stack) out.push_back(handle.Get());
    return out;
}

// Subscribers of the shared event are dropped too. The contexts' own flags are untouched: one that
// is still active must be deactivated before ActivateInputMode will push it again.
void InputContext::ResetStack() {
    StackState& s = S();
    s.stack.clear();
    s.lastActivated.Reset();
    s.needRefreshStack = false;
    s.hasStackChangedSinceLastRefresh = false;
    s.onListeningChanged.Clear();
}

}  // namespace Velmora::UI
