#pragma once

#include "4_game/fight/admirals/player/PlayerControllerEvent.h"
#include "4_game/fight/admirals/player/Raycaster.h"
#include "4_game/fight/admirals/player/SelectableRef.h"
#include "4_game/fight/admirals/player/ViewRef.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"

#include "1_foundation/core/FsmListenerBehaviour.h"
#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/engine/Subscription.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Fight {

class AbstractDeployable;
class DeployableSquadron;
class DeployableWeapon;
class Dock;
class HcoSquadron;
class HexCell;
class HexCellObject;
class IBattleshipStateInputUI;
class IDeployableCandidatesPanelUI;
class IDockUI;
class IHcoSquadronViz;
class IHexCellUI;
class IHexGabaritUI;
class IHexPathUI;
class IMovable;

// The player's admiral in a fight. It turns clicks and taps on the battlefield (from the pointer
// picking), dock buttons, dock candidate panels, dock shortcut keys and the modal unit panel into
// a selection and orders, which it gives through the admiral base like the enemy AI does (dock
// undeploys go through the dock). The selection workflow is the state machine beside it on its
// scene object ("fsm/PlayerController"): the controller listens to its states and drives it only
// by sending named events. While a squadron is selected it previews the path to the pointed cell
// and places waypoints; while a weapon is selected it lays the weapon's area over the grid. Fire
// orders given during a pause stay revocable until the fight resumes.
class PlayerController : public Core::FsmListenerBehaviour, public AbstractAdmiralController {
public:
    static constexpr const char* GRAPH_RESOURCE = "fsm/PlayerController";
    static constexpr std::string_view CANNOT_MOVE_KEY = "velx.fight.squadron.cannot.move";

    // What the path preview shows under the pointer.
    enum class PreviewCursor { Default, Move, Chase, Control, NotPossible, CriticalLocked, Target };

    PlayerController();
    ~PlayerController() override;

    // The registered controller, else the first found in the loaded scenes (then kept).
    static PlayerController* Instance();
    static void ResetStatics();

    PlayerStatus::Team Team() const override { return PlayerStatus::Team::player; }
    // Once, when the command centre starts: the battleship's initial deployments, instantaneous.
    void Init() override;
    // The per-frame step: the admiral base's, then dock shortcuts and the undeploy key.
    void Update() override;

    // Scene references.
    void SetDeployableCandidatesPanels(std::vector<IDeployableCandidatesPanelUI*> _panels);
    void SetPlayerBattleshipStateUi(IBattleshipStateInputUI* _ui) { playerBattleshipStateUi = _ui; }

    // --- Fight set-up and reset
    void InitPlayerControllerForFight(IHexGabaritUI* _weaponGabarit, IHexGabaritUI* _weaponDestinationGabarit,
                                      IHexPathUI* _hexPathUI, IHexGabaritUI* _deployTeleportGabarit);
    void FightRelatedReset();

    // --- Selection
    ISelectable* SelectedSelectable() const { return selectedSelectable.Get(); }
    void SelectSelectable(ISelectable* _selectable, bool _cancelPreviousAction);
    void DeselectSelectable() { SelectSelectable(nullptr, true); }
    void DeselectMovable() { SendFsmEvent(PlayerControllerEvent::squadronUnselected); }
    std::shared_ptr<HcoSquadron> GetSelectedHcoSquadron(ISelectable* _selectable = nullptr) const;
    IHcoSquadronViz* GetSelectedHcoSquadronViz(ISelectable* _selectable = nullptr) const;
    std::shared_ptr<HexCellObject> GetSelectedHco(ISelectable* _selectable = nullptr) const;
    IDockUI* GetSelectedDockUI() const;

    // --- Docks
    void ActivateDockAction(IDockUI& _dockUI, bool _cancelPreviousAction);
    void UndeployFromDock(const std::shared_ptr<Dock>& _dock);
    void DeployOnDock(const std::shared_ptr<Dock>& _dock,
                      const std::shared_ptr<AbstractDeployable>& _deployable);

    // --- Destination and path preview
    bool IsControlMode() const;
    void SetForceWaypointMode(bool _forced) { forcedWaypointMode = _forced; }
    void SquadronPathRefresh(IHexCellUI* _cellUI);
    void SelectSquadronDestination(IHexCellUI* _cellUI, const Raycaster::SquadronVizList& _visuals);
    bool DestinationIsReachable(IHexCellUI* _cellUI, IHexCellUI* _hoveredCellUI);
    void CleanPath();
    std::span<HexCell* const> PathControlPoints() const { return pathControlPoints; }
    PreviewCursor CurrentPreviewCursor() const { return previewCursor; }

    // --- Weapon target
    IHexGabaritUI* BattleshipWeaponGabarit() const { return battleshipWeaponGabarit.Get(); }
    void InitWeaponGabarit(DeployableWeapon& _weapon);
    void SelectWeaponTarget(IHexCellUI* _cellUI);

    // --- Orders given while paused
    void RememberWeaponActionIfNeeded(DeployableWeapon* _weapon);
    void CancelPendingWeaponActionIfPossible(DeployableWeapon* _weapon);
    void ClearMemorizedActions();
    const std::vector<std::shared_ptr<DeployableWeapon>>& WeaponsFiredDuringPause() const {
        return weaponsFiredDuringPause;
    }

    // Raised with each event sent to the state machine, before it is sent (for logs and tests).
    Engine::Event<std::string_view> OnEventSent;

protected:
    void DeclareFsmListenerMethods(MethodList& _methods) override;
    void Awake() override;
    void OnDestroy() override;

private:
    using Phase = Core::FsmListenerPhase;

    void SendFsmEvent(PlayerControllerEvent _event) { SendFsmEvent(ToString(_event)); }
    void SendFsmEvent(std::string_view _event);
    bool FightInProgress() const;
    static bool IsStandalone();
    static Raycaster* Picker() { return Raycaster::Instance(); }

    void SelectMovable();
    void SelectWeapon(DeployableWeapon& _weapon, bool _cancel);
    void DeselectWeapon();
    void RefreshSelectedMovable();
    void ShowCannotMoveIfNeeded();
    void ResetCursorFeedback();

    // State handlers.
    void OnEnteredAllStatesCb(Phase, std::string_view _state, std::string_view _fromState);
    void OnIdleEntered(Phase, std::string_view, std::string_view);
    void OnIdleExited(Phase, std::string_view, std::string_view);
    void OnSquadronSelectedEntered(Phase, std::string_view, std::string_view);
    void OnSquadronSelectedUpdated(Phase, std::string_view, std::string_view);
    void OnSquadronSelectedExited(Phase, std::string_view, std::string_view);
    void SquadronDestinationSelecting(Phase, std::string_view, std::string_view);
    void OnSquadronDestinationSelectingUpdate(Phase, std::string_view, std::string_view);
    void OnSquadronDestinationSelectingExit(Phase, std::string_view, std::string_view);
    void OnSquadronDestinationAcknowledged(Phase, std::string_view, std::string_view);
    void WeaponTargetSelectingEntered(Phase, std::string_view, std::string_view);
    void WeaponTargetSelectingExited(Phase, std::string_view, std::string_view);
    void WeaponTargetAcknowledged(Phase, std::string_view, std::string_view);
    void WeaponTargetAcknowledgedUpdated(Phase, std::string_view, std::string_view);

    // Picker and panel handlers.
    void ListenToSquadronSelection();
    void UnlistenToSquadronSelection();
    void OnSelectUnitOnBattlefieldCb(Raycaster::Button _button, IHexCellUI* _cellUI,
                                     const Raycaster::SquadronVizList& _visuals);
    void OnDoubleClickedCb(IHexCellUI* _cellUI, const Raycaster::SquadronVizList& _visuals);
    void OnSquadronDestinationSelectionCb(Raycaster::Button _button, IHexCellUI* _cellUI,
                                          const Raycaster::SquadronVizList& _visuals);
    void OnWeaponTargetSelectionCb(Raycaster::Button _button, IHexCellUI* _cellUI,
                                   const Raycaster::SquadronVizList& _visuals);
    void OnPauseStatusChangedCb(bool _paused);
    void OnMainSceneChangedCb(SceneName _previous, SceneName _current);
    void OnDeployableCandidateSelection(const std::shared_ptr<AbstractDeployable>& _deployable,
                                        IDockUI& _dockUI);
    void OnWeaponHovered(DeployableWeapon& _weapon);
    void HideWeaponGabarits();
    void DockShortcuts();

    // Path preview steps.
    bool IsLaunching() const;
    bool IsTeleporter() const;
    void InitDeploymentZone();
    void SetLastControlPointFromWaypoints(HcoSquadron* _unit);
    void WatchSelectedUnitRemoval();
    IHexCellUI* CellUIOf(const HexCell* _cell) const;

    // Scene references.
    std::vector<IDeployableCandidatesPanelUI*> deployableCandidatesPanels;
    bool hasCandidatePanels = false;
    std::vector<Engine::Subscription> candidateSubscriptions;
    IBattleshipStateInputUI* playerBattleshipStateUi = nullptr;

    // Overlays of the current fight.
    ViewRef<IHexGabaritUI> battleshipWeaponGabarit;
    ViewRef<IHexGabaritUI> battleshipDesinationWeaponGabarit;
    ViewRef<IHexPathUI> hexPathUI;
    ViewRef<IHexGabaritUI> deployTeleportGabaritUI;

    // Selection and order state.
    SelectableRef selectedSelectable;
    std::shared_ptr<IMovable> selectedMovable;  // the selection as the orders take it
    ViewRef<IHexCellUI> targetCellUI;
    std::weak_ptr<HexCellObject> targetHco;
    std::vector<HexCell*> pathControlPoints;
    std::vector<HexCell*> waypointScratch;
    bool needToApplyControlledMove = false;
    bool forcedWaypointMode = false;
    bool isListeningToRaycaster = false;
    std::vector<std::shared_ptr<DeployableWeapon>> weaponsFiredDuringPause;
    std::int64_t cancelFireFrameCount = 0;
    PreviewCursor previewCursor = PreviewCursor::Default;
    HexGabarit deploymentZone;

    Engine::Subscription selectionSubscription;
    Engine::Subscription destinationSubscription;
    Engine::Subscription weaponTargetSubscription;
    Engine::Subscription doubleClickSubscription;
    Engine::Subscription pauseStatusSubscription;
    Engine::Subscription mainSceneSubscription;
    // The dock of the selected weapon, or of a squadron whose destination is chosen while its dock
    // still readies it.
    Engine::Subscription selectedDockSubscription;
    Engine::Subscription squadronRemovedSubscription;
    std::vector<std::pair<const DeployableWeapon*, Engine::Subscription>> weaponHoverSubscriptions;
};

}  // namespace Velmora::Fight
