/*
 * Shows a room's heat against its maximum as a gauge, two numbers and a target mark whose core
 * blinks when the heat is high. Update polls the battleship through Refresh, and InitWithRoom
 * calls the same method to paint at once. The battleship is held from InitWithRoom until Detach;
 * without one, Refresh leaves the bar as it was last drawn.
 */
#include "6_screens/fight/hud/RoomHeatUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

void RoomHeatUI::Build() {
    // The gauge doubles as the built flag, here and in Refresh, which uses the other widgets
    // without checking them.
    if (gauge != nullptr) return;
    Engine::GameObject& root = gameObject();
    Engine::GameObject& bar = WidgetKit::Rect(root, "Bar", {0, 0}, {1, 1}, {-20, -8}, {-10, 0});
    background = &WidgetKit::Image(bar, Palette::WithAlpha(Palette::SPACE, 0.6f));
    gauge = &WidgetKit::Image(WidgetKit::Fill(bar, "Gauge", 1.0f), Palette::Colors().DefaultWarning());
    gauge->type = Engine::UIImage::Type::Filled;
    Engine::GameObject& targetObject =
        WidgetKit::Rect(root, "Target", {1, 0.5f}, {1, 0.5f}, {12, 12}, {-6, 0});
    target = &WidgetKit::Image(targetObject, Palette::BORDER);
    targetChild =
        &WidgetKit::Image(WidgetKit::Fill(targetObject, "Core", 3.0f), Palette::Colors().DefaultNeutral());
    // The numbers sit on a see-through dark plate in the bar's middle, so they read over the amber
    // gauge and over the empty bar alike while the gauge still shows through.
    Engine::GameObject& readout = WidgetKit::Rect(bar, "Readout", {0.5f, 0}, {0.5f, 1}, {52, -2}, {0, 0});
    WidgetKit::Image(readout, Palette::WithAlpha(Palette::SPACE, 0.6f));
    currentHeatText = &WidgetKit::Text(WidgetKit::Rect(readout, "Heat", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}),
                                       "", 14, Palette::Hex(0xFFFFFF), Engine::TextAlignment::Right);
    maxHeatText = &WidgetKit::Text(WidgetKit::Rect(readout, "Max", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}), "", 14,
                                   Palette::Hex(0xFFFFFF), Engine::TextAlignment::Left);
    regenShieldFeedback = &WidgetKit::Fill(bar, "ShieldUp");
    WidgetKit::Image(*regenShieldFeedback, Palette::WithAlpha(Palette::Hex(0x7FD8FF), 0.35f));
    regenShieldFeedback->SetActive(false);
}

void RoomHeatUI::InitWithRoom(PlayerStatus::BattleshipRoom _room,
                              std::shared_ptr<PlayerStatus::BattleshipState> _state) {
    room = _room;
    state = std::move(_state);
    // The blink restarts lit with a full interval ahead, and the zero step below paints the new
    // room without advancing it.
    blinkOn = true;
    elapsedTime = 0.0f;
    Refresh(0.0f);
}

void RoomHeatUI::Detach() {
    state.reset();
}

// Both the blend and the danger colour's strength grow with the ratio, so the tint rises slowly at
// first. At 0 it is half-transparent black; at 0.5 the danger colour is scaled by 0.75 and blended
// halfway, giving 0.375 of its red, green and blue; at 1 it is the full danger colour.
Engine::Color RoomHeatUI::TargetColor(float _p) {
    const Engine::Color from{0.0f, 0.0f, 0.0f, 0.5f};
    const Engine::Color danger = Palette::Colors().DefaultDanger();
    const float scale = 0.5f + 0.5f * _p;
    const Engine::Color to{danger.r * scale, danger.g * scale, danger.b * scale, danger.a};
    return Engine::Color::Lerp(from, to, _p);
}

void RoomHeatUI::Refresh(float _deltaTime) {
    if (!state || gauge == nullptr) return;
    const PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    const bool shieldUp = life != nullptr && life->HasRegenShieldUp();
    regenShieldFeedback->SetActive(shieldUp);
    const float max = state->GetRoomMaxHeat(room);
    maxHeatText->SetText("/" + std::to_string(static_cast<int>(std::lround(max))));
    // With the shield up the readout is a dash before the maximum. The gauge, the tints and the
    // blink stay frozen at their last values until it drops.
    if (shieldUp) {
        currentHeatText->SetText("-");
        return;
    }
    const float heat = state->GetRoomHeat(room);
    // A room without a maximum reads as cold rather than dividing by zero.
    const float p = max > 0.0f ? std::clamp(heat / max, 0.0f, 1.0f) : 0.0f;
    gauge->fillAmount = p;
    // The number is not clamped as the gauge is: a heat of 120 out of 100 fills the bar to 1 but
    // still reads 120.
    currentHeatText->SetText(std::to_string(static_cast<int>(std::lround(heat))));
    const Engine::Color c = TargetColor(p);
    target->color = c;
    background->color = c;
    Engine::Color core = Palette::Colors().DefaultNeutral();
    if (p > BLINK_THRESHOLD) {
        elapsedTime += _deltaTime;
        // A loop, so that a long frame keeps the rhythm: a step of two and a half intervals flips
        // the core twice and carries the remaining half over.
        while (elapsedTime >= TIME_BETWEEN_BLINK) {
            elapsedTime -= TIME_BETWEEN_BLINK;
            blinkOn = !blinkOn;
        }
        core.a = blinkOn ? 1.0f : 0.25f;
    } else {
        // Back at or under the threshold, the timer is cleared so that the next blink starts lit
        // again.
        elapsedTime = 0.0f;
        blinkOn = true;
    }
    targetChild->color = core;
}

// Read back from the drawn core: 1 or 0.25 while blinking, otherwise the neutral colour's own
// alpha, and 1 before Build.
float RoomHeatUI::BlinkAlpha() const {
    return targetChild != nullptr ? targetChild->color.a : 1.0f;
}
float RoomHeatUI::GaugeFill() const {
    return gauge != nullptr ? gauge->fillAmount : 0.0f;
}
// Needs Build to have run, as it returns a reference to the widget's own text.
const std::string& RoomHeatUI::CurrentHeatText() const {
    return currentHeatText->Text();
}
bool RoomHeatUI::ShieldMarkerShown() const {
    return regenShieldFeedback != nullptr && regenShieldFeedback->ActiveSelf();
}

void RoomHeatUI::Update() {
    // Unscaled time keeps the blink running when the game's time is slowed or stopped.
    Refresh(Engine::Time::UnscaledDeltaTime());
}

std::string RoomHeatUI::Name() const {
    return Tools::Internationalization::i18n::t("velx.room.heat.name");
}

std::string RoomHeatUI::Info() const {
    return Tools::Internationalization::i18n::t("velx.room.heat.info");
}

}  // namespace Velmora::Fight
