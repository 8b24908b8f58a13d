/*
 * Forwards mode, dock and visibility changes to the player's ship HUD. The HUD is fetched from the
 * view at the time of the call and not kept here. A request made without a view or a HUD is
 * therefore dropped, not replayed later.
 */
#include "commandcenter/CommandCenterController.h"

#include "commandcenter/CommandCenterView.h"
#include "core/gamestate/RunState.h"
#include "fight/flow/BattleshipStateForFight.h"
#include "fight/hud/BattleshipStateUI.h"
#include "fight/hud/CriticalUIManager.h"
#include "playerstatus/BattleshipState.h"

namespace Velmora::CommandCenter {

Fight::BattleshipStateUI* CommandCenterController::PlayerHud() const {
    const CommandCenterView* view = View();
    return view != nullptr ? view->PlayerBattleshipStateUI() : nullptr;
}

// The same HUD as PlayerHud, seen through its interface; null when there is none.
Fight::IBattleshipStateUI* CommandCenterController::PlayerBattleshipStateUI() {
    return PlayerHud();
}

void CommandCenterController::InitPlayerBattleshipStateUI() {
    Fight::BattleshipStateUI* hud = PlayerHud();
    if (hud == nullptr) return;
    // Without a battleship the HUD follows nothing and stays empty.
    hud->Init(RunState::PlayerBattleship(), nullptr);
    // Outside a fight the rooms carry no critical effect.
    hud->CriticalManager().Init(nullptr);
}

void CommandCenterController::PlayerHudToCommandCenterMode() {
    if (Fight::BattleshipStateUI* hud = PlayerHud()) hud->SwitchToCommandCenterMode();
}

void CommandCenterController::PlayerHudToCombatMode() {
    if (Fight::BattleshipStateUI* hud = PlayerHud()) hud->SwitchToCombatMode();
}

void CommandCenterController::PlayerHudDockVisibility(bool _visible) {
    if (Fight::BattleshipStateUI* hud = PlayerHud()) hud->SetDockVisibility(_visible);
}

// Goes through the view's own show and hide pair instead of PlayerHud, so this path needs a view
// but does not look for the HUD itself.
void CommandCenterController::RefreshPlayerBattleshipStateUI(bool _shown) {
    CommandCenterView* view = View();
    if (view == nullptr) return;
    if (_shown) {
        view->ShowPlayerBattleshipStateUI();
    } else {
        view->HidePlayerBattleshipStateUI();
    }
}

}  // namespace Velmora::CommandCenter
