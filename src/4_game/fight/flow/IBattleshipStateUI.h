#pragma once

namespace Velmora::Engine {
class GameObject;
}
namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::Fight {

class BattleshipStateForFight;
class IBattlefieldUI;

// What the fight scene asks of a battleship's status HUD (its docks, rooms and hull): showing it
// with or without its docks, preparing the docks for a fight, following a battleship state, and
// its set-up and clean-up around a fight.
class IBattleshipStateUI {
public:
    virtual ~IBattleshipStateUI() = default;

    virtual bool IsHidden() const = 0;
    virtual void SetDockVisibility(bool _visible) = 0;
    virtual void Show() = 0;
    virtual void PrepareDockForFight(IBattlefieldUI* _battlefieldUI) = 0;
    // The battlefield view may be missing.
    virtual void Init(PlayerStatus::BattleshipState& _state, IBattlefieldUI* _battlefieldUI) = 0;
    // The officers' area overlay may be missing.
    virtual void InitForFight(Engine::GameObject* _officersAreaOverlay,
                              BattleshipStateForFight& _battleship) = 0;
    virtual void CleanAfterFight() = 0;
};

}  // namespace Velmora::Fight
