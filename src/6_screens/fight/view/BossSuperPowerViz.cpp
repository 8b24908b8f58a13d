/*
 * Builds and drives the HUD widget of a boss's power: charge gauge, countdown, warning, strike
 * animation and information state. AttachTo lets the previous power go in _Reset, hooks the new
 * one in _Init and draws it in _Refresh, in that order. From then on Update steps the strike
 * animation, then the selection fade, then the countdown unless pauseVisual is set. A strike
 * arrives through OnSuperPowerApplied, which sets pauseVisual and leaves the display to
 * StepActivation until the warning time has passed. The power is held weakly and locked at each
 * use, so the widget does not keep it alive.
 */
#include "6_screens/fight/view/BossSuperPowerViz.h"

#include "6_screens/fight/view/IconBadges.h"

#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/Timer.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/ClickThroughOverlay.h"
#include "1_foundation/ui/GaugeFiller.h"
#include "1_foundation/ui/UIGraphicColorBlink.h"
#include "2_rules/playerstatus/NotificationType.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BossSuperPower.h"
#include "5_kit/widgets/WidgetKit.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

using Widgets::WidgetKit;

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

namespace {

constexpr Engine::Color PANEL_COLOR{0.06f, 0.08f, 0.14f, 0.88f};
constexpr Engine::Color ENEMY_COLOR{0.9f, 0.3f, 0.28f, 1.0f};
constexpr Engine::Color TEXT_COLOR{0.92f, 0.94f, 0.98f, 1.0f};
constexpr Engine::Color HALF_BLACK{0.0f, 0.0f, 0.0f, 0.5f};
constexpr Engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
// The flash to the neutral colour and the large visual's whole play, in seconds.
constexpr float FLASH_DURATION = 0.15f;
// Must match the end of the last step in StepActivation, which starts at 0.6 and lasts 0.25: 0.6 +
// 0.25 = 0.85. A smaller value could stop the animation before the large visual has faded out.
constexpr float BIG_VISUAL_DURATION = 0.85f;

bool TouchOrPad() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}

Engine::Color NeutralColor() {
    // Without a configuration the flash goes to opaque white.
    if (const Velmora::Configuration* configuration = GameConfig::Configuration())
        return configuration->ColorsConfiguration().DefaultNeutral();
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

Engine::Color Lerp(Engine::Color _a, Engine::Color _b, float _t) {
    _t = std::clamp(_t, 0.0f, 1.0f);
    return {_a.r + (_b.r - _a.r) * _t, _a.g + (_b.g - _a.g) * _t, _a.b + (_b.b - _a.b) * _t,
            _a.a + (_b.a - _a.a) * _t};
}

// The share of a 0..1 step played at `_elapsed` for a step starting at `_at` and lasting `_duration`.
float Phase(float _elapsed, float _at, float _duration) {
    if (_elapsed < _at) return 0.0f;
    // A step without length counts as finished once its start is reached, which also avoids a
    // division by zero. A step at 0.6 lasting 0.25 gives (0.725 - 0.6) / 0.25 = 0.5 at 0.725.
    return _duration > 0.0f ? std::min((_elapsed - _at) / _duration, 1.0f) : 1.0f;
}

}  // namespace

// Copies the base only. The power, the handles and the running animation start at their defaults,
// because the subscriptions of the original call back into the original.
BossSuperPowerViz::BossSuperPowerViz(const BossSuperPowerViz& _other)
    : Engine::ComponentOf<BossSuperPowerViz>(_other) {}

BossSuperPowerViz::~BossSuperPowerViz() = default;

BossSuperPowerViz& BossSuperPowerViz::Create(Engine::GameObject& _parent) {
    Engine::GameObject& root = WidgetKit::Rect(_parent, "BossSuperPower", {0.5f, 1.0f}, {0.5f, 1.0f},
                                               {300, 66}, {0, -14}, {0.5f, 1.0f});
    // Under the widget: a frame that blinks during the warning.
    Engine::GameObject& frame = WidgetKit::Fill(root, "IncomingIndicator", -3.0f);
    WidgetKit::Image(frame, {ENEMY_COLOR.r, ENEMY_COLOR.g, ENEMY_COLOR.b, 0.0f});
    auto& blink = frame.AddComponent<UI::UIGraphicColorBlink>();
    // StartBlink decides when the frame blinks. Its two colours differ only in alpha, 0 and 0.95,
    // so at rest the frame is invisible.
    blink.blinkOnAwake = false;
    blink.startColor = {ENEMY_COLOR.r, ENEMY_COLOR.g, ENEMY_COLOR.b, 0.0f};
    blink.endColor = {ENEMY_COLOR.r, ENEMY_COLOR.g, ENEMY_COLOR.b, 0.95f};
    blink.blinkFrequency = 0.5f;
    // A slowed or stopped fight must not freeze the warning halfway through a blink.
    blink.useUnscaledTime = true;
    // The panel belongs to the content: without a super power the widget draws nothing.
    Engine::GameObject& content = WidgetKit::Fill(root, "Content");
    Engine::UIImage& panel = WidgetKit::Image(WidgetKit::Fill(content, "Panel"), PANEL_COLOR);
    // The panel takes the pointer for the widget. As it sits in the content, it goes away with it
    // when no power is attached.
    panel.raycastTarget = true;
    Engine::GameObject& iconBox =
        WidgetKit::Rect(content, "Icon", {0, 0.5f}, {0, 0.5f}, {46, 46}, {10, 0}, {0, 0.5f});
    Engine::UIImage& icon = WidgetKit::Image(iconBox, ENEMY_COLOR);
    Engine::GameObject& nameBox =
        WidgetKit::Rect(content, "Name", {0, 1}, {1, 1}, {-140, 26}, {-6, -8}, {0.5f, 1.0f});
    Engine::UIText& name = WidgetKit::Text(nameBox, "", 17, TEXT_COLOR, Engine::TextAlignment::Left);
    Engine::GameObject& timeBox =
        WidgetKit::Rect(content, "RemainingTime", {1, 1}, {1, 1}, {70, 26}, {-10, -8}, {1, 1});
    Engine::UIText& time = WidgetKit::Text(timeBox, "", 19, ENEMY_COLOR, Engine::TextAlignment::Right);
    Engine::GameObject& gaugeBack =
        WidgetKit::Rect(content, "Gauge", {0, 0}, {1, 0}, {-76, 8}, {29, 14}, {0.5f, 0.0f});
    WidgetKit::Image(gaugeBack, {1.0f, 1.0f, 1.0f, 0.12f});
    Engine::GameObject& gaugeFill = WidgetKit::Fill(gaugeBack, "Fill");
    Engine::UIImage& fill = WidgetKit::Image(gaugeFill, ENEMY_COLOR);
    auto& gauge = gaugeBack.AddComponent<UI::GaugeFiller>();
    gauge.gaugeImage = &fill;
    gauge.percentEnd = 1.0f;

    Engine::GameObject& flash = WidgetKit::Fill(root, "PowerActivated");
    Engine::UIImage& activated = WidgetKit::Image(flash, {1.0f, 1.0f, 1.0f, 0.0f});

    // The large visual, copied out of the widget at each attachment.
    Engine::GameObject& big =
        WidgetKit::Rect(root, "BigVisualisation", {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96}, {0, -160});
    // One alpha fades the icon and its name together. The group is also the handle by which _Reset
    // finds the copy to destroy, so the template has to carry it.
    big.AddComponent<Engine::CanvasGroup>();
    WidgetKit::Image(big, ENEMY_COLOR);
    Engine::GameObject& bigName =
        WidgetKit::Rect(big, "Name", {0.5f, 0.0f}, {0.5f, 0.0f}, {260, 26}, {0, -18});
    WidgetKit::Text(bigName, "", 18, TEXT_COLOR);
    // The template itself stays hidden; _Init activates its copy.
    big.SetActive(false);

    Engine::CanvasGroup& selectedGroup = WidgetKit::SelectedFeedback(root);

    auto& viz = root.AddComponent<BossSuperPowerViz>();
    viz.bossPowerNameText = &name;
    viz.remainingTimeText = &time;
    viz.bossPowerIcon = &icon;
    viz.timerGauge = &gauge;
    viz.content = &content;
    viz.incomingIndicator = &blink;
    viz.powerActivatedIndicator = &activated;
    viz.bigVisualTemplate = &big;
    viz.selectedFeedback = &selectedGroup;
    content.SetActive(false);
    return viz;
}

void BossSuperPowerViz::AttachTo(IBossSuperPower* _power) {
    auto* concrete = dynamic_cast<BossSuperPower*>(_power);
    // weak_from_this yields an empty pointer for an object no shared_ptr owns, where
    // shared_from_this would throw. Such an object, a null pointer and another implementation of
    // the interface all end up as no power.
    AttachTo(concrete != nullptr ? concrete->weak_from_this().lock() : std::shared_ptr<BossSuperPower>());
}

void BossSuperPowerViz::AttachTo(const std::shared_ptr<BossSuperPower>& _power) {
    // The old hook and large visual must go before _Init makes new ones. _Init also clears
    // warnSound, so it has to run before _Refresh, whose first countdown may already raise the
    // warning.
    _Reset();
    power = _power;
    attached = _power != nullptr;
    if (attached) _Init();
    _Refresh();
}

void BossSuperPowerViz::SetActive(bool _active) {
    gameObject().SetActive(_active);
}

bool BossSuperPowerViz::ContentActive() const {
    const Engine::GameObject* shown = content.Get();
    // Asks for the hierarchy, so content that is switched on inside a hidden widget still counts
    // as not active.
    return shown != nullptr && shown->ActiveInHierarchy();
}

bool BossSuperPowerViz::IsWarningBlinking() const {
    const UI::UIGraphicColorBlink* blink = incomingIndicator.Get();
    return blink != nullptr && blink->IsBlinking();
}

void BossSuperPowerViz::_Init() {
    const std::shared_ptr<BossSuperPower> followed = power.lock();
    if (followed == nullptr) return;
    const BossSuperPowerDefinition& definition = followed->Definition();
    if (Engine::UIImage* icon = bossPowerIcon.Get(); icon != nullptr && !definition.Icon().empty())
        icon->SetSprite(IconBadges::Get(definition.Icon()));
    // The large visual is laid out outside the widget, under its parent's parent.
    if (const Engine::GameObject* templ = bigVisualTemplate.Get()) {
        Engine::GameObject* parent = gameObject().Parent();
        // A widget without a grandparent falls back to its parent.
        Engine::GameObject* holder =
            parent != nullptr && parent->Parent() != nullptr ? parent->Parent() : parent;
        Engine::GameObject& copy = Instantiate(*templ, holder);
        auto* group = copy.GetComponent<Engine::CanvasGroup>();
        // The copy is switched on below but stays invisible through its alpha until a strike
        // raises it.
        if (group != nullptr) group->alpha = 0.0f;
        copy.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        copy.SetActive(true);
        if (auto* image = copy.GetComponent<Engine::UIImage>();
            image != nullptr && !definition.Icon().empty()) {
            image->SetSprite(IconBadges::Get(definition.Icon()));
        }
        if (auto* text = copy.GetComponentInChildren<Engine::UIText>(true))
            text->SetText(definition.I18nName());
        bigVisualisation = group;
    }
    // The callback captures this widget, so _Reset drops the hook before the power is let go or
    // replaced.
    appliedHook = followed->OnSuperPowerApplied.Subscribe([this] { OnSuperPowerAppliedCb(); });
    warnSound = false;
    if (Engine::CanvasGroup* feedback = selectedFeedback.Get()) feedback->alpha = 0.0f;
}

void BossSuperPowerViz::_Refresh() {
    const std::shared_ptr<BossSuperPower> followed = power.lock();
    Engine::GameObject* shown = content.Get();
    if (followed == nullptr) {
        // Keeps Update from refreshing a countdown that has no power behind it.
        pauseVisual = true;
        if (shown != nullptr) shown->SetActive(false);
        return;
    }
    pauseVisual = false;
    if (shown != nullptr) shown->SetActive(true);
    // On console SetCountdownText writes into this same line, so the name would only be
    // overwritten.
    if (!Tools::PlatformOverride::IsConsole()) {
        if (Engine::UIText* name = bossPowerNameText.Get()) name->SetText(followed->Definition().I18nName());
    }
    // Draws the new power's values at once instead of leaving the previous ones up until the next
    // Update.
    RefreshCountdown();
}

void BossSuperPowerViz::_Reset() {
    // Also works with nothing attached: the handles are checked and the other members go back to
    // empty. The overlay hook is left alone here and dropped in CloseInfo or OnDestroy.
    activation = Activation();
    appliedHook.Reset();
    if (Engine::CanvasGroup* big = bigVisualisation.Get()) Destroy(big->gameObject());
    bigVisualisation.Reset();
    StopBlink();
    power.reset();
    attached = false;
    ClearActivationVisuals();
}

void BossSuperPowerViz::ClearActivationVisuals() {
    // With the activation reset nothing steps this colour any more, so a strike cut short would
    // leave its tint over the widget.
    if (Engine::UIImage* flash = powerActivatedIndicator.Get()) flash->color = CLEAR;
}

void BossSuperPowerViz::SetCountdownText(const std::string& _text) {
    // On console the name line carries the countdown; the name is not shown there.
    if (Tools::PlatformOverride::IsConsole()) {
        if (Engine::UIText* name = bossPowerNameText.Get()) name->SetText(_text);
    }
    if (Engine::UIText* time = remainingTimeText.Get()) {
        // On console a power that charges by pushes shows its share in the name line only, and the
        // time line is left untouched. Elsewhere both kinds of power write to the time line.
        if (!Tools::PlatformOverride::IsConsole() || power.lock() == nullptr ||
            power.lock()->Definition().TimerUpdating()) {
            time->SetText(_text);
        }
    }
}

void BossSuperPowerViz::RefreshCountdown() {
    const std::shared_ptr<BossSuperPower> followed = power.lock();
    if (followed == nullptr) return;
    const Tools::Timer timer = followed->Timer();
    const BossSuperPowerDefinition& definition = followed->Definition();
    // A timer without a duration counts as run out, so the gauge stands full.
    const float fractionLeft = timer.Duration() > 0.0f ? timer.PercentLeft() : 0.0f;
    gaugeValue = 1.0f - fractionLeft;
    if (UI::GaugeFiller* gauge = timerGauge.Get()) gauge->SetPercent(gaugeValue);
    if (definition.TimerUpdating()) {
        SetCountdownText(Tools::Timer::toFormatedStringMinutes(timer.TimeLeft()));
    } else {
        // Halves go to the even neighbour.
        const int charged = 100 - static_cast<int>(std::nearbyint(100.0f * fractionLeft));
        // With 0.625 of the timer left, 62.5 rounds to 62 and the widget shows 38%.
        SetCountdownText(std::to_string(charged) + "%");
    }
    // Asked for again on each refresh while the last second runs, not just once.
    if (timer.TimeLeft() <= INCOMMING_NOTIFICATION_TIME) {
        if (Battlefield* battlefield = Battlefield::Instance())
            battlefield->RequireNotification(NotificationType::BossSuperPower);
    }
    if (timer.TimeLeft() < definition.WarnDuration()) {
        // The flag lets the sound and the start of the blinking happen once per charge. _Init and
        // the end of a strike's rest clear it for the next one.
        if (!warnSound) {
            WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Fight_Boss_Super_Weapon_Timeout);
            warnSound = true;
            StartBlink();
        }
    } else {
        StopBlink();
    }
}

void BossSuperPowerViz::StartBlink() {
    if (UI::UIGraphicColorBlink* blink = incomingIndicator.Get()) blink->StartBlinking();
}

void BossSuperPowerViz::StopBlink() {
    if (UI::UIGraphicColorBlink* blink = incomingIndicator.Get()) blink->StopBlinking();
}

void BossSuperPowerViz::OnSuperPowerAppliedCb() {
    const std::shared_ptr<BossSuperPower> followed = power.lock();
    if (followed == nullptr) return;
    const float warn = followed->Definition().WarnDuration();
    // A strike during a running animation starts it over from zero rather than adding to it.
    activation = Activation();
    activation.running = true;
    activation.warnDuration = warn;
    // The flash takes the first 0.15 seconds, so the darkening gets the rest of half the warning
    // time, capped by FADE_DELAY. A warning of 3 gives 1.5 - 0.15 = 1.35, one of 10 gives 2.15 -
    // 0.15 = 2, and one of 0.2 gives 0, where the darkening is immediate.
    activation.darkening = std::max(0.0f, std::min(FADE_DELAY, warn * 0.5f) - 0.15f);
    const Engine::UIImage* flash = powerActivatedIndicator.Get();
    // A later strike begins from whatever tint the indicator still holds, so the colour does not
    // jump.
    activation.startColor = flash != nullptr ? flash->color : Engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    // Must be set, or the next Update would overwrite the zeroed gauge and text with the timer's
    // values.
    pauseVisual = true;
    gaugeValue = 0.0f;
    if (UI::GaugeFiller* gauge = timerGauge.Get()) gauge->SetPercent(0.0f);
    SetCountdownText(Tools::Timer::toFormatedStringMinutes(0.0f));
    StopBlink();
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Fight_Boss_Super_Weapon_Activation);
    if (Engine::CanvasGroup* big = bigVisualisation.Get()) {
        big->alpha = 0.0f;
        big->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        big->gameObject().SetActive(true);
    }
    // Puts up the first picture of the animation now; with zero steps no time passes.
    StepActivation(0.0f, 0.0f);
}

void BossSuperPowerViz::StepActivation(float _dt, float _unscaledDt) {
    if (!activation.running) return;
    Activation& a = activation;
    // Two clocks run side by side: elapsed follows the fight's scaled time and decides when the
    // countdown returns, while shown follows real time and drives the colours and the large
    // visual.
    a.elapsed += _dt;
    a.shown += _unscaledDt;
    const float e = a.elapsed;
    const float shown = a.shown;
    // With a warning of 3 seconds the countdown returns at 0.15 + 3 = 3.15 of scaled time.
    const float back = FLASH_DURATION + a.warnDuration;
    if (!a.countdownBack && e >= back) {
        a.countdownBack = true;
        pauseVisual = false;
        warnSound = false;
    }
    if (Engine::UIImage* flash = powerActivatedIndicator.Get()) {
        const Engine::Color neutral = NeutralColor();
        // Both branches meet at the neutral colour at 0.15, so the switch from flash to darkening
        // shows no jump. Past its end Phase stays at 1 and the colour holds at half black.
        flash->color = shown < FLASH_DURATION
                           ? Lerp(a.startColor, neutral, Phase(shown, 0.0f, FLASH_DURATION))
                           : Lerp(neutral, HALF_BLACK, Phase(shown, FLASH_DURATION, a.darkening));
    }
    if (Engine::CanvasGroup* big = bigVisualisation.Get()) {
        // Two flashes from nothing, then it grows to three times its size as it fades.
        if (shown < 0.15f) {
            big->alpha = Phase(shown, 0.0f, 0.15f);
        } else if (shown < 0.3f) {
            // The alpha drops back to 0 at 0.15 and climbs again, which makes the second flash.
            big->alpha = Phase(shown, 0.15f, 0.15f);
        } else if (shown < 0.6f) {
            big->alpha = 1.0f;
        } else {
            // At 0.725 the share is 0.5, so the alpha is 0.5 and the scale 2; at 0.85 they reach 0
            // and 3.
            const float t = Phase(shown, 0.6f, 0.25f);
            big->alpha = 1.0f - t;
            const float scale = 1.0f + 2.0f * t;
            big->transform().SetLocalScale({scale, scale, 1.0f});
        }
    }
    // Both clocks have to be done. While scaled time stands still the animation stays running,
    // with its visuals held at their end. The check comes after the drawing, so the final values
    // are applied before it stops.
    if (a.countdownBack && shown >= BIG_VISUAL_DURATION) a.running = false;
}

void BossSuperPowerViz::Update() {
    // Stepped before the countdown, so the frame that clears pauseVisual also refreshes the gauge
    // and the text.
    StepActivation(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
    selectedFade.Step(selectedFeedback.Get(), Engine::Time::UnscaledDeltaTime());
    if (!pauseVisual) RefreshCountdown();
}

void BossSuperPowerViz::OnDestroy() {
    _Reset();
    // The overlay is shared and not part of this widget, and its callback captures this object, so
    // the hook must not outlive it.
    overlayHook.Reset();
}

// --- Hover and selection

void BossSuperPowerViz::OnPointerEnter(Engine::PointerEventData&) {
    // Hover belongs to desktop; touch and pad open the information through Select.
    if (!Tools::PlatformOverride::IsStandalone()) return;
    const std::shared_ptr<BossSuperPower> followed = power.lock();
    if (followed == nullptr) return;
    followed->SetHovered(true);
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Toggle_Light);
}

void BossSuperPowerViz::OnPointerExit(Engine::PointerEventData&) {
    if (!Tools::PlatformOverride::IsStandalone()) return;
    if (const std::shared_ptr<BossSuperPower> followed = power.lock()) followed->SetHovered(false);
}

void BossSuperPowerViz::OnPointerClick(Engine::PointerEventData&) {
    Select();
}
void BossSuperPowerViz::OnSelect(Engine::BaseEventData&) {
    Select();
}
void BossSuperPowerViz::OnDeselect(Engine::BaseEventData&) {
    CloseInfo();
}

void BossSuperPowerViz::Select() {
    // Clicks on desktop end here, since hovering already covers them.
    if (!TouchOrPad() || !gameObject().ActiveInHierarchy()) return;
    const std::shared_ptr<BossSuperPower> followed = power.lock();
    if (followed == nullptr) return;
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::UI_Toggle_Light);
    followed->SetHovered(true);
    if (UI::ClickThroughOverlay* overlay = UI::ClickThroughOverlay::Shared()) {
        overlay->SetActive(true);
        // A click on the overlay closes the information. Assigning the hook replaces the one from
        // an earlier Select.
        overlayHook = overlay->OnClick.Subscribe([this] { CloseInfo(); });
    }
    selectedFade.Start(selectedFeedback.Get(), 1.0f, 0.1f);
}

// Has no platform check and needs no earlier Select: it lowers the hovered flag, fades the frame
// out and hides the overlay in any case.
void BossSuperPowerViz::CloseInfo() {
    if (const std::shared_ptr<BossSuperPower> followed = power.lock()) followed->SetHovered(false);
    selectedFade.Start(selectedFeedback.Get(), 0.0f, 0.1f);
    overlayHook.Reset();
    if (UI::ClickThroughOverlay* overlay = UI::ClickThroughOverlay::Shared()) overlay->SetActive(false);
}

}  // namespace Velmora::Fight
