#pragma once

#include "1_foundation/ui/IAndroidBackButtonListener.h"
#include "1_foundation/ui/IConfirmPanel.h"
#include "1_foundation/ui/UIGroupManager.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::UI {

// The game's one modal message box: a title, a message, an optional icon and up to two buttons.
// It lays out over two frames, fades in, blocks the pointer on every other canvas of its layer
// while it is up, answers the back key as its dismiss button, and reports the answer once when it
// has faded out. It registers itself as the ConfirmPanel's panel while it lives. A display while
// it is up replaces its contents in place (logged); every caller keeps its own answer callback.
class ConfirmPanelUI : public Engine::ComponentOf<ConfirmPanelUI, UIGroupManager>,
                       public IConfirmPanel,
                       public IAndroidBackButtonListener {
public:
    ConfirmPanelUI() = default;
    ConfirmPanelUI(const ConfirmPanelUI& other) : ComponentOf(other) {}
    ~ConfirmPanelUI() override;

    Engine::ObjectHandle<Engine::UIText> titleText;
    Engine::ObjectHandle<Engine::UIText> panelText;
    Engine::ObjectHandle<Engine::UIText> confirmButtonText;
    Engine::ObjectHandle<Engine::UIText> dismissButtonText;
    Engine::ObjectHandle<Engine::Button> confirmButton;
    Engine::ObjectHandle<Engine::Button> dismissButton;
    Engine::ObjectHandle<Engine::UIImage> confirmImage;
    Engine::ObjectHandle<Engine::UIImage> confirmPanelBgImage;

    // --- IConfirmPanel
    void Display(std::string_view _title, std::string_view _message, std::string_view _confirmText,
                 std::string_view _dismissText, std::function<void(bool)> _onClosed,
                 std::shared_ptr<const Engine::Sprite> _icon) override;
    void SetMinimumDuration(float _seconds) override { minimumDurationSeconds = _seconds; }
    void Dismiss() override;
    bool IsActive() const override { return hasBeenShown; }
    void SetCurrentPanelBgColor(Engine::Color _color) override;

    // The buttons' answer (confirm true, dismiss false); also the back key's and code's.
    void ButtonCallbackAnswered(bool _confirmed);
    // Stamps the display time, fades in, then reports the panel shown.
    void Show(float _delay, float _duration) override;
    using UIGroupManager::Show;

    bool IsOverridingInGameMenu() const override { return true; }
    void TriggerAndroidBackButtonReaction() override { ButtonCallbackAnswered(false); }

    // Whether a code dismissal is allowed now (the panel has no confirm button).
    bool CanBeDismissed() const { return canBeDismissed; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine LayOut(bool _hasDismissButton);
    Engine::Routine DismissWhenShown();
    void RunDismissal();
    void OnHiddenCb();
    void SwitchOtherRaycasters(bool _on);
    void WireButtons();

    bool hasBeenShown = false;
    bool userDidAnswer = false;
    bool canBeDismissed = false;
    bool answering = false;
    double displayedAt = 0.0;  // the engine's real-time clock when the panel last started showing
    float minimumDurationSeconds = 0.0f;
    std::optional<Engine::Color> baseBgColor;
    std::vector<Engine::ObjectHandle<Engine::GraphicRaycaster>> raycastersToReactivate;
    std::vector<std::function<void(bool)>> answerCallbacks;
    std::string currentMessage;
    Engine::RoutineHandle dismissal;
    Engine::Subscription hiddenSubscription;
    Engine::Subscription confirmClick;
    Engine::Subscription dismissClick;
};

}  // namespace Velmora::UI
