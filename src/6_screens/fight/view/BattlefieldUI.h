#pragma once

#include "6_screens/fight/view/BattlefieldFeedbackUI.h"
#include "6_screens/fight/view/BattlefieldInfoPopups.h"

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"
#include "2_rules/playerstatus/ISelectable.h"
#include "4_game/fight/flow/IBattlefieldUI.h"
#include "4_game/fight/flow/PlayerControllerState.h"
#include "6_screens/fight/view/BattlefieldInputView.h"
#include "6_screens/fight/view/HcoSquadronViz.h"
#include "6_screens/fight/view/HcoUI.h"
#include "6_screens/fight/view/HcoViz.h"
#include "6_screens/fight/view/WeaponFireWatch.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::UI {
class DisplayableHandle;
}

namespace Velmora::Fight::AI {
class AIController;
}

namespace Velmora::Fight {

class AbstractAdmiralController;

class BattleshipStateForFight;
class EffectRingViz;
class HcoSquadron;
class HcoSquadronShipViz;
class HcoSquadronViz;
class HcoViz;
class HexCellObject;
class HexGabaritCellUI;
class Projectile;
class ProjectileViz;
class VisualPool;
class IncomingDanger;
enum class SquadronType;

// The spine of the fight view. It steps the fight model once per frame with the scaled frame time
// (nothing else does), turns the model's events into visuals (units, squadrons, shots, effects,
// teleports, the blips of a hull's explosion zone), keeps the registry of unit and squadron visuals
// and answers lookups and the outline queries, applies the speed rules (fast-forward while held,
// pause toggling), and presents victory and defeat. Its subscriptions to a fight are scoped to
// that fight: they are dropped when the fight is cleaned and when the next one begins.
class BattlefieldUI : public Engine::ComponentOf<BattlefieldUI>,
                      public IBattlefieldUI,
                      public BattlefieldInputView {
public:
    BattlefieldUI();
    BattlefieldUI(const BattlefieldUI& _other);
    ~BattlefieldUI() override;

    static BattlefieldUI* Instance();

    Engine::Event<bool> OnPauseStatusChanged;
    // The player's command state, as its admiral reports it.
    Engine::Event<PlayerControllerState> OnPlayerStateChanged;

    // Scene values.
    float speedupDelay = 0.3f;
    float blackScreenDuration = 4.0f;

    // What the hub asks of the scene around it; each may be left empty.
    std::function<bool()> isTutorialVisible;
    std::function<bool()> isGameMenuOpen;
    std::function<bool()> isBossFight;
    // Shows the black screen over that many seconds and calls back once it is fully shown; false
    // when there is no black screen to show. Without it, or when it says false, the hub counts the
    // time itself on unscaled time.
    std::function<bool(float, std::function<void()>)> showBlackScreen;
    // Sends a state-machine event to the scene's machine; without it the hub looks for the machine
    // on its own object and its ancestors.
    std::function<void(std::string_view)> sendSceneEvent;
    // Clears the player's selection (the player's command input).
    std::function<void()> deselectPlayerSelection;
    // Plays the player's battleship's death on its top view (its modules blowing up one by one), as
    // the black screen of a lost fight comes up.
    std::function<void()> playPlayerDeath;
    // The fight UI around the grid: shown and hidden with the fight.
    std::function<void()> showFightUI;
    std::function<void()> hideFightUI;

    // Order of calls within a fight.
    void InitBeforeFightBuilt() override;
    void InitAfterFightBuilt() override;
    void StartShowing() override { InstantShow(); }
    void StartHiding() override { InstantHide(); }
    void InstantShow();
    void InstantHide() override;
    void ShowUIElements() override;
    const std::shared_ptr<UI::DisplayableHandle>& DisplayHandle() const { return displayableHandle; }

    // Speed.
    bool CanChangeSpeed() const override;
    void StartSpeedup();
    void EndSpeedup();
    void TogglePause();
    void CheckForSpeedup();
    bool ShouldActivateSpeedup() const;
    void OnBugReportOpenedCb();
    void OnBugReportClosedCb();
    bool BugReportIsOpen() const { return bugReportIsOpen; }

    // The admirals the hub talks to.
    void SetPlayerController(std::weak_ptr<AbstractAdmiralController> _controller);
    void SetAIController(std::weak_ptr<AI::AIController> _controller) {
        aiController = std::move(_controller);
    }
    PlayerControllerState PlayerState() const;

    // Lookups: first match, none when there is none.
    HcoViz* GetHcoVizFromHco(const HexCellObject* _hco) const override;
    HcoSquadronViz* GetSquadronVizFromSquadron(const HcoSquadron* _squadron) const override;
    const std::vector<HcoViz*>& HoveredOrSelectedHcoViz();
    const std::vector<HcoSquadronShipViz*>& SelectedAndHoveredSquadronShipViz();
    const std::vector<HcoSquadronShipViz*>& AttackedSquadronShipViz();
    int SquadronVizCount() const { return static_cast<int>(squadronVizList.size()); }
    int HcoVizCount() const { return static_cast<int>(hcoVizList.size()); }
    bool FightEnded() const { return fightEnded; }

    // Selection routing of touch and pad play (nothing on desktop).
    void OnObjectSelectedCb(ISelectable& _selectable);
    void DeselectFromPlayer(ISelectable& _selectable);

    // Model-event handlers and the view requests of the model.
    void OnHcoCreatedCb(const std::shared_ptr<HexCellObject>& _hco);
    void OnProjectileCreation(const std::shared_ptr<Projectile>& _projectile);
    void CreateHealingDome(Engine::Vector3 _fightPosition);
    void ForceSurrender();

    // An expanding, fading ring at a fight position, drawn under the unit holder.
    EffectRingViz* PlayEffect(Engine::Vector3 _fightPosition, Engine::Color _color, float _sizeFactor = 1.0f);
    // A shot's impact: a ring around a bright core, `_sizeFactor` times the plain ring's size.
    EffectRingViz* PlayImpact(Engine::Vector3 _fightPosition, Engine::Color _color, float _sizeFactor);
    // A hull part of a destroyed battleship blowing up where it stood: a blast in the warning colour
    // around a bright core, after `_delay` seconds.
    EffectRingViz* PlayHullPartBlast(Engine::Vector3 _fightPosition, float _delay);
    // A ring held around `_parent` until stopped.
    EffectRingViz* HoldEffect(Engine::GameObject& _parent, Engine::Color _color, float _radius);
    // The ring of the effect template `_templateId` of the template database (templates the
    // battlefield draws in code, such as a kamikaze's blast), remembered among the played effects.
    // An id the database does not hold is reported once per fight and plays the ring all the same.
    EffectRingViz* PlayTemplateEffect(std::string_view _templateId, Engine::Vector3 _fightPosition,
                                      Engine::Color _color, float _sizeFactor = 1.0f);
    // The effects played by id so far (their ids), newest last.
    const std::vector<std::string>& PlayedEffectIds() const { return playedEffectIds; }
    int ActiveTeleportTrails() const { return static_cast<int>(teleportTrails.size()); }

    Engine::GameObject& HcoHolder() const { return *hcoHolder; }
    VisualPool& ProjectilePool() const { return *projectilePool; }
    // The pool of ships of a squadron type, made on first use.
    const std::shared_ptr<VisualPool>& ShipPool(SquadronType _type);
    VisualPool& SquadronVizPool() const { return *squadronVizPool; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct UnitHooks {
        const HexCellObject* unit = nullptr;
        std::vector<Engine::Subscription> subscriptions;
    };
    struct TeleportTrail {
        Engine::ObjectHandle<EffectRingViz> trail;
        Engine::Vector3 to;
        float speed = 0.0f;
    };

    void Build();
    void Clean();
    void OnPlayerVictoryCb();
    void OnPlayerDefeatCb();
    void PlayEndOfFightMusic(bool _victory);
    // The hull parts of the side that lost blow up one after the other where they stood, as the
    // battlefield takes them away.
    void BlowUpHullParts(PlayerStatus::Team _loser);
    void SendSceneEvent(std::string_view _event);
    void OnHcoRemovedCb(const HexCellObject* _hco, bool _squadron);
    void OnEffectRequiredCb(std::string_view _effectId, Engine::Vector3 _position);
    void RememberPlayedEffect(std::string_view _effectId);
    void OnTeleportedCb(Engine::Vector3 _start, Engine::Vector3 _end);
    void OnHullPartDestroyedCb(const BattleshipStateForFight& _battleship);
    void RefreshVictoryCriticalWarning();
    void StepTeleportTrails(float _dt);
    void StepBlackScreen(float _dt);
    void PruneRegistry();

    std::shared_ptr<UI::DisplayableHandle> displayableHandle;
    Engine::GameObject* hcoHolder = nullptr;
    Engine::GameObject* hcoUIHolder = nullptr;
    Engine::GameObject* hcoUIHudHolder = nullptr;
    Engine::GameObject* incomingDangerHolder = nullptr;
    Engine::GameObject* visualFxHolder = nullptr;
    Engine::GameObject* poolHolder = nullptr;
    std::shared_ptr<VisualPool> squadronVizPool;
    std::shared_ptr<VisualPool> projectilePool;
    std::shared_ptr<VisualPool> effectPool;
    std::vector<std::pair<SquadronType, std::shared_ptr<VisualPool>>> shipPools;

    std::weak_ptr<BattleshipStateForFight> playerBattleship;
    std::weak_ptr<BattleshipStateForFight> enemyBattleship;
    std::weak_ptr<AbstractAdmiralController> playerController;
    std::weak_ptr<AI::AIController> aiController;
    std::vector<std::pair<const HexCellObject*, Engine::ObjectHandle<HcoSquadronViz>>> squadronVizList;
    std::vector<std::pair<const HexCellObject*, Engine::ObjectHandle<HcoViz>>> hcoVizList;
    std::vector<HcoViz*> hoveredHcoViz;
    std::vector<HcoSquadronShipViz*> selectedAndHoveredSquadronShipViz;
    std::vector<HcoSquadronShipViz*> attackedSquadronShipViz;
    std::vector<UnitHooks> unitHooks;
    std::vector<TeleportTrail> teleportTrails;
    std::vector<std::string> playedEffectIds;
    std::vector<std::string> reportedMissingEffectIds;
    std::vector<Engine::Subscription> fightSubscriptions;
    std::vector<Engine::Subscription> battleshipSubscriptions;
    Engine::Subscription playerStateHook;

    bool fightEnded = false;
    bool bugReportIsOpen = false;
    bool victoryCriticalWarningShown = false;
    double speedupAskedAt = 0.0;
    bool isFastForwardHeld = false;
    std::int64_t fastForwardReleaseAtFrame = -1;
    ISelectable* currentSelectedHco = nullptr;
    float blackScreenLeft = -1.0f;
    std::vector<Engine::Subscription> dangerSubscriptions;
    Engine::Subscription bossDangerHook;
    // Pools of the ship variants, by variant and squadron type.
    std::vector<std::pair<std::pair<int, SquadronType>, std::shared_ptr<VisualPool>>> variantShipPools;

public:
    // The fight scene's show/hide handle of the hub.
    std::shared_ptr<UI::AbstractDisplayableHandle> DisplayHandle() override;
    // There is no modal unit panel on the desktop: an information request has nowhere to go.
    void RequestInfo(ISelectable* _selectable) override;

protected:
    Engine::Event<bool>& PauseStatusEvent() override { return OnPauseStatusChanged; }

public:
    // Whether the warning that a critical effect still burns after the enemy's defeat is shown.
    bool IsVictoryCriticalWarningShown() const { return victoryCriticalWarningShown; }

    // The per-unit HUDs: on the unit canvas (`GetHcoUIFromHco`) and screen-facing ones
    // (`GetHcoUIHudFromHco`); first match, none when there is none.
    HcoUI* GetHcoUIFromHco(const HexCellObject* _hco) const override;
    HcoUI* GetHcoUIHudFromHco(const HexCellObject* _hco) const;
    int HcoUICount() const { return static_cast<int>(hcoUIList.size()); }

private:
    // Makes the HUD of a new unit: squadrons (flags included) and the spawned and other units
    // that have a visual; battleship parts show their life on the battleship's HUD and asteroids
    // have none.
    void CreateHcoUIs(const std::shared_ptr<HexCellObject>& _hco);

    std::vector<std::pair<const HexCellObject*, Engine::ObjectHandle<HcoUI>>> hcoUIList;
    std::vector<std::pair<const HexCellObject*, Engine::ObjectHandle<HcoUI>>> hcoUIHudList;

public:
    // The area templates' cell widgets: a free one (or a new one) moved under `_parent`, placed at
    // its origin; activating it is the caller's task. A freed widget waits inactive under the hub.
    HexGabaritCellUI& GetAvailableHexGabaritCellUI(Engine::GameObject& _parent);
    void FreeHexGabaritCellUI(HexGabaritCellUI& _widget);
    std::size_t AvailableHexGabaritCellUICount() const { return availableHexGabaritCellUI.size(); }
    const WeaponFireWatch& WeaponsWatch() const { return weaponFireWatch; }

private:
    std::vector<Engine::ObjectHandle<HexGabaritCellUI>> availableHexGabaritCellUI;
    WeaponFireWatch weaponFireWatch;

public:
    // The floating texts and notifications the battlefield asks for, subscribed with each fight.
    BattlefieldFeedbackUI feedback;
    // The unit information popups: hidden with each new fight and at victory, and the movable one
    // following the hovered unit on desktop.
    BattlefieldInfoPopups infoPopups;
    // A danger announced by the environment or the boss's power: its warning is made from the
    // template that comes with it, under the incoming-danger holder (no template, no warning).
    void OnIncomingDangerCreatedCb(const std::shared_ptr<IncomingDanger>& _danger,
                                   std::string_view _template);
    Engine::GameObject& IncomingDangerHolder() const { return *incomingDangerHolder; }
    // The pool of the ships a squadron's ship template stands for: a variant's own (driller,
    // aurora, EMP tower), else its type's.
    const std::shared_ptr<VisualPool>& ShipPoolFor(const HcoSquadron& _squadron);
    // The pool of the formation links a squadron in the phalanx's tortoise formation carries
    // (`PhalanxTortoiseFxController` with its six lines), made on first use.
    const std::shared_ptr<VisualPool>& TortoiseLinksPool();

private:
    std::shared_ptr<VisualPool> tortoiseLinksPool;
};

}  // namespace Velmora::Fight
