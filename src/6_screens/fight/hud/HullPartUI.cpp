/*
 * Draws the life gauge of a hull part: a main cursor that jumps to the new life, a paler one that
 * trails after damage, life numbers and separator ticks. Build creates the widgets, Init prepares
 * them for a part, and UpdateLifeCursor then compares each new life fraction with the previous one
 * to choose damage or repair feedback. Selection, deselection and breaking go through Resize,
 * which sets the state that decides which numbers and ticks show. Colour, size and trail each have
 * one tween handle, which is killed before its replacement starts, and delayed calls are kept in a
 * list so they can be cancelled.
 */
#include "6_screens/fight/hud/HullPartUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

// Build makes this many ticks up front and UpdateHealthTicks never adds more, so it caps how
// finely a gauge can be divided.
constexpr int MAX_TICKS = 24;

Engine::Color BrokenColor() {
    return Palette::Colors().DefaultBroken();
}
Engine::Color HurtColor() {
    return Palette::Hex(0xFFFFFF);
}
Engine::Color RepairColor() {
    return Palette::Colors().DefaultPositive();
}
Engine::Color ShieldColor() {
    return Palette::Hex(0x7FD8FF);
}

}  // namespace

// The tween callbacks capture this object, so they are dropped here without being finished; none
// may run once it is gone.
HullPartUI::~HullPartUI() {
    CancelDelayedCalls(false);
    resizing.Kill(false);
    coloring.Kill(false);
    filling.Kill(false);
}

void HullPartUI::Build() {
    // The widgets are created together, so this one pointer tells whether Build has already run.
    if (gaugeBackground != nullptr) return;
    Engine::GameObject& root = gameObject();
    WidgetKit::RectOf(root).SetSizeDelta({NORMAL_SIZE, NORMAL_HEIGHT});
    Engine::GameObject& background =
        WidgetKit::Rect(root, "GaugeBackground", {0, 0}, {0, 1}, {NORMAL_SIZE, 0}, {0, 0}, {0, 0.5f});
    gaugeBackgroundBorder = &WidgetKit::Image(background, Palette::BORDER);
    gaugeBackground = &WidgetKit::Image(WidgetKit::Fill(background, "Back", 1.0f), Palette::PANEL);
    // The trail and the cursor take the same margin, so equal fill amounts end at the same point
    // and the trail sticks out only while its fill is larger.
    gaugeCursorDelay =
        &WidgetKit::Image(WidgetKit::Fill(background, "CursorDelay", 2.0f), Palette::Hex(0xFFFFFF, 0.3f));
    gaugeCursorDelay->type = Engine::UIImage::Type::Filled;
    gaugeCursor = &WidgetKit::Image(WidgetKit::Fill(background, "Cursor", 2.0f), Palette::ACCENT);
    gaugeCursor->type = Engine::UIImage::Type::Filled;
    healthTickHolder = &WidgetKit::Fill(background, "Ticks", 2.0f);
    for (int i = 0; i < MAX_TICKS; ++i) {
        Engine::GameObject& tick =
            WidgetKit::Rect(*healthTickHolder, "Tick", {0, 0}, {0, 1}, {1, 0}, {}, {0, 0.5f});
        WidgetKit::Image(tick, Palette::WithAlpha(Palette::SPACE, 0.6f));
        tick.SetActive(false);
        ticks.push_back(&tick);
    }
    regenShieldTimer = &WidgetKit::Image(
        WidgetKit::Rect(background, "ShieldTimer", {0, 0}, {1, 0}, {-4, 2}, {0, 2}), ShieldColor());
    regenShieldTimer->type = Engine::UIImage::Type::Filled;
    regenShieldTimer->gameObject().SetActive(false);
    armoredBorder = &WidgetKit::Image(WidgetKit::Rect(background, "Armored", {0, 1}, {1, 1}, {0, 2}, {0, 1}),
                                      Palette::TEXT);
    armoredBorder->gameObject().SetActive(false);
    // See-through dark plates under the numbers, so they read over the gauge whatever its fill.
    const Engine::Color plate = Palette::WithAlpha(Palette::SPACE, 0.6f);
    minimizedPlate = &WidgetKit::Rect(background, "LifeSmallPlate", {0.5f, 0}, {0.5f, 1}, {34, -4}, {0, 0});
    WidgetKit::Image(*minimizedPlate, plate);
    lifePlate = &WidgetKit::Rect(background, "LifePlate", {1, 0}, {1, 1}, {92, -4}, {-48, 0});
    WidgetKit::Image(*lifePlate, plate);
    lifeTextMinimized = &WidgetKit::Text(WidgetKit::Fill(background, "LifeSmall"), "", 14, Palette::TEXT);
    lifeText = &WidgetKit::Text(WidgetKit::Rect(background, "Life", {0, 0}, {1, 1}, {-60, 0}, {-24, 0}), "",
                                18, Palette::TEXT, Engine::TextAlignment::Right);
    maxLifeText = &WidgetKit::Text(WidgetKit::Rect(background, "MaxLife", {1, 0}, {1, 1}, {44, 0}, {-22, 0}),
                                   "", 14, Palette::TEXT, Engine::TextAlignment::Left);
    lifePlate->SetActive(false);
    SetNeutral();
}

// With _finish set, pending calls are completed rather than dropped. Such a call may start a new
// trail tween, but it must not add to delayedTweens while this loop walks it.
void HullPartUI::CancelDelayedCalls(bool _finish) {
    for (Engine::TweenHandle& tween : delayedTweens) tween.Kill(_finish);
    delayedTweens.clear();
}

int HullPartUI::PendingDelayedCalls() const {
    int count = 0;
    // Handles of calls that have already run stay in the list until the next cancel, so its size
    // would count too many.
    for (const Engine::TweenHandle& tween : delayedTweens) count += tween.IsActive() ? 1 : 0;
    return count;
}

void HullPartUI::Reset() {
    initialized = false;
    // Delayed calls are dropped before the tweens are finished, so none can start a new trail
    // afterwards. The tweens themselves are finished, leaving the widgets at their target values.
    CancelDelayedCalls(false);
    resizing.Kill(true);
    coloring.Kill(true);
    filling.Kill(true);
}

void HullPartUI::Init(PlayerStatus::Team _team, bool _isArmored, bool _isRegenShield, float _lifePerTick) {
    Reset();
    initialized = true;
    team = _team;
    lifePerTick = _lifePerTick;
    DisplayArmoredFeedback(_isArmored);
    // The part is assumed full, so a first update at 0.6 plays as damage, while one at full life
    // just sets the fills.
    lifePercent = previousLifePercent = 1.0f;
    isRegenShield = _isRegenShield;
    // DefaultColor reads the team, the life fraction and the shield flag, so all three must be set
    // by now; SetNeutral then applies the colour.
    currentColor = DefaultColor();
    SetNeutral();
    HideShieldRegen();
}

// The comparisons are strict, so a fraction exactly on a tier takes the lower colour. The checks
// run from high to low and depend on SECOND_TIER being above FIRST_TIER.
Engine::Color HullPartUI::TierColor(float _fraction, PlayerStatus::Team _team) {
    if (_fraction > SECOND_TIER) return Palette::HullBar(_team);
    if (_fraction > FIRST_TIER) return Palette::Colors().DefaultWarning();
    if (_fraction <= 0.0f) return BrokenColor();
    return Palette::Colors().DefaultDanger();
}

Engine::Color HullPartUI::DefaultColor() {
    return isRegenShield ? ShieldColor() : TierColor(lifePercent, team);
}

void HullPartUI::ApplyColors() {
    if (gaugeCursor == nullptr) return;
    gaugeCursor->color = isRegenShield ? currentColor : Palette::Scaled(currentColor, 0.75f, 1.0f);
    // The background: the bar's colour at a quarter over the space behind, kept opaque.
    const Engine::Color space = Palette::SPACE;
    // Each channel moves a quarter of the way from the space colour to the bar's: from 0.1 towards
    // 0.9 gives 0.3.
    gaugeBackground->color = {space.r + (currentColor.r - space.r) * 0.25f,
                              space.g + (currentColor.g - space.g) * 0.25f,
                              space.b + (currentColor.b - space.b) * 0.25f, 1.0f};
    gaugeBackgroundBorder->color = currentColor;
}

void HullPartUI::ColorChange(Engine::Color _target, float _duration) {
    // Finishing the old fade first keeps two tweens from writing currentColor at the same time.
    coloring.Kill(true);
    coloring = Engine::Tweens::To([this] { return currentColor; },
                                  [this](Engine::Color _color) {
                                      currentColor = _color;
                                      ApplyColors();
                                  },
                                  _target, _duration)
                   .SetUpdate(true)
                   .OnComplete([this] { ApplyColors(); });
}

// Looks like the minimized gauge but is a state of its own, so a following TryDeselect still goes
// through instead of returning early.
void HullPartUI::SetNeutral() {
    state = HullState::neutral;
    // Dropped, not finished: finishing would apply the old target size and run its completion
    // step.
    resizing.Kill(false);
    WidgetKit::RectOf(gameObject()).SetSizeDelta({NORMAL_SIZE, NORMAL_HEIGHT});
    if (lifeTextMinimized != nullptr) {
        WidgetKit::RectOf(gaugeBackgroundBorder->gameObject()).SetSizeDelta({NORMAL_SIZE, 0});
        lifeTextMinimized->gameObject().SetActive(true);
        minimizedPlate->SetActive(true);
        lifeText->gameObject().SetActive(false);
        maxLifeText->gameObject().SetActive(false);
        lifePlate->SetActive(false);
    }
    ApplyColors();
}

void HullPartUI::SetDefaultState() {
    currentColor = DefaultColor();
    ApplyColors();
}

void HullPartUI::UpdateLifeCursor(float _points, float _maxPoints) {
    // A part without a maximum reads as empty rather than dividing by zero.
    const float fraction = _maxPoints > 0.0f ? std::clamp(_points / _maxPoints, 0.0f, 1.0f) : 0.0f;
    lifePercent = fraction;
    maxLifeAmount = _maxPoints;
    // Fractions are compared, not points, so 30 of 40 becoming 30 of 60 plays as damage (0.75 to
    // 0.5). Zero life skips both feedbacks and sets the two cursors directly; the broken colour
    // comes from TryBreak.
    if (fraction > 0.0f && fraction < previousLifePercent) {
        DamageFeedback(fraction);
    } else if (fraction > 0.0f && fraction > previousLifePercent) {
        RepairFeedback(fraction);
    } else if (gaugeCursor != nullptr) {
        gaugeCursor->fillAmount = fraction;
        gaugeCursorDelay->fillAmount = fraction;
    }
    UpdateTexts(_points, _maxPoints);
    // Stored last, because the comparisons above need the fraction of the previous update.
    previousLifePercent = fraction;
}

void HullPartUI::UpdateTexts(float _points, float _maxPoints) {
    if (lifeText == nullptr) return;
    // Rounded up so that a part with any life left never reads 0: 0.2 shows as 1. The maximum is
    // rounded to the nearest whole number instead.
    const std::string life = std::to_string(static_cast<int>(std::ceil(_points)));
    lifeText->SetText(life);
    lifeTextMinimized->SetText(life);
    maxLifeText->SetText("/" + std::to_string(static_cast<int>(std::nearbyint(_maxPoints))));
}

void HullPartUI::DamageFeedback(float _fraction) {
    currentColor = HurtColor();
    ApplyColors();
    if (gaugeCursor != nullptr) gaugeCursor->fillAmount = _fraction;
    ColorChange(isRegenShield ? ShieldColor() : TierColor(_fraction, team), 0.5f);
    // Each hit queues its own call with its own fraction. With quick hits to 0.8 and then 0.5, the
    // second call finishes the slide to 0.8 before starting the one to 0.5. The handle is kept so
    // that Reset and the destructor can cancel the call.
    delayedTweens.push_back(Engine::Tweens::DelayedCall(
        DELAYED_CURSOR_WAIT,
        [this, _fraction] {
            filling.Kill(true);
            if (gaugeCursorDelay == nullptr) return;
            filling = Engine::Tweens::To([this] { return gaugeCursorDelay->fillAmount; },
                                         [this](float _fill) { gaugeCursorDelay->fillAmount = _fill; },
                                         _fraction, DELAYED_CURSOR_DURATION);
        },
        true));
}

void HullPartUI::RepairFeedback(float _fraction) {
    currentColor = RepairColor();
    ApplyColors();
    if (gaugeCursor != nullptr) {
        gaugeCursor->fillAmount = _fraction;
        gaugeCursorDelay->fillAmount = _fraction;
    }
    ColorChange(isRegenShield ? ShieldColor() : TierColor(_fraction, team), 0.25f);
    // The order matters: finishing a pending damage call can start a trail tween, so the trail is
    // killed after it, and the fill is set last because both may leave it at the older, lower
    // value. After a drop to 0.5 and a repair to 0.7, the trail thus ends at 0.7.
    CancelDelayedCalls(true);
    filling.Kill(true);
    if (gaugeCursorDelay != nullptr) gaugeCursorDelay->fillAmount = _fraction;
}

void HullPartUI::Resize(float _width, float _gaugeWidth, HullState _state) {
    // Set before the old resize is finished, because its completion step runs UpdateHealthTicks,
    // which reads the state.
    state = _state;
    resizing.Kill(true);
    Engine::GameObject& self = gameObject();
    Engine::GameObject* background =
        gaugeBackgroundBorder != nullptr ? &gaugeBackgroundBorder->gameObject() : nullptr;
    // Measured after the old resize has been finished, so the new one starts from a settled size
    // and not from one halfway.
    const float startWidth = WidgetKit::RectOf(self).SizeDelta().x;
    const float startGauge = background != nullptr ? WidgetKit::RectOf(*background).SizeDelta().x : 0.0f;
    float progress = 0.0f;
    // The tween runs a plain progress from 0 to 1, and the setter derives both widths from it,
    // which keeps part and gauge in step: from 100 to 140, progress 0.5 gives 120.
    resizing =
        Engine::Tweens::To([progress]() mutable { return progress; },
                           [this, background, startWidth, startGauge, _width, _gaugeWidth](float _t) {
                               WidgetKit::RectOf(gameObject())
                                   .SetSizeDelta({startWidth + (_width - startWidth) * _t, NORMAL_HEIGHT});
                               if (background != nullptr) {
                                   WidgetKit::RectOf(*background)
                                       .SetSizeDelta({startGauge + (_gaugeWidth - startGauge) * _t, 0});
                               }
                           },
                           1.0f, RESIZE_DURATION)
            .SetUpdate(true)
            .OnComplete([this] { UpdateHealthTicks(); });
    // Shrinking hides the ticks at once; growing waits for the tween to complete, as ticks are
    // placed for the full selected width.
    if (_state == HullState::minimized || _state == HullState::broken) UpdateHealthTicks();
    const bool selectedNow = _state == HullState::selected;
    if (lifeText != nullptr) {
        lifeTextMinimized->gameObject().SetActive(!selectedNow);
        minimizedPlate->SetActive(!selectedNow);
        lifeText->gameObject().SetActive(selectedNow);
        maxLifeText->gameObject().SetActive(selectedNow);
        lifePlate->SetActive(selectedNow);
    }
}

void HullPartUI::UpdateHealthTicks() {
    visibleTicks = 0;
    if (healthTickHolder == nullptr) {
        Engine::PlatformLog::Assert("Missing healthTickHolder for HullPartUI");
        return;
    }
    // A regenerating shield counts as one single tick, so it gets no separators.
    const float tick = isRegenShield ? maxLifeAmount : lifePerTick;
    // A last partial tick counts as a whole one: 100 life at 30 per tick needs 4. A zero tick or
    // maximum needs none, which also keeps the division below away from zero.
    int needed = tick > 0.0f && maxLifeAmount > 0.0f ? static_cast<int>(std::ceil(maxLifeAmount / tick)) : 0;
    if (needed > static_cast<int>(ticks.size())) {
        Engine::PlatformLog::Assert("Not enough tick found for HullPartUI, need at least " +
                                    std::to_string(needed) + " but only " + std::to_string(ticks.size()) +
                                    " available");
        needed = static_cast<int>(ticks.size());
    }
    // Takes off the 2 units of margin that the tick holder has on each side.
    const float width = SELECTED_GAUGE_SIZE - 4.0f;
    for (int i = 0; i < static_cast<int>(ticks.size()); ++i) {
        // Tick 0 would lie on the gauge's left edge, so it stays hidden though visibleTicks counts
        // it: 4 needed ticks draw 3 separators, at 30, 60 and 90 percent in the example above.
        const bool shown = i < needed && state == HullState::selected && i > 0;
        ticks[static_cast<std::size_t>(i)]->SetActive(shown);
        if (i < needed && state == HullState::selected) ++visibleTicks;
        if (shown)
            WidgetKit::RectOf(*ticks[static_cast<std::size_t>(i)])
                .SetAnchoredPosition({tick / maxLifeAmount * width * static_cast<float>(i), 0});
    }
}

// Only a fight enlarges the gauge; elsewhere selecting restores the default colour and keeps the
// part minimized.
void HullPartUI::TrySelect() {
    if (state == HullState::selected && GameState::IsInFight()) return;
    if (GameState::IsInFight()) {
        Resize(SELECTED_SIZE, SELECTED_GAUGE_SIZE, HullState::selected);
    } else {
        SetDefaultState();
        Resize(NORMAL_SIZE, NORMAL_SIZE, HullState::minimized);
    }
}

// A neutral or broken part also becomes minimized here. Within a fight its colour is left as it
// is.
void HullPartUI::TryDeselect() {
    if (state == HullState::minimized) return;
    if (!GameState::IsInFight()) SetDefaultState();
    Resize(NORMAL_SIZE, NORMAL_SIZE, HullState::minimized);
}

void HullPartUI::TryBreak() {
    if (state == HullState::broken) return;
    // Dropped without finishing, so a running fade cannot write its own target over the broken
    // colour.
    coloring.Kill(false);
    currentColor = BrokenColor();
    ApplyColors();
    Resize(NORMAL_SIZE, NORMAL_SIZE, HullState::broken);
}

void HullPartUI::DisplayArmoredFeedback(bool _isArmored) {
    if (armoredBorder != nullptr) armoredBorder->gameObject().SetActive(_isArmored);
}

// Shows the timer on each call and takes the fraction as given. Reaching the end does not hide it;
// that takes HideShieldRegen.
void HullPartUI::UpdateShieldRegen(float _fraction) {
    if (regenShieldTimer == nullptr) return;
    regenShieldTimer->gameObject().SetActive(true);
    regenShieldTimer->fillAmount = _fraction;
}

void HullPartUI::HideShieldRegen() {
    if (regenShieldTimer != nullptr) regenShieldTimer->gameObject().SetActive(false);
}

float HullPartUI::CursorFill() const {
    // Before Build there is no cursor to read, so the last life fraction stands in for it.
    return gaugeCursor != nullptr ? gaugeCursor->fillAmount : lifePercent;
}
float HullPartUI::DelayedCursorFill() const {
    return gaugeCursorDelay != nullptr ? gaugeCursorDelay->fillAmount : lifePercent;
}
float HullPartUI::Width() const {
    return WidgetKit::RectOf(gameObject()).SizeDelta().x;
}

}  // namespace Velmora::Fight
