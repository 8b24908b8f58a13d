#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/TweenHandle.h"

#include "1_foundation/definitions/BattleshipRoom.h"
#include "2_rules/playerstatus/DockState.h"
#include "2_rules/playerstatus/DockType.h"
#include "4_game/fight/admirals/player/IBattleshipStateInputUI.h"
#include "4_game/fight/flow/IBattleshipStateUI.h"
#include "6_screens/fight/hud/BattlefieldHudView.h"
#include "6_screens/fight/hud/DockUIInput.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Velmora::Engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::PlayerStatus {
class BattleshipState;
}

namespace Velmora::Fight {

class AbstractDeployable;
class BattleshipLifeUI;
class BattleshipStateForFight;
class CriticalUIManager;
class DeployableCandidateUI;
class DeployableCandidatesPanelUI;
class Dock;
class DockUI;
class DockUIGroup;
class HexGabaritUI;
class DeployableOfficer;
class IDock;
class IHudFightView;
class InhibitedFightUI;
class ResourcesUI;
class RoomUI;

// The status HUD of one battleship, drawn on the desktop's side bar: the hull gauge, the hull,
// squadrons and weapons rooms with their critical widgets, the squadron and weapon docks, the
// three hangars (officers, squadrons, weapons), the squadrons still deployable and the rooms'
// critical-recovery countdowns, and a red flash when the player's hull is hit in a fight. It is
// the one place where a battleship state is stepped: every frame by the frame's scaled time.
class BattleshipStateUI : public Engine::ComponentOf<BattleshipStateUI>,
                          public IBattleshipStateUI,
                          public IBattleshipStateInputUI {
public:
    static constexpr float SIDE_BAR_WIDTH = 420.0f;

    BattleshipStateUI() = default;
    BattleshipStateUI(const BattleshipStateUI& _other) : ComponentOf<BattleshipStateUI>(_other) {}
    ~BattleshipStateUI() override;

    // Draws the side bar's pieces under the HUD's object (once).
    void Build();
    void Init(std::shared_ptr<PlayerStatus::BattleshipState> _state, IHudFightView* _fightView);
    void Reset();
    void InitForFight(std::shared_ptr<BattleshipStateForFight> _fightState);
    // Also previews, on the battlefield, the area of a seated officer's ability while the officer
    // is hovered, until CleanAfterFight or the command-centre layout. The overlay may be missing.
    void InitForFight(HexGabaritUI* _officerGabarit, std::shared_ptr<BattleshipStateForFight> _fightState);
    void PrepareDockForFight(IHudFightView* _fightView);
    void CleanAfterFight() override;
    void SwitchToCommandCenterMode();
    void SwitchToCombatMode();
    void SetDockVisibility(bool _visible) override;
    void ToggleHangar(PlayerStatus::BattleshipRoom _room);
    // Lowers the status panel at the top left (hull boxes, rooms, docks and their hangars) by
    // `_inset` pixels, so a screen's own captions can stand above it; 0 puts it back at the top.
    void SetTopInset(float _inset) { topInset = _inset; }
    float TopInset() const { return topInset; }

    bool IsHidden() const override { return isHidden; }
    const std::shared_ptr<PlayerStatus::BattleshipState>& BattleshipState() const { return state; }
    BattleshipLifeUI& LifeUI() const { return *lifeUI; }
    RoomUI& Room(PlayerStatus::BattleshipRoom _room) const;
    DockUIGroup& SquadronsDockUIGroup() const { return *squadronGroup; }
    DockUIGroup& WeaponDockUIGroup() const { return *weaponGroup; }
    DeployableCandidatesPanelUI& OfficerCandidatesPanelUI() const { return *officerHangar; }
    DeployableCandidatesPanelUI& SquadronCandidatesPanelUI() const { return *squadronHangar; }
    DeployableCandidatesPanelUI& WeaponCandidatesPanelUI() const { return *weaponHangar; }
    CriticalUIManager& CriticalManager() const { return *criticalManager; }
    const std::string& SquadronLeftCountText() const;
    // How far the rooms' critical lines push the column down now: what stands under it follows.
    float CriticalLinesHeight() const;
    bool CriticalRecoveryShown(PlayerStatus::BattleshipRoom _room) const;
    const std::string& CriticalRecoveryText(PlayerStatus::BattleshipRoom _room) const;
    float ImpactAlpha() const;
    bool ImpactActive() const;

    // The intensity of the flash for a hit of `_amount` points.
    static float ImpactIntensity(float _amount);

    // The fight scene's view of the HUD; the battlefield view, when it is the fight view hub,
    // becomes the HUD's fight view.
    void Show() override;
    void PrepareDockForFight(IBattlefieldUI* _battlefieldUI) override;
    void Init(PlayerStatus::BattleshipState& _state, IBattlefieldUI* _battlefieldUI) override;
    void InitForFight(Engine::GameObject* _officersAreaOverlay,
                      BattleshipStateForFight& _battleship) override;
    // The HUD's fight view made from the hub, or null when it has none.
    BattlefieldHudView* HubView() const { return hubView.get(); }

    // The player's fight controller's view of the dock buttons, in dock order.
    std::span<IDockUI* const> SquadronDockUIs() const override;
    std::span<IDockUI* const> WeaponDockUIs() const override;
    // The controller's view of one of the HUD's buttons, or null.
    IDockUI* InputOf(const DockUI& _dockUI) const;
    // The player's resource counters and inhibited fights, shown in the command-centre layout.
    ResourcesUI& Resources() const { return *resourcesUI; }
    InhibitedFightUI& InhibitedFight() const { return *inhibitedFightUI; }
    // The inhibited-fight panel, or null before the HUD is built.
    InhibitedFightUI* InhibitedFightPanel() const { return inhibitedFightUI; }
    // Set by a screen that shows and hides the resource counters and the inhibited-fight panel
    // itself (the command centre's HUD rule): the HUD's modes then only refresh their display.
    bool commandCenterWidgetsShownByHost = false;
    // A room's support dock button hovered or left: the popup follows it as it does the other docks.
    void OnSupportDockHoveredChangedCb(DockUI& _dockUI) { OnDockHoveredChangedCb(_dockUI); }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The height of a room's criticals line under its header: none while it shows nothing there.
    float CriticalsLine(std::size_t _room) const;
    void SubscribeDock(IDock& _dock);
    void OnDockAddedCb(IDock& _dock);
    void OnDockStateChangedCb(Dock& _dock, DockState _current);
    void OnCandidatesShowingOrShownCb(DeployableCandidatesPanelUI& _panel);
    void OnOfficerListChangedCb();
    void RefreshCriticalRecoveryHolders();
    void OnHealthChange(float _amount);
    void ResetImpact();
    DeployableCandidatesPanelUI* HangarOf(DockType _type) const;
    DockUIGroup* GroupOf(DockType _type) const;

    std::shared_ptr<PlayerStatus::BattleshipState> state;
    IHudFightView* fightView = nullptr;
    bool isHidden = false;
    float impactPercent = 0.0f;
    float impactIntensity = 0.0f;
    int shownSquadronCount = -1;
    Engine::TweenHandle impactSequence;
    std::vector<Engine::Subscription> stateSubscriptions;
    std::vector<Engine::Subscription> dockSubscriptions;
    std::vector<Engine::Subscription> hangarSubscriptions;

    BattleshipLifeUI* lifeUI = nullptr;
    std::array<RoomUI*, 3> rooms{};
    DockUIGroup* squadronGroup = nullptr;
    DockUIGroup* weaponGroup = nullptr;
    DeployableCandidatesPanelUI* officerHangar = nullptr;
    DeployableCandidatesPanelUI* squadronHangar = nullptr;
    DeployableCandidatesPanelUI* weaponHangar = nullptr;
    CriticalUIManager* criticalManager = nullptr;
    Engine::UIText* squadronLeftCountText = nullptr;
    std::array<Engine::GameObject*, 3> recoveryHolders{};
    std::array<Engine::UIText*, 3> recoveryTexts{};
    // The value each countdown shows, so that its text is made only when it changes.
    std::array<std::array<char, 16>, 3> shownRecovery{};
    Engine::UIImage* impactImage = nullptr;
    Engine::GameObject* sideBar = nullptr;
    float topInset = 0.0f;

    IHudFightView* HubViewFor(IBattlefieldUI* _battlefieldUI);
    void RefreshDockInputs() const;
    std::unique_ptr<BattlefieldHudView> hubView;
    mutable std::vector<std::unique_ptr<DockUIInput>> dockInputs;
    mutable std::vector<IDockUI*> squadronDockInputs;
    mutable std::vector<IDockUI*> weaponDockInputs;
    ResourcesUI* resourcesUI = nullptr;
    InhibitedFightUI* inhibitedFightUI = nullptr;
    void RefreshCommandCenterWidgets(bool _commandCenter);
    // The unit information popup follows the docks and hangar cards under the pointer.
    void SubscribeInfoPopup();
    void OnDockHoveredChangedCb(DockUI& _dockUI);
    void OnDockDeployableChanged(AbstractDeployable* _previous, AbstractDeployable* _current);
    void OnCandidateHoveredChangedCb(DeployableCandidateUI& _card);
    std::vector<Engine::Subscription> popupSubscriptions;

public:
    // The overlay that previews a hovered officer's ability, or null.
    HexGabaritUI* OfficerGabarit() const;

private:
    void OnOfficerHoveredChangedDuringFightCb(DeployableOfficer& _officer);
    void ShowOfficerAbility(DeployableOfficer& _officer, HexGabaritUI& _overlay);
    void StopOfficerPreview();
    Engine::ObjectHandle<HexGabaritUI> officerGabarit;
    std::vector<Engine::Subscription> officerHoverSubscriptions;
};

}  // namespace Velmora::Fight
