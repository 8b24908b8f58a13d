#pragma once

#include "4_game/fight/admirals/player/ControlMode.h"
#include "4_game/fight/admirals/player/SelectableRef.h"
#include "4_game/fight/admirals/player/UnitInfoUITeamColor.h"

#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Toggle.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/IAndroidBackButtonListener.h"

#include <array>
#include <functional>
#include <vector>

namespace Velmora::Fight {

class HcoSquadron;
class HexCell;
class IUnitInfoPopupUI;
class SquadronDefinition;

// The touch and pad platforms' unit panel. When the player selects a unit, a battleship weapon or
// a squadron being launched, the fight view attaches the object and shows the panel; the fight
// stays paused while it is open, and resuming the fight closes it. It names the object and the
// control mode, shows when the object cannot receive orders, opens the unit information popup,
// steps through the player's deployed objects in dock order and through valid target cells,
// forces waypoint mode in the player controller and undeploys the object's dock. It answers the
// back key.
class ModalBattlefieldControllerUI : public UnitInfoUITeamColor,
                                     public Engine::IPointerEnterHandler,
                                     public Engine::IPointerExitHandler,
                                     public UI::IAndroidBackButtonListener {
public:
    // The deployable kinds the panel cycles.
    enum class ObjectType { squadron = 0, weapon = 1, officer = 2, none = 3 };
    enum class PadHint {
        SelectObject,
        SelectDestination,
        SelectTarget,
        CancelAction,
        Undeploy,
        ToggleWaypoint,
        UnitNavigation,
        WeaponNavigation,
        MoveTarget,
        ExploreCell,
        QuickTarget,
        Count
    };
    static constexpr float APPARITION_DURATION = 0.25f;
    static constexpr float DIMMED_ALPHA = 0.25f;

    // Scene references.
    Engine::ObjectHandle<Engine::GameObject> overlay;
    Engine::ObjectHandle<Engine::GameObject> container;
    Engine::ObjectHandle<Engine::CanvasGroup> containerGroup;
    Engine::ObjectHandle<Engine::UIText> modeTitle;
    Engine::ObjectHandle<Engine::CanvasGroup> objectSelector;
    Engine::ObjectHandle<Engine::UIText> objectSelectorName;
    Engine::ObjectHandle<Engine::GameObject> cannotRecieveOrder;
    Engine::ObjectHandle<Engine::GameObject> boostContainer;
    Engine::ObjectHandle<Engine::GameObject> upArrow;
    Engine::ObjectHandle<Engine::GameObject> downArrow;
    Engine::ObjectHandle<Engine::GameObject> infoButton;
    Engine::ObjectHandle<Engine::GameObject> undeployButton;
    Engine::ObjectHandle<Engine::GameObject> cancelButton;
    Engine::ObjectHandle<Engine::GameObject> previousButton;
    Engine::ObjectHandle<Engine::GameObject> nextButton;
    Engine::ObjectHandle<Engine::UIText> waypointToggleMessage;
    Engine::ObjectHandle<Engine::Toggle> waypointToggle;
    Engine::ObjectHandle<Engine::GameObject> cannotMoveSign;
    std::array<Engine::ObjectHandle<Engine::CanvasGroup>, static_cast<std::size_t>(PadHint::Count)> padHints;

    ModalBattlefieldControllerUI();
    ~ModalBattlefieldControllerUI() override;

    // The command centre's unit information popup, when there is one.
    void SetInfoPopup(IUnitInfoPopupUI* _popup) { infoPopup = _popup; }

    void Attach(ISelectable* _object, PlayerStatus::Team _team);
    void Show(bool _instant);
    void Hide(bool _instant);
    void HideInfo();
    void CloseAll();
    void RequestInfo(ISelectable* _object);
    void RefreshInfo();
    void OnShowInfoClicked();
    void OnCloseClicked();
    void OnUndeployedClicked();
    void OnWaypointValueChange(bool _active);
    void OnToggleWaypointFromInput();
    void SetWaypointMode(bool _active, bool _cancelPath);
    void OnPauseStatusChangedCb(bool _paused);
    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void UnBlockRaycasts();
    bool IsOverridingInGameMenu() const override { return false; }
    void TriggerAndroidBackButtonReaction() override { OnCloseClicked(); }
    void TryExecCallback();
    void TryShowInfo();

    // Object and target cycling.
    static void FillDeployedObjectList(std::vector<SelectableRef>& _list, ObjectType _type,
                                       PlayerStatus::Team _team);
    void FillDeployedObjectList() { FillDeployedObjectList(deployedObjects, objectType, objectTeam); }
    void OnNextObjectClicked() { StepObject(1); }
    void OnPreviousObjectClicked() { StepObject(-1); }
    void SelectObject(ISelectable* _object);
    void OnChangeTeamFromInput();
    void FillWithValidTargets(std::vector<HexCell*>& _list) const;
    static void AddSquadronCells(PlayerStatus::Team _team, std::vector<HexCell*>& _list);
    static void AddBattleshipCells(PlayerStatus::Team _team, std::vector<HexCell*>& _list);
    static void AddTurretsCells(std::vector<HexCell*>& _list, PlayerStatus::Team _team);
    void OnNextTargetFromInput() { StepTarget(true); }
    void OnPrevTargetFromInput() { StepTarget(false); }

    bool IsActive() const { return mode != ControlMode::none; }
    bool IsWaypointModeActive() const;
    ControlMode Mode() const { return mode; }
    ISelectable* AttachedObject() const { return attachedObject.Get(); }
    ObjectType AttachedObjectType() const { return objectType; }
    bool InfoIsShown() const { return infoIsShown; }
    // The pad's hints over a squadron's card: stepping through its abilities' descriptions, faded
    // when it has none, and through its status bar, faded while the bar is empty.
    void RefreshInfoAndStatusCommand(const SquadronDefinition* _squadron);
    float CycleInfoHintAlpha() const { return cycleInfoHintAlpha; }
    float ExploreStatusHintAlpha() const { return exploreStatusHintAlpha; }
    // The card shows a squadron: the pad's commands of its abilities and status bar stand.
    bool InfoShowsSquadron() const { return infoIsShown && infoSquadron != nullptr; }
    IUnitInfoPopupUI* InfoPopup() const { return infoPopup; }
    bool LockByCritic() const;
    bool IsLockByGuerrilla() const;
    bool CannotReceiveOrder() const { return LockByCritic() || IsLockByGuerrilla(); }
    bool CanUndeploy() const;
    const std::vector<SelectableRef>& DeployedObjects() const { return deployedObjects; }

protected:
    void OnDestroy() override;

private:
    void StepObject(int _direction);
    void StepTarget(bool _next);
    void ShowObjectInfo(ISelectable* _object);
    void RefreshButtons();
    void RefreshButtonForConsole();
    void RefreshCommands();
    void SetHeaderAlpha(float _alpha);
    void KillApparition();
    void WithdrawPauseRequest();
    std::shared_ptr<HcoSquadron> AttachedSquadronUnit() const;
    static bool IsSquadron(ISelectable* _object);
    static const SquadronDefinition* SquadronDefinitionOf(ISelectable* _object);

    SelectableRef attachedObject;
    PlayerStatus::Team objectTeam = PlayerStatus::Team::none;
    ObjectType objectType = ObjectType::none;
    std::vector<SelectableRef> deployedObjects;
    std::vector<SelectableRef> tmpDeployedObjects;
    mutable std::vector<HexCell*> tmpTargets;
    ControlMode mode = ControlMode::none;
    Engine::SequenceHandle apparitionSequence;
    std::function<void()> onShowCallback;
    bool infoOnShow = false;
    bool infoIsShown = false;
    const SquadronDefinition* infoSquadron = nullptr;
    float cycleInfoHintAlpha = 1.0f;
    float exploreStatusHintAlpha = 1.0f;
    bool cancelWaypointPath = true;
    bool pauseRequested = false;
    bool backKeyRegistered = false;
    IUnitInfoPopupUI* infoPopup = nullptr;
    Engine::Subscription popupHidden;
    Engine::Subscription toggleChanged;
    bool toggleSubscribed = false;
};

}  // namespace Velmora::Fight
