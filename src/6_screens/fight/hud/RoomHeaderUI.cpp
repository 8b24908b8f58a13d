/*
 * Draws the header of a room and fades its tint whenever the room's state, the hover alpha or the
 * attached battleship changes. Those changes are stored in fields and then go through Refresh,
 * which picks a target colour, turns the arrow and starts a tween from the colour now on screen.
 * The tween writes currentColor, and RefreshColors copies it to the images. The battleship is
 * shared with the heat bar, which is handed it again at each Refresh.
 */
#include "6_screens/fight/hud/RoomHeaderUI.h"

#include "5_kit/widgets/IconImage.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/RoomHeatUI.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/IconPaths.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/TooltipPanel.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <cmath>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using PlayerStatus::BattleshipRoom;
using Tools::Internationalization::i18n;

RoomHeaderUI::~RoomHeaderUI() {
    // The tween's callbacks capture this, so it must not outlive the header.
    tweenSequence.Kill(false);
}

void RoomHeaderUI::Build(BattleshipRoom _room) {
    // Stored ahead of the guard: a repeated call draws nothing again, but the heat bar and the
    // tooltip follow the new room.
    room = _room;
    if (backgroundImage != nullptr) return;
    Engine::GameObject& root = gameObject();
    backgroundImage = &WidgetKit::Image(root, Palette::PANEL, true);
    lineImage =
        &WidgetKit::Image(WidgetKit::Rect(root, "Line", {0, 0}, {0, 1}, {3, 0}, {1.5f, 0}), Palette::ACCENT);
    // White: on the header's tint the room's picture stands out as its name did.
    icon = &Widgets::IconImage::On(
        WidgetKit::Rect(root, "Icon", {0, 0.5f}, {0, 0.5f}, {ICON_SIZE, ICON_SIZE}, {16, 0}),
        IconPaths::Room(_room), Palette::Hex(0xFFFFFF));
    upDownSign = &WidgetKit::Rect(root, "Sign", {0, 0.5f}, {0, 0.5f}, {14, 14}, {38, 0});
    WidgetKit::Text(*upDownSign, ">", 14, Palette::TEXT);
    upDownSign->SetActive(false);
    warningSign = &WidgetKit::Rect(root, "HeatBar", {0, 0}, {0, 1}, {110, 0}, {28, 0}, {0, 0.5f});
    roomHeatUI = &warningSign->AddComponent<RoomHeatUI>();
    roomHeatUI->Build();
    // Set directly so that the first fade starts from the side's hull colour and not from an unset
    // one.
    currentColor = Palette::WithAlpha(DefaultColor(), headerAlpha);
    RefreshColors();
}

void RoomHeaderUI::AttachTo(std::shared_ptr<PlayerStatus::BattleshipState> _state) {
    battleship = std::move(_state);
    Refresh();
}

// Releases both references to the battleship, the heat bar's and the header's own. The tint stays
// where the stopped fade left it, since no Refresh follows.
void RoomHeaderUI::Detach() {
    tweenSequence.Kill(false);
    if (roomHeatUI != nullptr) roomHeatUI->Detach();
    battleship.reset();
}

// Without a battleship the header takes the player's colour; a battleship of a team other than the
// player's gets the enemy's.
Engine::Color RoomHeaderUI::DefaultColor() const {
    return Palette::HullBar(battleship && battleship->Team() != PlayerStatus::Team::player
                                ? PlayerStatus::Team::enemy
                                : PlayerStatus::Team::player);
}

void RoomHeaderUI::SetState(RoomState _state) {
    state = _state;
    Refresh();
}

void RoomHeaderUI::Refresh() {
    tweenSequence.Kill(false);
    // Runs for hover changes too, so highlighting the header also restarts the heat bar's blink.
    if (roomHeatUI != nullptr) roomHeatUI->InitWithRoom(room, battleship);
    Engine::Color target = DefaultColor();
    float rotation = 0.0f;
    bool sign = false;
    switch (state) {
        case RoomState::normal:
            break;
        case RoomState::up:
            target = Palette::Colors().DefaultPositive();
            rotation = 135.0f;
            sign = true;
            break;
        case RoomState::down:
            target = Palette::Colors().DefaultDanger();
            rotation = 45.0f;
            sign = true;
            break;
        // Same tint as down, but without the arrow, and TooltipText gives nothing for it.
        case RoomState::critical:
            target = Palette::Colors().DefaultDanger();
            break;
    }
    // Replaces the palette colour's own alpha, so the hover brightness holds in each state.
    target.a = headerAlpha;
    if (upDownSign != nullptr) {
        upDownSign->SetActive(sign);
        // The sign is a ">" turned by rotation - 90 degrees: 135 for up gives +45, 45 for down
        // gives -45. signRotation keeps the value before this offset.
        upDownSign->transform().SetLocalEulerAngles({0.0f, 0.0f, -(90.0f - rotation)});
        signRotation = rotation;
    }
    // Starting from currentColor lets a change in the middle of a fade carry on without a jump.
    tweenSequence = Engine::Tweens::To([this] { return currentColor; },
                                       [this](Engine::Color _color) {
                                           currentColor = _color;
                                           RefreshColors();
                                       },
                                       target, FADE)
                        .SetUpdate(true);
}

void RoomHeaderUI::RefreshColors() {
    if (backgroundImage == nullptr) return;
    backgroundImage->color = currentColor;
    lineImage->color = Palette::WithAlpha(currentColor, 1.0f);
}

void RoomHeaderUI::Highlight() {
    headerAlpha = HIGHLIGHTED_ALPHA;
    Refresh();
}

void RoomHeaderUI::UnHighlight() {
    headerAlpha = NORMAL_ALPHA;
    Refresh();
}

void RoomHeaderUI::ShowHeatBar() {
    if (warningSign != nullptr) warningSign->SetActive(true);
}

void RoomHeaderUI::HideHeatBar() {
    if (warningSign != nullptr) warningSign->SetActive(false);
}

bool RoomHeaderUI::HeatBarShown() const {
    return warningSign != nullptr && warningSign->ActiveSelf();
}
bool RoomHeaderUI::SignShown() const {
    return upDownSign != nullptr && upDownSign->ActiveSelf();
}
float RoomHeaderUI::SignRotation() const {
    return signRotation;
}

std::string RoomHeaderUI::TooltipText() const {
    if (state != RoomState::down) return {};
    if (room == BattleshipRoom::Hull) return i18n::t("velx.fight.critical.damages.hull.description");
    // The room's effect as an additional percentage: squadrons 0.7 (-30), weapons 1 / 0.715 (40).
    const float factor = room == BattleshipRoom::Squadrons ? 0.7f : 1.0f / 0.715f;
    // Rounding matters here: 1 / 0.715 is about 139.86 percent, which gives 40, where plain
    // truncation would give 39.
    const int amount = static_cast<int>(std::lround(factor * 100.0f)) - 100;
    const std::string key =
        room == BattleshipRoom::Squadrons ? "velx.room.info.squadrons.down" : "velx.room.info.weapons.down";
    return i18n::t(key, {"amount", std::to_string(amount)});
}

void RoomHeaderUI::OnPointerEnter(Engine::PointerEventData&) {
    // The text is kept so that leaving the header hides the panel only if this header had a
    // tooltip to show, even when the state has changed in between.
    shownTooltip = TooltipText();
    if (shownTooltip.empty()) return;
    if (UI::TooltipPanel* panel = UI::TooltipPanel::Instance()) panel->ShowTranslated(shownTooltip);
}

void RoomHeaderUI::OnPointerExit(Engine::PointerEventData&) {
    if (shownTooltip.empty()) return;
    shownTooltip.clear();
    if (UI::TooltipPanel* panel = UI::TooltipPanel::Instance()) panel->Hide(0.0f);
}

}  // namespace Velmora::Fight
