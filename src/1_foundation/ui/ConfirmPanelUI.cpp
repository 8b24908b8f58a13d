/*
 * Runs one message box through a fixed cycle: Display fills it and starts LayOut, which two frames
 * later calls Show; a button, the back key or Dismiss leads to ButtonCallbackAnswered, which
 * starts the fade-out; OnHiddenCb then delivers the answer. The flag hasBeenShown is true from the
 * end of LayOut until OnHiddenCb, and answers outside that span are ignored. Callbacks collect in
 * answerCallbacks until then, so a replaced question is answered together with its replacement.
 */
#include "1_foundation/ui/ConfirmPanelUI.h"

#include "1_foundation/engine/Canvas.h"

#include "1_foundation/ui/AndroidBackButtonListeners.h"
#include "1_foundation/ui/ConfirmPanel.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/engine/WaitUntil.h"

#include <string>
#include <utility>

namespace Velmora::UI {

namespace {
// Does nothing for a handle that resolves to no object, so optional parts of the panel may be left
// unassigned.
template <typename T>
void SetObjectActive(const Engine::ObjectHandle<T>& handle, bool active) {
    if (T* t = handle.Get()) t->gameObject().SetActive(active);
}
}  // namespace

// Unregisters only itself: if another panel has taken the place since, that one stays registered.
// OnDestroy follows the same rule.
ConfirmPanelUI::~ConfirmPanelUI() {
    if (ConfirmPanel::Get() == this) ConfirmPanel::Set(nullptr);
}

void ConfirmPanelUI::Awake() {
    if (ConfirmPanel::Get() != nullptr && ConfirmPanel::Get() != this) {
        Engine::PlatformLog::Assert("There should be only one ConfirmPanel");
    }
    ConfirmPanel::Set(this);
    InstantHide(false, false);
    // Subscribed after the initial hide, so that hide cannot be taken for the end of a question.
    hiddenSubscription = OnGroupHidden.Subscribe([this](UIGroupManager&) { OnHiddenCb(); });
}

void ConfirmPanelUI::OnDestroy() {
    if (ConfirmPanel::Get() == this) ConfirmPanel::Set(nullptr);
}

// Called on each display. The Active checks keep one subscription per button, as a second would
// answer twice per click, and a button missing earlier gets another chance.
void ConfirmPanelUI::WireButtons() {
    if (!confirmClick.Active()) {
        if (Engine::Button* button = confirmButton.Get())
            confirmClick = button->onClick.Subscribe([this] { ButtonCallbackAnswered(true); });
    }
    if (!dismissClick.Active()) {
        if (Engine::Button* button = dismissButton.Get())
            dismissClick = button->onClick.Subscribe([this] { ButtonCallbackAnswered(false); });
    }
}

void ConfirmPanelUI::Display(std::string_view _title, std::string_view _message,
                             std::string_view _confirmText, std::string_view _dismissText,
                             std::function<void(bool)> _onClosed,
                             std::shared_ptr<const Engine::Sprite> _icon) {
    // Callbacks still held mean that the previous question has not been reported yet.
    if (!answerCallbacks.empty()) {
        Engine::PlatformLog::Write(Engine::LogType::Log, "The confirm panel replaces the question \"" +
                                                             currentMessage + "\" with \"" +
                                                             std::string(_message) + "\"");
    }
    currentMessage = std::string(_message);
    WireButtons();
    // A code dismissal waiting for the previous question does not close this one.
    dismissal.Stop();
    answering = false;
    // An empty callback is pushed too, because Display and Dismiss take a non-empty list to mean
    // that a question is open.
    answerCallbacks.push_back(std::move(_onClosed));
    if (Engine::UIText* title = titleText.Get()) title->SetText(_title);
    if (Engine::UIText* message = panelText.Get()) message->SetText(_message);
    if (Engine::UIImage* icon = confirmImage.Get()) {
        icon->gameObject().SetActive(_icon != nullptr);
        if (_icon != nullptr) icon->SetSprite(std::move(_icon));
    }
    // Only a panel without a confirm button may be closed by code; otherwise the player has to
    // choose.
    canBeDismissed = _confirmText.empty();
    SetObjectActive(confirmButton, !_confirmText.empty());
    if (Engine::UIText* label = confirmButtonText.Get(); label != nullptr && !_confirmText.empty())
        label->SetText(_confirmText);
    const bool hasDismissButton = !_dismissText.empty();
    SetObjectActive(dismissButton, hasDismissButton);
    if (Engine::UIText* label = dismissButtonText.Get(); label != nullptr && hasDismissButton)
        label->SetText(_dismissText);
    // Blocks the other canvases from now on, not just from the fade-in, so no click reaches them
    // during the layout frames.
    SwitchOtherRaycasters(false);
    gameObject().SetActive(true);
    ContentHolder().SetActive(true);
    if (Engine::UIText* message = panelText.Get()) {
        if (auto* parent = message->gameObject().Parent())
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&parent->transform()))
                Engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
    StartRoutine(LayOut(hasDismissButton));
}

// Waits out two frame ends, then forces the layout of the message's parent, so the fade-in starts
// with sizes that fit the new text.
Engine::Routine ConfirmPanelUI::LayOut(bool _hasDismissButton) {
    co_await Engine::WaitForEndOfFrame{};
    co_await Engine::WaitForEndOfFrame{};
    if (Engine::UIText* message = panelText.Get()) {
        if (auto* parent = message->gameObject().Parent())
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&parent->transform()))
                Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    // Set before Show, which raises OnPanelShown: a listener that asks IsActive there already gets
    // true.
    hasBeenShown = true;
    Show(-1.0f);
    // The back key answers false as the dismiss button does, so it is registered only when that
    // button is displayed.
    if (_hasDismissButton) AndroidBackButtonListeners::Register(*this);
}

void ConfirmPanelUI::Show(float _delay, float _duration) {
    displayedAt = Engine::Time::RealtimeSinceStartup();
    UIGroupManager::Show(_delay, _duration);
    ConfirmPanel::OnPanelShown().Raise();
}

// The first answer wins: answering blocks further clicks during the fade-out. The answer is only
// stored here and goes out once the panel is hidden.
void ConfirmPanelUI::ButtonCallbackAnswered(bool _confirmed) {
    if (!hasBeenShown || answering) return;
    answering = true;
    userDidAnswer = _confirmed;
    AndroidBackButtonListeners::Unregister(*this);
    Hide(0.0f);
}

// A panel already up is dismissed at once. One still in its layout frames is dismissed as soon as
// it has been shown, and with no open question the call has no effect.
void ConfirmPanelUI::Dismiss() {
    if (!canBeDismissed) return;
    if (hasBeenShown) {
        RunDismissal();
        return;
    }
    if (!answerCallbacks.empty()) dismissal = StartRoutine(DismissWhenShown());
}

Engine::Routine ConfirmPanelUI::DismissWhenShown() {
    co_await Engine::WaitUntil([this] { return hasBeenShown; });
    RunDismissal();
}

void ConfirmPanelUI::RunDismissal() {
    canBeDismissed = false;  // a second Dismiss is ignored
    const double elapsed = Engine::Time::RealtimeSinceStartup() - displayedAt;
    // With a minimum of 3 seconds and 1.2 elapsed, the answer follows after another 1.8. Clock and
    // wait both use real time, so game speed does not matter.
    if (minimumDurationSeconds > 0.0f && elapsed < minimumDurationSeconds) {
        const float wait = static_cast<float>(minimumDurationSeconds - elapsed);
        // Panel and seconds are parameters because a coroutine copies those into its frame;
        // captures would sit in the temporary lambda, which is gone before the wait ends.
        dismissal = StartRoutine([](ConfirmPanelUI* self, float seconds) -> Engine::Routine {
            co_await Engine::WaitForRealSeconds(seconds);
            self->ButtonCallbackAnswered(true);
        }(this, wait));
        return;
    }
    ButtonCallbackAnswered(true);
}

void ConfirmPanelUI::OnHiddenCb() {
    if (baseBgColor.has_value()) {
        if (Engine::UIImage* bg = confirmPanelBgImage.Get()) bg->color = *baseBgColor;
    }
    // A hide that ends no shown question, such as one before the first display, reports nothing.
    if (!hasBeenShown) return;
    hasBeenShown = false;
    answering = false;
    SwitchOtherRaycasters(true);
    // The list is emptied and the flags and raycasters are restored before any handler runs, so a
    // handler can open a new question whose callback waits for its own answer.
    std::vector<std::function<void(bool)>> callbacks = std::exchange(answerCallbacks, {});
    currentMessage.clear();
    const bool answer = userDidAnswer;
    ConfirmPanel::OnPanelClosed().Raise(answer);
    for (const auto& callback : callbacks) {
        if (callback) callback(answer);
    }
}

void ConfirmPanelUI::SetCurrentPanelBgColor(Engine::Color _color) {
    Engine::UIImage* bg = confirmPanelBgImage.Get();
    if (bg == nullptr) return;
    // Remembers the colour only the first time, so a second tint cannot replace the original that
    // OnHiddenCb restores.
    if (!baseBgColor.has_value()) baseBgColor = bg->color;
    bg->color = _color;
}

// Switching off records each raycaster it disables; switching on enables exactly those that still
// exist and empties the record.
void ConfirmPanelUI::SwitchOtherRaycasters(bool _on) {
    if (_on) {
        for (const auto& handle : raycastersToReactivate) {
            if (Engine::GraphicRaycaster* raycaster = handle.Get()) raycaster->SetEnabled(true);
        }
        raycastersToReactivate.clear();
        return;
    }
    // The panel's own raycaster is its canvas's: one on an object without a canvas casts nothing.
    Engine::GraphicRaycaster* own = nullptr;
    // Climbs from the panel through its parents until a canvas object with a raycaster is found;
    // that one must stay enabled or the buttons would get no clicks.
    for (Engine::GameObject* at = &gameObject(); at != nullptr && own == nullptr; at = at->Parent()) {
        if (at->GetComponent<Engine::Canvas>() != nullptr) own = at->GetComponent<Engine::GraphicRaycaster>();
    }
    std::vector<Engine::GraphicRaycaster*> found;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            scene->GetRoot(i)->GetComponentsInChildren(found, false);
    }
    for (Engine::GraphicRaycaster* raycaster : found) {
        // Skipping disabled raycasters keeps a second Display from recording one twice, and leaves
        // off those that other code had switched off.
        if (raycaster == own || !raycaster->Enabled()) continue;
        if (raycaster->gameObject().Layer() != gameObject().Layer()) continue;
        raycastersToReactivate.emplace_back(raycaster);
        raycaster->SetEnabled(false);
    }
}

}  // namespace Velmora::UI
