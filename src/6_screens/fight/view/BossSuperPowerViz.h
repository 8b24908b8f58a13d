#pragma once

#include "5_kit/widgets/CanvasFade.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/GaugeFiller.h"
#include "1_foundation/ui/UIGraphicColorBlink.h"
#include "4_game/fight/flow/IFightAttachedViz.h"

#include <memory>

namespace Velmora::Fight {

class BossSuperPower;
class IBossSuperPower;

// The HUD widget of the enemy boss's super power: its icon and name, a gauge of the charge and a
// countdown (or the share charged, for a power that charges only when pushed), a blinking warning
// with one warning sound in the last seconds, and at each strike a flash of the indicator with a
// large copy of the icon, during which the countdown rests for the power's warning time. Hovering
// it (desktop) or selecting it (touch, pad) sets the power's hovered flag, which the fight set-up
// turns into the information popup. Without a power the content is hidden and it ignores input.
class BossSuperPowerViz : public Engine::ComponentOf<BossSuperPowerViz>,
                          public IFightAttachedViz<IBossSuperPower>,
                          public Engine::IPointerEnterHandler,
                          public Engine::IPointerExitHandler,
                          public Engine::IPointerClickHandler,
                          public Engine::ISelectHandler,
                          public Engine::IDeselectHandler {
public:
    static constexpr float INCOMMING_NOTIFICATION_TIME = 1.0f;
    static constexpr float FADE_DELAY = 2.15f;

    BossSuperPowerViz() = default;
    BossSuperPowerViz(const BossSuperPowerViz& _other);
    ~BossSuperPowerViz() override;

    // Scene values.
    Engine::ObjectHandle<Engine::UIText> bossPowerNameText;
    Engine::ObjectHandle<Engine::UIText> remainingTimeText;
    Engine::ObjectHandle<Engine::UIImage> bossPowerIcon;
    Engine::ObjectHandle<UI::GaugeFiller> timerGauge;
    Engine::ObjectHandle<Engine::GameObject> content;
    Engine::ObjectHandle<UI::UIGraphicColorBlink> incomingIndicator;
    Engine::ObjectHandle<Engine::UIImage> powerActivatedIndicator;
    Engine::ObjectHandle<Engine::GameObject> bigVisualTemplate;
    Engine::ObjectHandle<Engine::CanvasGroup> selectedFeedback;

    // Follows the power (none: hides the content); the previous one is let go first.
    void AttachTo(const std::shared_ptr<BossSuperPower>& _power);
    // The fight set-up's side.
    void AttachTo(IBossSuperPower* _power) override;
    void SetActive(bool _active) override;
    bool ContentActive() const override;

    BossSuperPower* GetBossSuperPower() const { return power.lock().get(); }
    Engine::GameObject* Content() const { return content.Get(); }
    bool PauseVisual() const { return pauseVisual; }
    bool WarnSound() const { return warnSound; }
    bool IsWarningBlinking() const;
    bool IsActivationRunning() const { return activation.running; }
    float GaugeValue() const { return gaugeValue; }
    Engine::CanvasGroup* BigVisualisation() const { return bigVisualisation.Get(); }

    void Select();
    void CloseInfo();
    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;
    void OnSelect(Engine::BaseEventData& _eventData) override;
    void OnDeselect(Engine::BaseEventData& _eventData) override;

    // A widget object under `_parent` (a rectangle of the HUD), laid out at the top of the screen,
    // with its large visual's template.
    static BossSuperPowerViz& Create(Engine::GameObject& _parent);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // The strike's animation: the indicator flashes to the neutral colour and darkens to
    // half-transparent black, and the large visual flashes twice, then grows and fades, on the
    // screen's own time, so a fight stopped mid-strike (a surrender offered) never keeps the
    // flash over the widget; the countdown rests for the warning time on the fight's scaled
    // time, then comes back. Letting the power go clears the indicator.
    struct Activation {
        bool running = false;
        float elapsed = 0.0f;
        float shown = 0.0f;
        float warnDuration = 0.0f;
        float darkening = 0.0f;
        bool countdownBack = false;
        Engine::Color startColor;
    };

    void _Init();
    void _Refresh();
    void _Reset();
    void RefreshCountdown();
    void OnSuperPowerAppliedCb();
    void StepActivation(float _dt, float _unscaledDt);
    void ClearActivationVisuals();
    void StartBlink();
    void StopBlink();
    void SetCountdownText(const std::string& _text);

    std::weak_ptr<BossSuperPower> power;
    bool attached = false;
    Engine::ObjectHandle<Engine::CanvasGroup> bigVisualisation;
    Activation activation;
    bool pauseVisual = true;
    bool warnSound = false;
    float gaugeValue = 0.0f;
    Widgets::CanvasFade selectedFade;
    bool overlayHooked = false;
    Engine::Subscription appliedHook;
    Engine::Subscription overlayHook;
};

}  // namespace Velmora::Fight
