#pragma once

#include "1_foundation/definitions/OutcomeResult.h"

#include <functional>
#include <string>

namespace Velmora::Fight {

class IBattleshipStateUI;
class IBattleshipTopViz;

// What the fight scene asks of the screen it is shown in (the command centre with its star
// system): the player's battleship HUD, the outcome panel, the way back to the system view, the
// star system's camera rig around the camera transition, and the place of the battleship shown
// at the point of interest. Every operation has a harmless answer, so a host gives only what it
// has; without a host the fight scene uses a host of defaults.
class IFightSceneHost {
public:
    virtual ~IFightSceneHost() = default;

    // The command centre's player battleship HUD, or null.
    virtual IBattleshipStateUI* PlayerBattleshipStateUI() { return nullptr; }
    // Shows the outcome panel: `_applied` is applied to the run, `_displayed` (may be null) is shown
    // beside it; `_acknowledged` runs once the player acknowledges. Without a panel the result is
    // applied to the run and acknowledged at once.
    virtual void ShowOutcome(const Outcomes::OutcomeResult& _applied,
                             const Outcomes::OutcomeResult* _displayed, std::function<void()> _acknowledged);
    // Switches the command centre back to the system view.
    virtual void SetSystemViewMode();
    // Lets the star system move the fight rig next to the system view.
    virtual void MoveFightToSystemView() {}
    // One step of the camera transition: `_toFight` x from 0 (system view) to 1 (fight view).
    virtual void ApplyCameraTransition(float _x, bool _toFight) {
        (void)_x;
        (void)_toFight;
    }
    // Hands the enemy's top view over to the star system as its foreground object.
    virtual void UseAsForegroundObject(IBattleshipTopViz* _topViz) { (void)_topViz; }
    virtual void HideFrontObject() {}
    // Whether the battleship shown at the current point of interest is damaged.
    virtual bool ForegroundBattleshipIsDamaged() const { return false; }
    // Shows the enemy's surrender offer with what it would give; `_answered` runs once with the
    // player's answer. Without a panel the offer is declined at once.
    virtual void ShowSurrenderPanel(const std::string& _title, const std::string& _message,
                                    const Outcomes::OutcomeResult& _offered,
                                    std::function<void(bool)> _answered) {
        (void)_title;
        (void)_message;
        (void)_offered;
        if (_answered) _answered(false);
    }
    // Shows or hides the resources beside the surrender offer.
    virtual void ShowSurrenderResources(bool _shown) { (void)_shown; }
};

}  // namespace Velmora::Fight
