#pragma once

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/ui/ClickMapping.h"
#include "1_foundation/ui/InputReaction.h"

#include <span>
#include <vector>

namespace Velmora::UI {

// What the gamepad and keyboard actions do while a screen, panel or mode has the focus. Active
// contexts sit on one stack ordered by priority (among equals the one pushed last is on top); only
// the topmost active one listens and polls its reactions each frame. It also inherits the
// reactions of the nearest active context below that share one of its inherited channels.
// Enabling the component activates the context (it is pushed at once); listening changes only at
// the stack refresh late in the frame, so the new listener reacts from the next frame on.
// Disabling it stops its listening at once; it leaves the stack at the next refresh.
class InputContext : public Engine::ComponentOf<InputContext>,
                     public Engine::ICancelHandler,
                     public Engine::ISubmitHandler {
public:
    InputContext() = default;
    // A copy takes the settings and own reactions, none of the stack state.
    InputContext(const InputContext& other);
    ~InputContext() override;

    Engine::Event<InputContext&> OnListeningStateChanged;
    bool setFirstSelectableOnListening = true;
    Engine::ObjectHandle<Engine::GameObject> firstSelectable;
    Engine::ObjectHandle<Engine::GameObject> FirstSelectableOverride;
    bool rememberSelection = true;
    bool activateOnEnable = true;
    int priority = 0;
    Engine::ObjectHandle<Engine::Button> cancelButton;
    Engine::ObjectHandle<Engine::Button> validateButton;
    InputChannel inheritedInputChannel = InputChannel::None;
    std::vector<InputReaction> baseInputReactions;

    bool SetFirstSelectableOnListening() const { return setFirstSelectableOnListening; }
    bool RememberSelection() const { return rememberSelection; }
    InputChannel InheritedInputChannel() const { return inheritedInputChannel; }
    std::span<const InputReaction> BaseInputReactions() const { return baseInputReactions; }
    // The reactions actually polled: own, then those of InputReactionComponents, then inherited.
    std::span<const InputReaction> InputReactions() const { return computedInputReactionsToListen_; }
    bool IsContextActive() const { return isContextActive_; }
    bool IsListening() const { return isListening_; }
    bool HasListenedAtLeastOnce() const { return hasListenedAtLeastOnce_; }
    bool IsFirstSelectableOverrided() const { return FirstSelectableOverride.Get() != nullptr; }
    Engine::GameObject* FirstSelectable() const;

    void ActivateInputMode();
    void DeactivateInputMode();
    void RefreshReactionsList();
    void AddInheritedInputReactions(std::vector<InputReaction>& list) const;
    void StartListening();
    void StopListening();
    void CallCancel();
    void CallSubmit();
    void UnassignValidateButton() { validateButton.Reset(); }

    void OnCancel(Engine::BaseEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;
    // The plain settings by name; buttons, selectables and reactions are wired by their screen.
    void Read(Engine::FieldReader& fields) override;

    // --- The stack
    static void PushInputContext(InputContext& context);
    static void TryPopInputContext(InputContext& context);
    static void TryRefreshStack();
    static void RefreshStack();
    static void StartListening(InputContext* context);
    // True when `context` listens, or the listener holds a reaction inherited from it. False when
    // nothing listens.
    static bool ActiveContextHasAtLeastOneReactionFrom(const InputContext* context);
    static bool ActiveContextHasAtLeastOneReactionFrom(std::span<InputContext* const> contexts);
    static InputContext* ListeningInputContext();
    // Raised when the listening context changes or the stack is rebuilt.
    static Engine::Event<>& OnListeningInputContextChanged();
    // The stack, bottom first (tests and tools).
    static std::vector<InputContext*> Stack();
    // Empties the stack and forgets the listener (tests).
    static void ResetStack();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Polls the computed list when listening and inputs are on.
    void Poll();

    std::vector<InputReaction> computedInputReactionsToListen_;
    bool isContextActive_ = false;
    bool isListening_ = false;
    bool hasListenedAtLeastOnce_ = false;
};

}  // namespace Velmora::UI
