#pragma once

namespace Velmora::Fight {

class BattleshipStateForFight;
class IBattlefieldUI;
class IBattleshipStateUI;

// What the fight asks of one side's critical-effect panel (desktop only).
class ICriticalUIManager {
public:
    virtual ~ICriticalUIManager() = default;

    // The battlefield view and the HUD may be missing.
    virtual void Init(BattleshipStateForFight& _battleship, IBattlefieldUI* _battlefieldUI,
                      IBattleshipStateUI* _battleshipStateUI) = 0;
    virtual void CleanAfterFight() = 0;
};

}  // namespace Velmora::Fight
