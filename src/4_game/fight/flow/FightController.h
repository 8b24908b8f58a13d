#pragma once

#include "4_game/fight/flow/FightBuilder.h"

#include "1_foundation/core/FsmListenerBehaviour.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/ui/DisplayableHandleMany.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}
namespace Velmora::UI {
class InputContext;
}
namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Fight {

class BattleshipDefinition;
class IBattleshipTopViz;
class IFightSceneHost;
class IFightTutorials;
class IPlayerFightInput;
class IRoomControlUI;

// A plane given by a point and its normal.
struct FightPlane {
    Engine::Vector3 point;
    Engine::Vector3 normal;
};

// Drives the fight scene through its state machine (content/fsm/Fight): sets each fight up, shows
// it with a 1.5 s camera transition (the fight opens paused), runs the opening tutorials, starts
// the fight, shows the victory outcome or hands over on defeat, answers the enemy's surrender
// offer and hides the fight again. It also places the fight in the world (the battlefield's own
// space is the local space of the controller's transform) and lets a gamepad move the grid's
// selection and cycle through the HUD's side elements. One controller exists at a time.
//
// What the scene has around it comes in through small interfaces, each optional: the views
// (FightBuilder::Views), the screen hosting the fight (IFightSceneHost), the player's command
// input (IPlayerFightInput), the tutorials (IFightTutorials) and the root flow's event sender.
class FightController : public Engine::ComponentOf<FightController, Core::FsmListenerBehaviour> {
public:
    enum class FightVisibilityStatus {
        InSystem = 0,
        TransitioningToSystem = 1,
        TransitioningToFight = 2,
        InFight = 3
    };
    using RootEventSender = std::function<void(std::string_view)>;

    static constexpr float CAMERA_TRANSITION_DURATION = 1.5f;
    static constexpr Engine::Vector3 PLAYER_BATTLESHIP_OUT_OF_CAM_POSITION{0.0f, -4.0f, 0.0f};

    // The overlays handed to the player's command input when the fight starts.
    struct Overlays {
        Engine::GameObject* battleshipWeaponGabarit = nullptr;
        Engine::GameObject* battleshipDesinationWeaponGabarit = nullptr;
        Engine::GameObject* hexPathUI = nullptr;
        Engine::GameObject* hexGabaritUI = nullptr;
    };

    // Scene settings.
    float axisToInputThreshold = 0.5f;
    float delayBeforeAxisHold = 0.5f;
    float maxAxisInputPerSecondsWhenHolding = 30.0f;
    float cardinalNavigationThreshold = 15.0f;
    // The fight scene loaded on its own by the root flow shows itself once hidden, while the game's
    // main screen is the fight.
    bool startShowingWhenHidden = false;
    std::vector<Engine::GameObject*> fightOnlyItems;
    UI::InputContext* fightInputContext = nullptr;
    std::vector<UI::InputContext*> gridNavigationInputContext;
    Engine::GameObject* cameraAngleViewPosition = nullptr;
    Overlays overlays;
    IRoomControlUI* playerRoomControlUI = nullptr;
    IRoomControlUI* enemyRoomControlUI = nullptr;

    FightController() = default;
    // A copy has the settings and none of the links.
    FightController(const FightController& _other);
    ~FightController() override;

    static FightController* Instance();
    // How root events reach the root state machine (the root flow sets it); without it they are
    // reported and dropped.
    static void SetRootEventSender(RootEventSender _sender) { RootSender() = std::move(_sender); }
    static void SetPlayerInput(IPlayerFightInput* _input) { PlayerInputSlot() = _input; }
    static void SetTutorials(IFightTutorials* _tutorials) { TutorialsSlot() = _tutorials; }
    static void ResetLinks();

    FightBuilder& Builder() { return fightBuilder; }
    // The views and the host, set by the scene before the fight is set up.
    void SetViews(const FightBuilder::Views& _views);
    void SetHost(IFightSceneHost* _host);

    void StartShowing() { SendEvent("start-showing"); }
    // The handle that reports the fight's views shown or hidden.
    UI::DisplayableHandleMany& DisplayHandle() { return displayableHandle; }
    void StartHidding() { SendEvent("start-hidding"); }
    bool ShoulShowBattleshipStateUI();
    float CameraTransitionSequenceNormalizedTime() const;
    FightVisibilityStatus VisibilityStatus() const { return visibilityStatus; }
    Engine::Vector3 EnemyAnchorRelativePosition() const;
    IBattleshipTopViz* GetBattleshipTopVizForTeam(PlayerStatus::Team _team) const;
    void RestoreBattleshipStateUI(bool _withDocks);
    void ToggleFightView();
    bool VictoryFromSurrender() const { return victoryFromSurrender; }
    bool HasWon() const { return hasWon; }
    const Outcomes::OutcomeResult& OutcomeResult() const { return outcomeResult; }

    // The enemy offers to surrender; the answer comes back through OnSurrenderConfirmCb.
    void ShowSurrenderDialog();
    void OnSurrenderConfirmCb(bool _accepted);
    // The message of the surrender offer: the enemy faction's own when it has a translation.
    static std::string SurrenderMessageKey(const BattleshipDefinition* _enemy);
    // A player officer died or was injured: a confirm dialog tells it (and pauses the fight).
    static void OnPlayerOfficerRemovedCb(PlayerStatus::OfficerState& _officer);
    // Victory and defeat acknowledgement.
    void OnOutcomeAcknowledgedButtonClick();
    // The run's last fight has no outcome panel: the victory is acknowledged once its state has settled.
    Engine::Routine AcknowledgeLastVictoryAfterThisFrame();

    // A camera pose.
    struct CameraPose {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };
    // The system camera's pose in the fight view: relative to its system-view pose, the pose the
    // fight viewpoint (`_fightCameraInFight`) has relative to the fight camera's place as seen from
    // the system view (`_fightCameraFromSystem`).
    static CameraPose SystemCameraFightPose(const CameraPose& _fightCameraInFight,
                                            const CameraPose& _fightCameraFromSystem,
                                            const CameraPose& _systemCameraInSystem);

    // World placement.
    static Engine::Vector3 GetBattlefieldUp();
    static Engine::Vector3 GetBattlefieldForward();
    static Engine::Vector3 GetBattlefieldRight();
    static Engine::Vector3 GetBattlefieldLeft();
    static FightPlane GetBattlefieldPlane();
    static Engine::Vector3 GetFightPosition(Engine::Vector3 _worldPosition);
    static Engine::Vector3 GetFightPosition(float _x, float _y, float _z) {
        return GetFightPosition({_x, _y, _z});
    }
    static Engine::Vector3 GetWorldPosition(Engine::Vector3 _fightPosition);
    static Engine::Vector3 GetWorldPosition(float _x, float _y, float _z) {
        return GetWorldPosition({_x, _y, _z});
    }
    static Engine::Quaternion GetFightRotation(Engine::Quaternion _worldRotation);
    static Engine::Quaternion GetFightRotation(Engine::Vector3 _euler) {
        return GetFightRotation(Engine::Quaternion::Euler(_euler));
    }
    static Engine::Quaternion GetWorldRotation(Engine::Quaternion _fightRotation);
    static Engine::Quaternion GetWorldRotation(Engine::Vector3 _euler) {
        return GetWorldRotation(Engine::Quaternion::Euler(_euler));
    }

    // Gamepad.
    void SelectNextUINavigationElementFromInput() { SelectUINavigationElement(1); }
    void SelectPreviousUINavigationElementFromInput() { SelectUINavigationElement(-1); }
    void TryCancelNavigation();
    void CancelNavigationFromInput() { TryCancelNavigation(); }
    void OpenHullRoomFromInput();
    void OpenSquadronRoomFromInput();
    void OpenWeaponRoomFromInput();
    void OpenEnemySquadronRoomFromInput();
    // The stick over the grid while one of the grid's input contexts listens (the per-frame
    // step's second half), and the move it makes from a stick reading at an unscaled time.
    void ProcessGridMove();
    void MoveGridSelection(Engine::Vector2 _axis, double _unscaledNow);
    std::vector<Engine::GameObject*>& UIHudNavigationList() { return uiHudNavigationList; }
    int GridNavHoldCount() const { return gridNavHoldCount; }

    void Read(Engine::FieldReader& _fields) override;
    static void Register();

protected:
    void DeclareFsmListenerMethods(MethodList& _methods) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    using Phase = Core::FsmListenerPhase;

    static FightController*& InstanceSlot();
    static RootEventSender& RootSender();
    static IPlayerFightInput*& PlayerInputSlot();
    static IFightTutorials*& TutorialsSlot();
    static void SendRootEvent(std::string_view _event);
    IFightSceneHost& Host();

    void OnInitEntered(Phase, std::string_view, std::string_view);
    void OnHiddenEntered(Phase, std::string_view, std::string_view);
    void OnFightSetupEntered(Phase, std::string_view, std::string_view);
    void OnFightSetupUpdated(Phase, std::string_view, std::string_view);
    void OnShowingEntered(Phase, std::string_view, std::string_view);
    void OnTutorialEntered(Phase, std::string_view, std::string_view);
    void OnFightEntered(Phase, std::string_view, std::string_view);
    void OnVictoryEntered(Phase, std::string_view, std::string_view);
    void OnShowDefeatDialogEntered(Phase, std::string_view, std::string_view);
    void OnHiddingEntered(Phase, std::string_view, std::string_view);
    void OnFightEndedEntered(Phase, std::string_view, std::string_view);

    void InstantHide();
    void SetupNewFight();
    void RebuildDisplayHandle();
    void StartTransition(bool _toFight);
    void OnBattlefieldViewShown();
    void OnGridViewShown();
    void OnGridViewHidden();
    void SetFightOnlyItemsActive(bool _active);
    void TutorialStep(int _step);
    void LaterFightTutorialStep(int _step);
    // Whether the player's battleship has an officer dock and an officer to seat in it.
    static bool CanSeatAnOfficer();
    void EndTutorials(bool _waitForAll);
    void SelectUINavigationElement(int _direction);

    FightBuilder fightBuilder;
    IFightSceneHost* host = nullptr;
    std::unique_ptr<IFightSceneHost> defaultHost;
    UI::DisplayableHandleMany displayableHandle;
    Engine::SequenceHandle camerasTransitionSequence;
    float transitionProgress = 0.0f;
    FightVisibilityStatus visibilityStatus = FightVisibilityStatus::InSystem;
    Outcomes::OutcomeResult outcomeResult;
    Outcomes::OutcomeResult surrenderOutcomeResult;
    Outcomes::OutcomeResult displayedResult;
    bool victoryFromSurrender = false;
    bool hasWon = false;
    bool surrenderPending = false;
    // The enemy's top view handed to the star system at victory: the wreck that dies once the
    // victory is acknowledged. The star system may let it go before that (its object's handle
    // then reads empty).
    IBattleshipTopViz* enemyWreck = nullptr;
    Engine::ObjectHandle<Engine::GameObject> enemyWreckObject;

    Engine::Subscription handleShown;
    Engine::Subscription handleHidden;
    Engine::Subscription battlefieldViewShown;
    Engine::Subscription gridViewShown;
    Engine::Subscription gridViewHidden;
    Engine::Subscription surrenderProposal;
    Engine::Subscription officerRemoved;
    Engine::Subscription confirmPanelShown;

    // Gamepad.
    double lastGridAxisMoveAt = 0.0;
    double firstGridAxisMoveAt = 0.0;
    bool hadValidGridNavInput = false;
    int gridNavHoldCount = 0;
    std::vector<Engine::GameObject*> uiHudNavigationList;
};

}  // namespace Velmora::Fight
