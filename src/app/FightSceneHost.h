#pragma once

#include "fight/flow/IFightSceneHost.h"

namespace Velmora::App {

// The screen around the fight scene: the player's battleship HUD drawn with the fight. The outcome
// is applied to the run at once and the game goes back to the system view (the defaults).
class FightSceneHost : public Fight::IFightSceneHost {
public:
    explicit FightSceneHost(Fight::IBattleshipStateUI* _hud) : hud(_hud) {}
    Fight::IBattleshipStateUI* PlayerBattleshipStateUI() override { return hud; }

private:
    Fight::IBattleshipStateUI* hud;
};

}  // namespace Velmora::App
