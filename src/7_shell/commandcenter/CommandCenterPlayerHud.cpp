#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/ResourcesUI.h"

namespace Velmora::CommandCenter {

namespace {

// Over the fight scene's canvas, so that its docks and hangars take the pointer before the
// battlefield's picking surface does, and under the dialogs of the bridge.
constexpr int PLAYER_HUD_SORTING_ORDER = 5;
constexpr float PLAYER_HUD_FADE = 0.25f;

}  // namespace

void CommandCenterView::BuildPlayerBattleshipStateUI(Engine::GameObject& _root,
                                                     Engine::GameObject& _resources) {
    // Laid out as the fight's screen is: 1280 x 720 scaled to the screen.
    Engine::GameObject& holder = _root.CreateChild("PlayerBattleshipStateUI");
    holder.UseTransform<Engine::RectTransform>();
    holder.AddComponent<Engine::Canvas>().sortingOrder = PLAYER_HUD_SORTING_ORDER;
    auto& scaler = holder.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1280, 720};
    holder.AddComponent<Engine::GraphicRaycaster>();
    auto& group = holder.AddComponent<UI::UIGroupManager>();
    group.fadeDuration = PLAYER_HUD_FADE;
    // Hidden, the HUD still steps the battleship's state.
    group.ForceStayActive = true;
    group.InstantHide(true, false);
    playerHudGroup = Engine::ObjectHandle<UI::UIGroupManager>(group);

    auto& hud =
        Widgets::WidgetKit::Fill(holder, "PlayerBattleshipHud").AddComponent<Fight::BattleshipStateUI>();
    hud.Build();
    hud.commandCenterWidgetsShownByHost = true;
    playerBattleshipStateUI = Engine::ObjectHandle<Fight::BattleshipStateUI>(hud);
    // The HUD's resource counters are the hub's resources panel; its inhibited-fight panel is the
    // core system's.
    Engine::GameObject& counters = hud.Resources().gameObject();
    counters.SetParent(&_resources, false);
    auto& rect = Widgets::WidgetKit::RectOf(counters);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    counters.SetActive(true);
    SetInhibitedFightUI(&hud.InhibitedFight());
}

Fight::BattleshipStateUI* CommandCenterView::PlayerBattleshipStateUI() const {
    return playerBattleshipStateUI.Get();
}

Fight::ResourcesUI* CommandCenterView::ResourcesUI() const {
    const Fight::BattleshipStateUI* hud = playerBattleshipStateUI.Get();
    return hud != nullptr ? &hud->Resources() : nullptr;
}

void CommandCenterView::ShowPlayerBattleshipStateUI() {
    UI::UIGroupManager* group = playerHudGroup.Get();
    if (group != nullptr && group->IsHiddenOrHidding()) group->Show(0.0f);
}

void CommandCenterView::HidePlayerBattleshipStateUI() {
    UI::UIGroupManager* group = playerHudGroup.Get();
    if (group != nullptr && !group->IsHiddenOrHidding()) group->Hide(0.0f);
}

}  // namespace Velmora::CommandCenter
