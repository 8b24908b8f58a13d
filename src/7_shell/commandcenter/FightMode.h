#pragma once

#include "1_foundation/engine/Subscription.h"
#include "4_game/fight/flow/IFightSceneHost.h"
#include "6_screens/fight/hud/IHudCommandCenter.h"
#include "7_shell/commandcenter/IHubMode.h"

#include <functional>
#include <string>

namespace Velmora::CommandCenter {

class CommandCenterController;

// The hub's fight mode: the fight scene loaded beside the hub, with the bridge hidden and the
// player's HUD in its combat layout. It is the host the fight scene asks (the HUD it borrows, the
// outcome and surrender panels, the way back to the system view, the star system around the
// fight's camera) and what the battleship HUD's widgets ask of the hub (IHudCommandCenter: the
// unit info popup and the core-system panels), registered while the hub lives.
class FightMode final : public IHubMode, public Fight::IFightSceneHost, public Fight::IHudCommandCenter {
public:
    using Callback = std::function<void()>;

    explicit FightMode(CommandCenterController& _hub) : hub(_hub) {}
    FightMode(const FightMode&) = delete;
    FightMode& operator=(const FightMode&) = delete;

    // --- Mode: entering it loads the fight scene, hides the bridge and shows the fight once its
    // controller is there; leaving it waits for the fight to hide, then the HUD lets go of it.
    void Enter(Callback _onShown) override;
    void Hide(Callback _continuation) override;

    // --- Fight-scene host
    // The player's battleship HUD of the hub, which the fight takes over while it is on screen.
    Fight::IBattleshipStateUI* PlayerBattleshipStateUI() override;
    void ShowOutcome(const Outcomes::OutcomeResult& _applied, const Outcomes::OutcomeResult* _displayed,
                     std::function<void()> _acknowledged) override;
    void SetSystemViewMode() override;
    // The star system behind the glass follows the fight's camera and keeps the enemy's wreck in
    // front of the point of interest; without a star system these are skipped.
    void MoveFightToSystemView() override;
    void ApplyCameraTransition(float _x, bool _toFight) override;
    void UseAsForegroundObject(Fight::IBattleshipTopViz* _topViz) override;
    void HideFrontObject() override;
    // Read from the current point of interest, which draws its foreground battleship damaged or not.
    bool ForegroundBattleshipIsDamaged() const override;
    void ShowSurrenderPanel(const std::string& _title, const std::string& _message,
                            const Outcomes::OutcomeResult& _offered,
                            std::function<void(bool)> _answered) override;
    void ShowSurrenderResources(bool _shown) override;

    // --- What the battleship HUD's widgets ask of the hub
    Fight::IHudInfoPopup* UnitInfoPopup() override;
    void ShowCoreSystemPanels(float _delay) override;
    void HideCoreSystemPanels() override;

    // The hub goes: the fight's display and the surrender panel are no longer followed.
    void Release();

private:
    void Show(Callback _callback);

    CommandCenterController& hub;
    Engine::Subscription fightHandle;
    Engine::Subscription surrenderClosed;
};

}  // namespace Velmora::CommandCenter
