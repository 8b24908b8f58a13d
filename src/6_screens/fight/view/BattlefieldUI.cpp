/*
 * Turns the events of a running fight's model into views: units, their HUDs, projectiles, effect
 * rings, danger warnings and end-of-fight blasts. One hub registers itself as the current
 * instance, builds holders and pools once, and subscribes to the battlefield before units exist
 * and to both battleships after they do. Unit events then fill registries keyed by the unit's raw
 * pointer, which lookups and hover queries read until the unit's removal event clears them. The
 * hub also drives the model's update each frame and decides when speed and pause may change. A
 * victory or a defeat stops that update, drops the fight's subscriptions and sends an event to the
 * scene's state machine.
 */
#include "6_screens/fight/view/BattlefieldUI.h"

#include "6_screens/fight/view/EffectRingViz.h"
#include "6_screens/fight/view/FightShapes.h"
#include "6_screens/fight/view/FightViewStyle.h"
#include "6_screens/fight/view/FightVisualKinds.h"
#include "6_screens/fight/view/FinalExplosionViz.h"
#include "6_screens/fight/view/HcoAuroraSquadronShipViz.h"
#include "6_screens/fight/view/HcoDrillerSquadronShipViz.h"
#include "6_screens/fight/view/HcoEmpTowerViz.h"
#include "6_screens/fight/view/HcoSquadronShipViz.h"
#include "6_screens/fight/view/HcoSquadronViz.h"
#include "6_screens/fight/view/HcoUI.h"
#include "6_screens/fight/view/HcoViz.h"
#include "6_screens/fight/view/HexCellUI.h"
#include "6_screens/fight/view/HexGabaritCellUI.h"
#include "6_screens/fight/view/HexGridUI.h"
#include "6_screens/fight/view/IncomingDangerViz.h"
#include "6_screens/fight/view/PassingByIncomingDangerViz.h"
#include "6_screens/fight/view/PhalanxTortoiseFxController.h"
#include "6_screens/fight/view/ProjectileViz.h"
#include "6_screens/fight/view/VisualPool.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/AbstractDisplayableHandle.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "2_rules/fight/model/Environment.h"
#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/diagnostics/UserReportVelxSpecifics.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/BossSuperPower.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace Velmora::Fight {

using PlayerStatus::Team;
using Tools::Audio::WwiseEventLinkNames;

namespace {

// Shot views made when the fight view is built, ready in its pool.
constexpr std::size_t PREPARED_PROJECTILE_VIEWS = 48;

// Hands out a reference to the static pointer, so callers can both read and assign the current
// hub. A local static is initialised on first use, which removes any dependence on the order in
// which other globals are constructed.
BattlefieldUI*& InstanceSlot() {
    static BattlefieldUI* instance = nullptr;
    return instance;
}

const FightConfiguration* FightSettings() {
    return &FightTuning::Fight();
}

// Appends an item unless it is null or already in the list, keeping the order of first insertion.
// The search is linear, which suits the short ship and cell lists it is used for.
template <class List, class T>
void AddUnique(List& _list, T* _item) {
    if (_item != nullptr && std::find(_list.begin(), _list.end(), _item) == _list.end())
        _list.push_back(_item);
}

}  // namespace

BattlefieldUI::BattlefieldUI() : displayableHandle(std::make_shared<UI::DisplayableHandle>()) {}

// A copy takes over only the two timings. Holders, pools, registries and subscriptions start from
// their defaults, since they belong to the source's child objects and handlers that capture the
// source. It gets a display handle of its own, so showing or hiding one hub is not reported
// through the other's handle.
BattlefieldUI::BattlefieldUI(const BattlefieldUI& _other)
    : Engine::ComponentOf<BattlefieldUI>(_other),
      speedupDelay(_other.speedupDelay),
      blackScreenDuration(_other.blackScreenDuration),
      displayableHandle(std::make_shared<UI::DisplayableHandle>()) {}

// The slots are cleared only while they still point to this hub. If another hub has registered
// itself in the meantime, destroying the older one must not unregister the newer.
BattlefieldUI::~BattlefieldUI() {
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
    if (IBattlefieldInputUI::Instance() == this) IBattlefieldInputUI::SetInstance(nullptr);
}

BattlefieldUI* BattlefieldUI::Instance() {
    return InstanceSlot();
}

// The most recently awakened hub becomes the current instance, replacing an earlier one without
// notice. Both the hub's own slot and the input interface's are set before the holders are built.
void BattlefieldUI::Awake() {
    InstanceSlot() = this;
    IBattlefieldInputUI::SetInstance(this);
    displayableHandle->target = gameObject().Name();
    Build();
}

// Can be called any number of times: the first holder doubles as the mark that everything exists.
// Methods that need a holder or a pool call it first, so they also work when they are reached
// before Awake.
void BattlefieldUI::Build() {
    if (hcoHolder != nullptr) return;
    hcoHolder = &gameObject().CreateChild("HcoHolder");
    hcoUIHolder = &gameObject().CreateChild("HcoUIHolder");
    hcoUIHudHolder = &gameObject().CreateChild("HcoUIHudHolder");
    incomingDangerHolder = &gameObject().CreateChild("IncomingDangerHolder");
    visualFxHolder = &gameObject().CreateChild("VisualFxHolder");
    poolHolder = &gameObject().CreateChild("Pools");
    // Idle pooled views live under this switched-off holder. A view that is put to use is parented
    // elsewhere, for instance under the unit holder, when it is taken.
    poolHolder->SetActive(false);
    squadronVizPool = std::make_shared<VisualPool>("squadron-viz", *poolHolder,
                                                   [](Engine::GameObject& _parent) -> Engine::GameObject& {
                                                       return HcoSquadronViz::Create(_parent).gameObject();
                                                   });
    projectilePool = std::make_shared<VisualPool>("projectile", *poolHolder,
                                                  [](Engine::GameObject& _parent) -> Engine::GameObject& {
                                                      return ProjectileViz::Create(_parent).gameObject();
                                                  });
    effectPool = std::make_shared<VisualPool>(
        "effect", *poolHolder,
        [](Engine::GameObject& _parent) -> Engine::GameObject& { return EffectRingViz::Create(_parent); });
    effectPool->Reserve(256);
    projectilePool->Reserve(256);
    // The views of as many shots in the air as a crowded fight has, made now rather than when
    // its fire first reaches that many.
    std::array<Engine::GameObject*, PREPARED_PROJECTILE_VIEWS> prepared{};
    // All the views are taken before any is given back. Giving each one back at once would let the
    // pool hand out the same view again, and the loop could end with one prepared view instead of
    // 48.
    for (Engine::GameObject*& object : prepared) object = &projectilePool->Take(*poolHolder);
    for (Engine::GameObject* object : prepared) projectilePool->Give(*object);
    squadronVizPool->Reserve(64);
    // The three query lists are members that are cleared and refilled on each call, so their
    // storage is reused. Room reserved here spares them and the registries from growing step by
    // step during the fight.
    hoveredHcoViz.reserve(32);
    selectedAndHoveredSquadronShipViz.reserve(64);
    attackedSquadronShipViz.reserve(64);
    squadronVizList.reserve(64);
    hcoVizList.reserve(64);
    unitHooks.reserve(128);
    teleportTrails.reserve(8);
}

// Finds the pool for a squadron type or makes it on first demand; every plain ship in it has the
// size set for that type. The pool holder must already exist, so Build has to run first. The
// returned reference points into the list of pools, which may move its entries when another type
// is added, so a caller that keeps the pool should copy the shared pointer.
const std::shared_ptr<VisualPool>& BattlefieldUI::ShipPool(SquadronType _type) {
    for (auto& [type, pool] : shipPools) {
        if (type == _type) return pool;
    }
    const float size = FightViewStyle::Get().ShipSize(_type);
    // The size is captured by value because the pool keeps this factory and calls it long after
    // the local variable is gone.
    auto pool = std::make_shared<VisualPool>(
        "ship", *poolHolder, [size](Engine::GameObject& _parent) -> Engine::GameObject& {
            return HcoSquadronShipViz::Create(_parent, size).gameObject();
        });
    pool->Reserve(256);
    shipPools.emplace_back(_type, pool);
    return shipPools.back().second;
}

// Chooses the pool by the ship variant named in the squadron's definition, and a squadron without
// a definition counts as plain. Special variants are keyed by variant and type together because
// the size depends on the type: drillers of two squadron types get two pools, while two driller
// squadrons of one type share one.
const std::shared_ptr<VisualPool>& BattlefieldUI::ShipPoolFor(const HcoSquadron& _squadron) {
    const SquadronDefinition* definition = _squadron.SquadronDef();
    const FightVisualKinds::ShipVariant variant =
        definition != nullptr ? FightVisualKinds::Get().ShipVariantOf(definition->SquadronShipVizPrefabId())
                              : FightVisualKinds::ShipVariant::Plain;
    const SquadronType type = _squadron.GetSquadronType();
    if (variant == FightVisualKinds::ShipVariant::Plain) return ShipPool(type);
    const std::pair<int, SquadronType> key{static_cast<int>(variant), type};
    for (auto& [kind, pool] : variantShipPools) {
        if (kind == key) return pool;
    }
    Build();
    const float size = FightViewStyle::Get().ShipSize(type);
    auto pool = std::make_shared<VisualPool>(
        "ship", *poolHolder, [size, variant](Engine::GameObject& _parent) -> Engine::GameObject& {
            switch (variant) {
                case FightVisualKinds::ShipVariant::Driller:
                    return HcoDrillerSquadronShipViz::Create(_parent, size).gameObject();
                case FightVisualKinds::ShipVariant::Aurora:
                    return HcoAuroraSquadronShipViz::Create(_parent, size).gameObject();
                case FightVisualKinds::ShipVariant::EmpTower:
                    return HcoEmpTowerViz::Create(_parent, size).gameObject();
                // Plain squadrons have already been sent to ShipPool above. The case is listed so
                // the switch names each variant, and it leaves through the common return below,
                // which makes an ordinary ship view.
                case FightVisualKinds::ShipVariant::Plain:
                    break;
            }
            return HcoSquadronShipViz::Create(_parent, size).gameObject();
        });
    pool->Reserve(16);
    variantShipPools.emplace_back(key, pool);
    return variantShipPools.back().second;
}

// The handlers capture this hub by raw pointer, while the battlefield, the units and the
// controller they are attached to can outlive it. Each hook is therefore dropped here, before the
// hub goes, so that no later event calls into a destroyed object.
void BattlefieldUI::OnDestroy() {
    fightSubscriptions.clear();
    battleshipSubscriptions.clear();
    unitHooks.clear();
    playerStateHook.Reset();
    weaponFireWatch.Stop();
    dangerSubscriptions.clear();
    bossDangerHook.Reset();
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
    if (IBattlefieldInputUI::Instance() == this) IBattlefieldInputUI::SetInstance(nullptr);
}

// --- Life of a fight

void BattlefieldUI::InitBeforeFightBuilt() {
    // This has to run before the first unit of the fight is created. Unit views come only from the
    // creation event subscribed to below, and units that already exist are not looked up
    // afterwards.
    Build();
    // The last fight's effects still playing (a lost battleship's blasts) end with it.
    for (std::size_t i = hcoHolder->ChildCount(); i-- > 0;) {
        // Children are visited from last to first because stopping an effect can take it out of
        // this holder. Going downwards, such a removal does not shift the children still to be
        // visited.
        Engine::GameObject& child = *hcoHolder->GetChild(i);
        auto* effect = child.GetComponent<EffectRingViz>();
        if (effect != nullptr && effect->IsPlaying()) effect->Stop();
        if (child.GetComponent<FinalExplosionViz>() != nullptr && !child.IsBeingDestroyed()) Destroy(child);
    }
    struct Holder {
        Engine::GameObject* object;
        const char* message;
    };
    for (const Holder& holder :
         {Holder{hcoHolder, "No Element should remain on the grid upon cleaning"},
          Holder{hcoUIHolder, "No UI Element should remain on the grid upon cleaning"},
          Holder{hcoUIHudHolder, "No UI Hud Element should remain on the grid upon cleaning"}}) {
        // An object marked for destruction can still be listed as a child, so it does not count as
        // a leftover. One live child is enough to report the holder, after which all its children
        // are destroyed.
        bool live = false;
        for (std::size_t i = 0; i < holder.object->ChildCount(); ++i)
            live = live || !holder.object->GetChild(i)->IsBeingDestroyed();
        if (!live) continue;
        Engine::PlatformLog::Assert(holder.message);
        for (std::size_t i = 0; i < holder.object->ChildCount(); ++i) Destroy(*holder.object->GetChild(i));
    }
    fightEnded = false;
    // The previous fight's subscriptions go with it: nothing is ever subscribed twice.
    fightSubscriptions.clear();
    battleshipSubscriptions.clear();
    unitHooks.clear();
    squadronVizList.clear();
    hcoVizList.clear();
    // A negative value means no countdown is running. Without this reset, a countdown left over
    // from a lost fight would send its defeat event during the new one.
    blackScreenLeft = -1.0f;
    hcoUIList.clear();
    hcoUIHudList.clear();
    Battlefield* battlefield = Battlefield::Instance();
    // Without a battlefield the hub is left emptied and unsubscribed, and the old fight's
    // registries are already gone by this point.
    if (battlefield == nullptr) return;
    fightSubscriptions.push_back(battlefield->OnPlayerDefeat.Subscribe([this] { OnPlayerDefeatCb(); }));
    fightSubscriptions.push_back(
        battlefield->OnPlayerVictory.Subscribe([this](bool) { OnPlayerVictoryCb(); }));
    // The surrender's offer is modal: no card stays open behind it.
    fightSubscriptions.push_back(
        battlefield->OnEnemySurrenderProposal.Subscribe([this] { infoPopups.HideAll(); }));
    fightSubscriptions.push_back(battlefield->OnHcoCreated.Subscribe(
        [this](const std::shared_ptr<HexCellObject>& _hco) { OnHcoCreatedCb(_hco); }));
    fightSubscriptions.push_back(battlefield->OnProjectileCreated.Subscribe(
        [this](const std::shared_ptr<Projectile>& _projectile) { OnProjectileCreation(_projectile); }));
    fightSubscriptions.push_back(battlefield->OnSpeedChanged.Subscribe([this] {
        // Any change of speed is passed on as the resulting pause state, not only a change between
        // paused and running. Listeners may therefore receive the same value twice in a row, for
        // example when the fight goes from normal speed to fast forward.
        if (OnPauseStatusChanged.HandlerCount() > 0) OnPauseStatusChanged.Raise(Battlefield::IsPaused());
    }));
    fightSubscriptions.push_back(battlefield->OnEffectRequired.Subscribe(
        [this](std::string_view _id, Engine::Vector3 _position) { OnEffectRequiredCb(_id, _position); }));
    weaponFireWatch.Watch(*battlefield);
    feedback.Subscribe(*battlefield, fightSubscriptions);
    // A bug report pauses the fight while it is prepared and shown.
    fightSubscriptions.push_back(
        Platform::UserReportVelxSpecifics::OnBugReportOpened().Subscribe([this] { OnBugReportOpenedCb(); }));
    fightSubscriptions.push_back(
        Platform::UserReportVelxSpecifics::OnBugReportClosed().Subscribe([this] { OnBugReportClosedCb(); }));
    infoPopups.HideUnitPopups();
}

// Needs both battleships in place, since it hooks their life, critical effects and boss power. It
// can be called again: the lists are emptied first, so the handlers do not add up.
void BattlefieldUI::InitAfterFightBuilt() {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    battleshipSubscriptions.clear();
    auto* player = dynamic_cast<BattleshipStateForFight*>(battlefield->PlayerBattleship().get());
    auto* enemy = dynamic_cast<BattleshipStateForFight*>(battlefield->EnemyBattleship().get());
    // Only weak references are kept, so the hub does not hold a battleship alive once its fight
    // lets go of it. A side that is missing or of another type leaves an empty reference, which
    // later locks to null.
    playerBattleship =
        player != nullptr ? player->weak_from_this() : std::weak_ptr<BattleshipStateForFight>();
    enemyBattleship = enemy != nullptr ? enemy->weak_from_this() : std::weak_ptr<BattleshipStateForFight>();
    if (enemy != nullptr) {
        battleshipSubscriptions.push_back(enemy->OnDefeated.Subscribe(
            [this](BattleshipStateForFight&) { RefreshVictoryCriticalWarning(); }));
    }
    for (BattleshipStateForFight* side : {player, enemy}) {
        if (side == nullptr || side->BattleshipState().BattleshipLife() == nullptr) continue;
        battleshipSubscriptions.push_back(
            side->BattleshipState().BattleshipLife()->OnHullPartDestroyed.Subscribe(
                [this, side](PlayerStatus::BattleshipLife& _life, int) {
                    // The event comes for each destroyed bar, shield bars included, and only the
                    // loss of a hull bar sends the wave over the cells. The side is captured as a
                    // raw pointer, so this subscription has to end with the fight, which Clean
                    // sees to.
                    if (!_life.LastDestroyedBarWasShield()) OnHullPartDestroyedCb(*side);
                }));
    }
    if (player != nullptr) {
        battleshipSubscriptions.push_back(player->OnCriticalAdded.Subscribe(
            [this](BattleshipStateForFight&, CriticalEffect&) { RefreshVictoryCriticalWarning(); }));
        battleshipSubscriptions.push_back(player->OnCriticalRemoved.Subscribe(
            [this](BattleshipStateForFight&, CriticalEffect&) { RefreshVictoryCriticalWarning(); }));
    }
    // The dangers the environment and the boss's power announce get their warnings.
    dangerSubscriptions.clear();
    const auto created = [this](const std::shared_ptr<IncomingDanger>& _danger, std::string_view _template) {
        OnIncomingDangerCreatedCb(_danger, _template);
    };
    // Only environments already among the updatables at this moment are hooked. One added later in
    // the fight would show no danger warnings.
    for (int i = 0; i < battlefield->Updatables().Count(); ++i) {
        if (auto* environment = dynamic_cast<Environment*>(battlefield->Updatables().GetAt(i).get())) {
            dangerSubscriptions.push_back(environment->OnIncomingDangerCreated.Subscribe(created));
        }
    }
    if (enemy != nullptr) {
        // The boss can change its power during the fight, so a single hook is reassigned at each
        // change and left empty when there is no power. The change event says nothing about the
        // power already in place, hence the direct call below for the current one.
        const auto hookPower = [this, created](BattleshipStateForFight& _boss) {
            BossSuperPower* power = _boss.GetBossSuperPower();
            bossDangerHook =
                power != nullptr ? power->OnIncomingDangerCreated.Subscribe(created) : Engine::Subscription();
        };
        dangerSubscriptions.push_back(enemy->OnBossSuperPowerChanged.Subscribe(hookPower));
        hookPower(*enemy);
    }
}

// Picks the kind of warning view from the danger's template id and attaches the danger to it. A
// null danger or an empty id is ignored silently, while an id without a known kind is reported and
// gets no view; the danger itself is not touched in either case.
void BattlefieldUI::OnIncomingDangerCreatedCb(const std::shared_ptr<IncomingDanger>& _danger,
                                              std::string_view _template) {
    if (_danger == nullptr || _template.empty()) return;
    Build();
    IncomingDangerViz* viz = nullptr;
    switch (FightVisualKinds::Get().DangerKindOf(_template)) {
        case FightVisualKinds::DangerKind::Marker:
            viz = &IncomingDangerViz::Create(*incomingDangerHolder);
            break;
        case FightVisualKinds::DangerKind::PassingBy:
            viz = &PassingByIncomingDangerViz::Create(*incomingDangerHolder);
            break;
        case FightVisualKinds::DangerKind::None:
            Engine::PlatformLog::Assert("Unable to find incoming danger viz prefab with id: " +
                                        std::string(_template));
            return;
    }
    viz->AttachTo(_danger);
}

// Reports the start and the end of showing within one call, so code following the display handle
// sees a full transition without any animation. Only the units and their UI are switched; the
// danger, effect and HUD holders keep their state.
void BattlefieldUI::InstantShow() {
    displayableHandle->StartShowing();
    hcoHolder->SetActive(true);
    hcoUIHolder->SetActive(true);
    displayableHandle->EndShowing();
}

void BattlefieldUI::InstantHide() {
    displayableHandle->StartHidding();
    hcoHolder->SetActive(false);
    hcoUIHolder->SetActive(false);
    displayableHandle->EndHidding();
}

// The hub's links to the rest of the fight scene are optional callbacks. One that has not been set
// is skipped here and elsewhere, so the hub can run without a scene around it.
void BattlefieldUI::ShowUIElements() {
    if (showFightUI) showFightUI();
}

// The old hook is released before the new controller is looked at, so state changes of the former
// controller are no longer relayed even if the new reference is empty. Setting a controller raises
// no event by itself; its current state is read through PlayerState, which gives Idle when no
// controller is left.
void BattlefieldUI::SetPlayerController(std::weak_ptr<AbstractAdmiralController> _controller) {
    playerController = std::move(_controller);
    playerStateHook.Reset();
    if (const std::shared_ptr<AbstractAdmiralController> controller = playerController.lock()) {
        playerStateHook = controller->OnPlayerStateChanged.Subscribe(
            [this](PlayerControllerState _state) { OnPlayerStateChanged.Raise(_state); });
    }
}

PlayerControllerState BattlefieldUI::PlayerState() const {
    const std::shared_ptr<AbstractAdmiralController> controller = playerController.lock();
    return controller != nullptr ? controller->State() : PlayerControllerState::Idle;
}

// --- The model step and speed rules

void BattlefieldUI::Update() {
    // These three steps come before the early return because they must go on after the fight has
    // ended: a defeat sets fightEnded and only then starts the black screen. The black screen
    // counts unscaled time, so a paused or accelerated fight does not change its length, whereas
    // teleport trails follow the fight's own speed.
    CheckForSpeedup();
    StepBlackScreen(Engine::Time::UnscaledDeltaTime());
    StepTeleportTrails(Engine::Time::DeltaTime());
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr || fightEnded) return;
    battlefield->Update(Engine::Time::DeltaTime());
}

// The one gate for speed changes asked for by the player. The fight must be in progress, with no
// tutorial, bug report, confirm panel or game menu in the way; a visibility callback that is not
// set counts as closed.
bool BattlefieldUI::CanChangeSpeed() const {
    const Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr || battlefield->CurrentFightState() != Battlefield::FightState::InProgress)
        return false;
    if (isTutorialVisible && isTutorialVisible()) return false;
    if (bugReportIsOpen || UI::ConfirmPanel::IsActive()) return false;
    return !(isGameMenuOpen && isGameMenuOpen());
}

// Only notes the request. CheckForSpeedup starts the fast forward once the key has been held long
// enough, which lets a short tap go by without touching the speed. The time is unscaled, so the
// delay also runs while the fight is paused.
void BattlefieldUI::StartSpeedup() {
    speedupAskedAt = Engine::Time::UnscaledTime();
    isFastForwardHeld = true;
}

// A positive time stamp means a request is pending, and -1 means there is none or it has been
// served. With a delay of 0.25 seconds and a request at 10.0, this turns true just after 10.25.
bool BattlefieldUI::ShouldActivateSpeedup() const {
    return isFastForwardHeld && speedupAskedAt > 0.0 &&
           Engine::Time::UnscaledTime() - speedupAskedAt > static_cast<double>(speedupDelay);
}

void BattlefieldUI::CheckForSpeedup() {
    // A hold that outlasts its delay under a lesson or a menu waits for them to go: they keep the
    // fight stopped whatever the key does meanwhile.
    if (!ShouldActivateSpeedup() || !CanChangeSpeed()) return;
    Battlefield::FastForward();
    // Clearing the stamp makes each hold start the fast forward once. The held flag stays set
    // until the release, because TogglePause still needs to know about it.
    speedupAskedAt = -1.0;
}

// Restores the speed only if fast forward is really on and speed may be changed, but always
// forgets the hold. After a short tap the first condition fails and no release frame is recorded,
// so a pause asked for by the same tap still goes through.
void BattlefieldUI::EndSpeedup() {
    if (CanChangeSpeed() && Battlefield::IsFastForward()) {
        Battlefield::RestorePreviousSpeed();
        fastForwardReleaseAtFrame = Engine::Time::FrameCount();
    }
    isFastForwardHeld = false;
    speedupAskedAt = -1.0;
}

void BattlefieldUI::TogglePause() {
    if (!CanChangeSpeed()) return;
    if (isFastForwardHeld && Battlefield::IsFastForward()) return;
    // One key press can produce both a fast-forward release and a pause toggle in the same frame.
    // If the toggle comes first, the held check above stops it; if the release comes first, the
    // held flag is already cleared and this frame number stops it instead.
    if (Engine::Time::FrameCount() == fastForwardReleaseAtFrame) return;
    if (Battlefield::IsPaused()) {
        Battlefield::SetNormalSpeed();
    } else {
        Battlefield::Pause(false);
    }
}

void BattlefieldUI::OnBugReportOpenedCb() {
    bugReportIsOpen = true;
    // Pauses directly instead of through TogglePause, which would refuse now that the report is
    // marked as open and would resume a fight that was already paused.
    Battlefield::Pause(false);
}

void BattlefieldUI::OnBugReportClosedCb() {
    bugReportIsOpen = false;
    // Closing the report leaves the fight paused. With the flag cleared, the player can resume
    // through TogglePause when ready.
    Battlefield::Pause(false);
}

void BattlefieldUI::ForceSurrender() {
    if (Battlefield* battlefield = Battlefield::Instance()) battlefield->CheckSurrenderOpportunity(true);
}

// --- Victory and defeat

void BattlefieldUI::OnPlayerVictoryCb() {
    // From the next frame on, Update no longer advances the battlefield. The blasts come next,
    // while the registry still holds the loser's parts and their views have positions to read.
    // Clean then drops the very subscription that led here; the rest of this method relies only on
    // the hub, not on the handler's captures.
    fightEnded = true;
    BlowUpHullParts(Team::enemy);
    if (hideFightUI) hideFightUI();
    infoPopups.HideUnitPopups();
    Clean();
    PlayEndOfFightMusic(true);
    SendSceneEvent("victory");
}

void BattlefieldUI::OnPlayerDefeatCb() {
    fightEnded = true;
    BlowUpHullParts(Team::player);
    Clean();
    PlayEndOfFightMusic(false);
    if (playPlayerDeath) playPlayerDeath();
    // The black screen may finish after the hub is gone, for instance when the scene is left
    // early. The handle then gives null and the event is not sent, where a captured raw pointer
    // would dangle.
    Engine::ObjectHandle<BattlefieldUI> self(this);
    const bool shown = showBlackScreen && showBlackScreen(blackScreenDuration, [self] {
                           if (BattlefieldUI* hub = self.Get()) hub->SendSceneEvent("defeat");
                       });
    // With no callback, or one that returns false, nobody else will report the end of the black
    // screen. The hub then counts the same duration itself, and StepBlackScreen sends the defeat
    // event.
    if (!shown) blackScreenLeft = blackScreenDuration;
}

// With 0.5 seconds left and frames of 0.2, the value goes to 0.3, 0.1 and then below zero, so the
// event leaves on the third frame. The countdown is disarmed before sending, so it is sent once
// and a new countdown started by a listener would not be overwritten.
void BattlefieldUI::StepBlackScreen(float _dt) {
    if (blackScreenLeft < 0.0f) return;
    blackScreenLeft -= _dt;
    if (blackScreenLeft > 0.0f) return;
    blackScreenLeft = -1.0f;
    SendSceneEvent("defeat");
}

// The end of a chapter outranks a boss fight: a fight that is both plays the story music. The
// plain victory or defeat link remains when neither applies.
void BattlefieldUI::PlayEndOfFightMusic(bool _victory) {
    WwiseEventLinkNames link =
        _victory ? WwiseEventLinkNames::FightVictory : WwiseEventLinkNames::FightDefeat;
    if (GameState::IsEndOfChapter()) {
        link = _victory ? WwiseEventLinkNames::Mus_Battle_Boss_Story_Victory
                        : WwiseEventLinkNames::Mus_Battle_Boss_Story_Defeat;
    } else if (isBossFight && isBossFight()) {
        link = _victory ? WwiseEventLinkNames::Mus_Battle_Boss_Victory
                        : WwiseEventLinkNames::Mus_Battle_Boss_Defeat;
    }
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(link);
}

// A callback, if set, takes the event and ends the matter. Otherwise the search climbs from the
// hub's own object through its parents to the nearest state machine that is running; a component
// without a machine is passed over and the climb goes on. If none is found, the event is lost and
// reported.
void BattlefieldUI::SendSceneEvent(std::string_view _event) {
    if (sendSceneEvent) {
        sendSceneEvent(_event);
        return;
    }
    for (Engine::GameObject* object = &gameObject(); object != nullptr; object = object->Parent()) {
        if (auto* machine = object->GetComponent<Engine::StateMachineComponent>()) {
            if (Engine::StateMachine* running = machine->Machine()) {
                running->SendEvent(_event);
                return;
            }
        }
    }
    Engine::PlatformLog::Assert("No state machine to send \"" + std::string(_event) + "\" to");
}

void BattlefieldUI::Clean() {
    if (const std::shared_ptr<AI::AIController> ai = aiController.lock()) ai->StopThinking();
    // Deselecting needs both the callback and a controller that is still alive. If either is
    // missing, the selection is left as it is and the message below is logged.
    if (deselectPlayerSelection && !playerController.expired()) {
        deselectPlayerSelection();
    } else {
        Engine::PlatformLog::Assert("PlayerController instance was null !");
    }
    // The fight's subscriptions end here: a victory or a defeat is the last event of a fight.
    fightSubscriptions.clear();
    battleshipSubscriptions.clear();
    weaponFireWatch.Stop();
    dangerSubscriptions.clear();
    bossDangerHook.Reset();
}

// The warning holds while the player's battleship carries at least one critical effect and the
// enemy's life is no longer alive. It is worked out afresh from both sides each time, so it does
// not matter whether the enemy's defeat or the change of critical effects is heard first.
void BattlefieldUI::RefreshVictoryCriticalWarning() {
    const std::shared_ptr<BattleshipStateForFight> player = playerBattleship.lock();
    const std::shared_ptr<BattleshipStateForFight> enemy = enemyBattleship.lock();
    const PlayerStatus::BattleshipLife* enemyLife =
        enemy != nullptr ? enemy->BattleshipState().BattleshipLife() : nullptr;
    victoryCriticalWarningShown = player != nullptr && !player->CriticalEffects().empty() &&
                                  enemyLife != nullptr && !enemyLife->IsAlive();
}

// --- Registry

void BattlefieldUI::OnHcoCreatedCb(const std::shared_ptr<HexCellObject>& _hco) {
    if (_hco == nullptr) return;
    Build();
    const bool isSquadron = _hco->Kind() == HexCellObjectKind::Squadron;
    UnitHooks hooks;
    // The raw pointer serves as the key under which these subscriptions are found again at
    // removal. It does not keep the unit alive.
    hooks.unit = _hco.get();
    const HexCellObject* unit = _hco.get();
    // The handler captures the plain pointer and not the shared one. A shared pointer stored in
    // the unit's own event would make the unit hold itself alive for as long as the subscription
    // lasts.
    hooks.subscriptions.push_back(_hco->OnRemove().Subscribe(
        [this, unit, isSquadron](IRemovableUpdatable&) { OnHcoRemovedCb(unit, isSquadron); }));
    hooks.subscriptions.push_back(
        _hco->OnTeleported.Subscribe([this](HexCellObject&, Engine::Vector3 _start, Engine::Vector3 _end) {
            OnTeleportedCb(_start, _end);
        }));
    hooks.subscriptions.push_back(
        _hco->OnSelectionChanged().Subscribe([this](ISelectable& _s) { OnObjectSelectedCb(_s); }));
    if (_hco->Kind() == HexCellObjectKind::BattleshipPart) {
        // The part's room is hovered with it.
        hooks.subscriptions.push_back(_hco->OnHoveredChanged.Subscribe([this](IHexCellObject& _part) {
            const auto* part = dynamic_cast<const HcoBattleshipPart*>(&_part);
            const Battlefield* battlefield = Battlefield::Instance();
            if (part == nullptr || battlefield == nullptr) return;
            if (auto* side =
                    battlefield->GetBattleship(part->Team() == Team::player ? Team::player : Team::enemy)) {
                side->BattleshipState().RoomHovered(part->BattleshipRoom(), part->Hovered());
            }
        }));
    }
    hooks.subscriptions.push_back(_hco->OnHoveredChanged.Subscribe([this](IHexCellObject& _hovered) {
        if (auto* hovered = dynamic_cast<HexCellObject*>(&_hovered)) infoPopups.OnHoveredChangedCb(*hovered);
    }));
    unitHooks.push_back(std::move(hooks));
    CreateHcoUIs(_hco);

    if (isSquadron) {
        const auto squadron = std::static_pointer_cast<HcoSquadron>(_hco);
        const SquadronDefinition* definition = squadron->SquadronDef();
        // Ships come from the pool of their squadron type, and each goes back to that pool.
        const std::shared_ptr<VisualPool> shipPool = ShipPoolFor(*squadron);
        Engine::GameObject& object = squadronVizPool->Take(*hcoHolder);
        auto* viz = object.GetComponent<HcoSquadronViz>();
        // A squadron without a definition is shown as a single ship at the centre with no minimum
        // of living ships. The view is given both pools: its own, and the one its ships were
        // chosen from by variant and type.
        viz->Init(squadronVizPool, squadron,
                  definition != nullptr ? definition->Formation() : SquadronFormationType::allAtCenter,
                  definition != nullptr ? definition->ShipCount() : 1,
                  definition != nullptr ? definition->MinAliveShipCount() : 0, *hcoHolder, shipPool);
        // Squadron views are pooled, so a handle kept too long could lead to a view that already
        // shows another squadron. That is why the entry is keyed by the unit and dropped as soon
        // as the unit reports its removal.
        squadronVizList.emplace_back(_hco.get(), viz);
        const Engine::Vector3 position = squadron->Position();
        // The arrival is heard from the cell the squadron enters.
        const Engine::SoundPlacement::Scope place(position);
        if (squadron->Team() == Team::enemy) {
            PlayEffect(position, PlayerStatus::TeamExtensions::GetTeamColor(Team::enemy), 1.4f);
            Tools::Audio::WwiseEventLinks::TriggerNamedLink(
                WwiseEventLinkNames::Sfx_Fight_Squadron_Deploy_Enemy);
        } else if (squadron->Team() == Team::player) {
            PlayEffect(position, PlayerStatus::TeamExtensions::GetTeamColor(Team::player), 1.4f);
            Tools::Audio::WwiseEventLinks::TriggerNamedLink(
                WwiseEventLinkNames::Sfx_Fight_Squadron_Deploy_Player);
        }
        return;
    }
    // Units without a type key get no view here, though their hooks are already in place. The
    // others get a view created for them, not one taken from a pool.
    if (_hco->HcoTypeKey().empty()) return;
    HcoViz& viz = HcoViz::Create(*hcoHolder, _hco);
    hcoVizList.emplace_back(_hco.get(), &viz);
}

void BattlefieldUI::OnHcoRemovedCb(const HexCellObject* _hco, bool _squadron) {
    if (_squadron) {
        std::erase_if(squadronVizList, [&](const auto& _entry) { return _entry.first == _hco; });
    } else {
        std::erase_if(hcoVizList, [&](const auto& _entry) { return _entry.first == _hco; });
    }
    // The selectable part of a unit may lie at another address than the unit itself, so the
    // pointers are compared after a cast to the same type. The cast reads the object, so the unit
    // must still exist when its removal event is raised.
    if (currentSelectedHco == dynamic_cast<const ISelectable*>(_hco)) currentSelectedHco = nullptr;
    std::erase_if(hcoUIList, [&](const auto& _entry) { return _entry.first == _hco; });
    std::erase_if(hcoUIHudList, [&](const auto& _entry) { return _entry.first == _hco; });
    // Last: this drops the subscription whose handler is running, which the event allows.
    std::erase_if(unitHooks, [&](const UnitHooks& _hooks) { return _hooks.unit == _hco; });
}

// Like the other lookups by unit, this walks the registry and returns null both for an unknown
// unit and for a view that has since been destroyed. Callers have to check the result.
HcoViz* BattlefieldUI::GetHcoVizFromHco(const HexCellObject* _hco) const {
    for (const auto& [unit, handle] : hcoVizList) {
        if (unit == _hco) return handle.Get();
    }
    return nullptr;
}

HcoSquadronViz* BattlefieldUI::GetSquadronVizFromSquadron(const HcoSquadron* _squadron) const {
    for (const auto& [unit, handle] : squadronVizList) {
        if (unit == _squadron) return handle.Get();
    }
    return nullptr;
}

// Gathers the views of hovered units, leaving out battleship parts; squadrons are held in another
// registry and have their own query. The result is a member list refilled on each call, so the
// reference shows the new content after the next call and should not be kept.
const std::vector<HcoViz*>& BattlefieldUI::HoveredOrSelectedHcoViz() {
    hoveredHcoViz.clear();
    for (const auto& [unit, handle] : hcoVizList) {
        HcoViz* viz = handle.Get();
        const HexCellObject* hco = viz != nullptr ? viz->Hco().get() : nullptr;
        if (hco == nullptr || hco->Kind() == HexCellObjectKind::BattleshipPart) continue;
        if (hco->Hovered()) hoveredHcoViz.push_back(viz);
    }
    return hoveredHcoViz;
}

// Returns the ships of the squadrons that are hovered or selected, each ship once. A squadron that
// is both is visited once, as the registry has one entry for it. The list is reused by the next
// call.
const std::vector<HcoSquadronShipViz*>& BattlefieldUI::SelectedAndHoveredSquadronShipViz() {
    selectedAndHoveredSquadronShipViz.clear();
    for (const auto& [unit, handle] : squadronVizList) {
        const HcoSquadronViz* viz = handle.Get();
        const HcoSquadron* squadron = viz != nullptr ? viz->Squadron().get() : nullptr;
        if (squadron == nullptr || !(squadron->Hovered() || squadron->Selected())) continue;
        for (HcoSquadronShipViz* ship : viz->SquadronShipVizList())
            AddUnique(selectedAndHoveredSquadronShipViz, ship);
    }
    return selectedAndHoveredSquadronShipViz;
}

// For each hovered or selected squadron with a target, adds the ships of the squadron it is aiming
// at. Two selected squadrons attacking the same five-ship squadron give five entries, not ten,
// because AddUnique skips repeats.
const std::vector<HcoSquadronShipViz*>& BattlefieldUI::AttackedSquadronShipViz() {
    attackedSquadronShipViz.clear();
    for (const auto& [unit, handle] : squadronVizList) {
        const HcoSquadronViz* viz = handle.Get();
        const HcoSquadron* squadron = viz != nullptr ? viz->Squadron().get() : nullptr;
        if (squadron == nullptr || !(squadron->Hovered() || squadron->Selected()) || !squadron->HasTarget())
            continue;
        // A ranged target goes before the one the squadron is engaged with. Targets that are not
        // squadrons or are being removed are left out below, and that check of the kind is also
        // what makes the later static cast valid.
        const HexCellObject* target = squadron->CurrentRangedTarget() != nullptr
                                          ? squadron->CurrentRangedTarget()
                                          : squadron->EngagedTargetHco();
        if (target == nullptr || target->Kind() != HexCellObjectKind::Squadron ||
            target->State() == HcoState::beingRemoved)
            continue;
        const HcoSquadronViz* targetViz = GetSquadronVizFromSquadron(static_cast<const HcoSquadron*>(target));
        if (targetViz == nullptr) {
            Engine::PlatformLog::Assert("Unable to find HcoSquadronViz from squadron " + target->ToString());
            continue;
        }
        for (HcoSquadronShipViz* ship : targetViz->SquadronShipVizList())
            AddUnique(attackedSquadronShipViz, ship);
    }
    return attackedSquadronShipViz;
}

void BattlefieldUI::OnObjectSelectedCb(ISelectable&) {
    // The modal unit panel of touch and pad play follows the selection; desktop play has none.
}

// The argument is not used: the callback clears the player's whole selection, whichever object
// asked for it.
void BattlefieldUI::DeselectFromPlayer(ISelectable&) {
    if (deselectPlayerSelection) deselectPlayerSelection();
}

// --- Visuals of model events

void BattlefieldUI::OnProjectileCreation(const std::shared_ptr<Projectile>& _projectile) {
    // Shots with no weapon of origin, and those whose weapon does not belong to a squadron, are
    // drawn without further checks. The view receives its pool along with the projectile, so it
    // has a place to return to.
    if (_projectile == nullptr) return;
    if (const std::shared_ptr<Weapon> weapon = _projectile->WeaponOrigin()) {
        // A squadron's skirmish fire is drawn by its ships; only its ranged shots are drawn here.
        if (const auto* squadron = dynamic_cast<const HcoSquadron*>(weapon->Owner())) {
            if (weapon.get() != squadron->RangedWeapon()) return;
        }
    }
    Build();
    Engine::GameObject& object = projectilePool->Take(*hcoHolder);
    if (auto* viz = object.GetComponent<ProjectileViz>()) viz->Init(_projectile, projectilePool);
}

EffectRingViz* BattlefieldUI::PlayEffect(Engine::Vector3 _fightPosition, Engine::Color _color,
                                         float _sizeFactor) {
    Build();
    Engine::GameObject& object = effectPool->Take(*hcoHolder);
    // A pooled ring keeps the place and scale of its last use, so the whole transform is set
    // again. The height is flattened to zero, which puts all these effects on one plane. The size
    // factor scales both radii and leaves the duration alone.
    object.transform().SetLocalPosition({_fightPosition.x, _fightPosition.y, 0.0f});
    object.transform().SetLocalRotation(Engine::Quaternion::Identity());
    object.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* effect = object.GetComponent<EffectRingViz>();
    const FightViewStyle::EffectShape& shape = FightViewStyle::Get().effect;
    effect->Play(_color, shape.startRadius * _sizeFactor, shape.endRadius * _sizeFactor, shape.duration,
                 effectPool);
    return effect;
}

EffectRingViz* BattlefieldUI::PlayImpact(Engine::Vector3 _fightPosition, Engine::Color _color,
                                         float _sizeFactor) {
    // PlayEffect takes the view and places it; the blast then replaces the plain ring on that same
    // view, with the same colour, radii and duration and no delay.
    EffectRingViz* impact = PlayEffect(_fightPosition, _color, _sizeFactor);
    const FightViewStyle::EffectShape& shape = FightViewStyle::Get().effect;
    impact->Blast(_color, shape.startRadius * _sizeFactor, shape.endRadius * _sizeFactor, shape.duration,
                  0.0f, effectPool);
    return impact;
}

// Plays a wider and slower blast than an impact, in the warning colour. The delay lets
// BlowUpHullParts set off several in a row, although all the views are taken from the pool at
// once.
EffectRingViz* BattlefieldUI::PlayHullPartBlast(Engine::Vector3 _fightPosition, float _delay) {
    EffectRingViz* blast = PlayEffect(_fightPosition, FightShapes::Palette("DefaultWarning"));
    const FightViewStyle::EffectShape& shape = FightViewStyle::Get().effect;
    blast->Blast(FightShapes::Palette("DefaultWarning"), shape.startRadius * 1.2f, shape.endRadius * 2.2f,
                 shape.duration * 1.6f, _delay, effectPool);
    return blast;
}

void BattlefieldUI::BlowUpHullParts(PlayerStatus::Team _loser) {
    Build();
    int blasts = 0;
    Engine::Vector3 middle{};
    for (const auto& [unit, viz] : hcoVizList) {
        HcoViz* shown = viz.Get();
        if (unit == nullptr || shown == nullptr || unit->Kind() != HexCellObjectKind::BattleshipPart ||
            unit->Team() != _loser)
            continue;
        const Engine::Vector3 at = shown->transform().LocalPosition();
        // Blasts follow each other by 0.14 seconds in registry order. With three parts they start
        // at 0, 0.14 and 0.28, and the final explosion comes at 0.14 * 3 + 0.2 = 0.62 at the
        // average of the three positions. If no part of the loser has a view, the count stays at
        // zero and the average is not computed, which avoids a division by zero.
        PlayHullPartBlast(at, 0.14f * static_cast<float>(blasts++));
        middle = middle + at;
    }
    // Once the last part has gone up, the wreck's own last blast at its middle.
    if (blasts > 0)
        FinalExplosionViz::Create(*hcoHolder, middle * (1.0f / static_cast<float>(blasts)),
                                  0.14f * static_cast<float>(blasts) + 0.2f);
}

// Shows a steady ring at the origin of the given parent, which need not be the unit holder. The
// caller keeps the returned view and stops it when it is no longer wanted, as the teleport trails
// do.
EffectRingViz* BattlefieldUI::HoldEffect(Engine::GameObject& _parent, Engine::Color _color, float _radius) {
    Build();
    Engine::GameObject& object = effectPool->Take(_parent);
    object.transform().SetLocalPosition({});
    object.transform().SetLocalRotation(Engine::Quaternion::Identity());
    object.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto* effect = object.GetComponent<EffectRingViz>();
    effect->Hold(_color, _radius, effectPool);
    return effect;
}

void BattlefieldUI::OnEffectRequiredCb(std::string_view _effectId, Engine::Vector3 _position) {
    const PrefabDefinition* entry =
        GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, _effectId);
    // The prefab entry only proves that the id is known: the ring drawn below is the same for all
    // of them. An unknown id is reported on each request and draws nothing, unlike in
    // PlayTemplateEffect, which draws its ring anyway.
    if (entry == nullptr) {
        Engine::PlatformLog::Assert("Battlefield effect " + std::string(_effectId) +
                                    " not found in prefab database");
        return;
    }
    RememberPlayedEffect(_effectId);
    PlayEffect(_position, {1.0f, 0.85f, 0.6f, 1.0f}, 1.2f);
}

EffectRingViz* BattlefieldUI::PlayTemplateEffect(std::string_view _templateId, Engine::Vector3 _fightPosition,
                                                 Engine::Color _color, float _sizeFactor) {
    if (GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, _templateId) == nullptr &&
        std::find(reportedMissingEffectIds.begin(), reportedMissingEffectIds.end(), _templateId) ==
            reportedMissingEffectIds.end()) {
        // Remembers the id so that a missing template is logged once, however often the effect is
        // played.
        reportedMissingEffectIds.emplace_back(_templateId);
        Engine::PlatformLog::Write(Engine::LogType::Error,
                                   "Fight effect template '" + std::string(_templateId) +
                                       "' is not in the template database: a plain ring is drawn instead");
    }
    RememberPlayedEffect(_templateId);
    return PlayEffect(_fightPosition, _color, _sizeFactor);
}

// Keeps the last 32 ids, oldest first and with repeats; adding a 33rd drops the first.
void BattlefieldUI::RememberPlayedEffect(std::string_view _effectId) {
    playedEffectIds.emplace_back(_effectId);
    if (playedEffectIds.size() > 32) playedEffectIds.erase(playedEffectIds.begin());
}

void BattlefieldUI::OnTeleportedCb(Engine::Vector3 _start, Engine::Vector3 _end) {
    // A positive infinite end gives nothing to draw towards: the distance and the speed computed
    // below would be infinite as well, and the trail could not reach its end.
    if (std::isinf(_end.x) && _end.x > 0.0f) return;
    PlayEffect(_start, {0.7f, 0.8f, 1.0f, 1.0f});
    PlayEffect(_end, {0.7f, 0.8f, 1.0f, 1.0f});
    EffectRingViz* trail = HoldEffect(*hcoHolder, {0.7f, 0.8f, 1.0f, 0.9f}, 0.08f);
    trail->transform().SetLocalPosition({_start.x, _start.y, 0.0f});
    const float distance = Engine::Vector3::Distance({_start.x, _start.y, 0.0f}, {_end.x, _end.y, 0.0f});
    // The speed is chosen so that a trail of any length takes 0.15 seconds of fight time. A jump
    // of 3 units gives a speed of 20, so a frame of 0.05 seconds moves the trail by 1 unit.
    teleportTrails.push_back({trail, {_end.x, _end.y, 0.0f}, distance / 0.15f});
    // A jump to where it already is ends before its first move.
    StepTeleportTrails(0.0f);
}

void BattlefieldUI::StepTeleportTrails(float _dt) {
    // The index moves on only when an entry stays, because erasing brings the next one into the
    // same place. A trail whose view has been destroyed is simply forgotten.
    for (std::size_t i = 0; i < teleportTrails.size();) {
        TeleportTrail& entry = teleportTrails[i];
        EffectRingViz* trail = entry.trail.Get();
        if (trail == nullptr) {
            teleportTrails.erase(teleportTrails.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Engine::Vector3 at = trail->transform().LocalPosition();
        const Engine::Vector3 d = entry.to - at;
        // The trail has arrived once it is within 0.1 on each axis. Any trail that gets past this
        // check is at least 0.1 away, so the division by the length below cannot be by zero. The
        // entry is erased together with the stop, since the view may then be reused for another
        // effect.
        if (std::abs(d.x) < 0.1f && std::abs(d.y) < 0.1f && std::abs(d.z) < 0.1f) {
            trail->Stop();
            teleportTrails.erase(teleportTrails.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float length = d.Magnitude();
        // The step is capped at the remaining distance, so a long frame lands the trail on its end
        // instead of beyond it.
        const float step = std::min(length, entry.speed * _dt);
        trail->transform().SetLocalPosition(at + d * (step / length));
        ++i;
    }
}

void BattlefieldUI::CreateHealingDome(Engine::Vector3 _fightPosition) {
    PlayEffect(_fightPosition, {0.36f, 0.82f, 0.55f, 1.0f}, 2.0f);
}

// Sends a wave of light over the cells around the whole battleship, not just around the part that
// was lost. Needs both the battlefield and the grid overlay, and does nothing if either is
// missing.
void BattlefieldUI::OnHullPartDestroyedCb(const BattleshipStateForFight& _battleship) {
    Battlefield* battlefield = Battlefield::Instance();
    HexGridUI* overlay = HexGridUI::Instance();
    if (battlefield == nullptr || overlay == nullptr) return;
    const FightConfiguration* settings = FightSettings();
    const int reach = settings != nullptr ? settings->HullDestructionRepelReach() : 1;
    std::vector<HexCell*> zone;
    std::vector<HexCell*> ring;
    for (const auto& part : _battleship.BattleshipParts()) {
        if (part->MainCell() == nullptr) continue;
        // The ring is scratch space for one part and is emptied each time. Neighbouring parts
        // share cells, and merging them into the zone without repeats makes each cell light up
        // once.
        ring.clear();
        battlefield->Grid().FillWithNeighbors(part->MainCell(), ring, 1, reach);
        for (HexCell* cell : ring) AddUnique(zone, cell);
    }
    for (HexCell* cell : zone) {
        // Each cell takes its distance to the closest part. The starting maximum never survives
        // the loop, since a cell enters the zone only through a part with a main cell, and the
        // same parts are measured here.
        int nearest = std::numeric_limits<int>::max();
        for (const auto& part : _battleship.BattleshipParts()) {
            if (part->MainCell() != nullptr)
                nearest = std::min(nearest, HexGrid::Distance(cell, part->MainCell()));
        }
        // Nearer cells light up first.
        if (HexCellUI* widget = overlay->GetCellUIFromCell(cell)) {
            // The delay grows by 0.15 with each cell of distance: cells next to a part start at
            // 0.15 and those two away at 0.30.
            widget->Blip({1.0f, 1.0f, 1.0f, 0.5f}, 0.15f * static_cast<float>(nearest), 0.1f, 0.75f, 0.0f);
        }
    }
}

// --- Per-unit HUDs

void BattlefieldUI::CreateHcoUIs(const std::shared_ptr<HexCellObject>& _hco) {
    // Squadrons always get a HUD, while spawned and other units get one only if they have a type
    // key. Kinds not named here, battleship parts among them, go without.
    const HexCellObjectKind kind = _hco->Kind();
    const bool hasHud = kind == HexCellObjectKind::Squadron ||
                        ((kind == HexCellObjectKind::Spawned || kind == HexCellObjectKind::Other) &&
                         !_hco->HcoTypeKey().empty());
    if (!hasHud) return;
    HcoUI& hud = HcoUI::Create(*hcoUIHolder, HcoUI::PartsFor(*_hco));
    // The HUD is registered before it is initialised, so a lookup by unit already finds it while
    // Init runs.
    hcoUIList.emplace_back(_hco.get(), &hud);
    hud.Init(_hco);
}

HcoUI* BattlefieldUI::GetHcoUIFromHco(const HexCellObject* _hco) const {
    for (const auto& [unit, handle] : hcoUIList) {
        if (unit == _hco) return handle.Get();
    }
    return nullptr;
}

HcoUI* BattlefieldUI::GetHcoUIHudFromHco(const HexCellObject* _hco) const {
    for (const auto& [unit, handle] : hcoUIHudList) {
        if (unit == _hco) return handle.Get();
    }
    return nullptr;
}

// --- The fight scene's and the command input's view of the hub

std::shared_ptr<UI::AbstractDisplayableHandle> BattlefieldUI::DisplayHandle() {
    return displayableHandle;
}

void BattlefieldUI::RequestInfo(ISelectable*) {}

// --- Area-template cell widgets

HexGabaritCellUI& BattlefieldUI::GetAvailableHexGabaritCellUI(Engine::GameObject& _parent) {
    // Searches from the end, so the most recently freed widget is reused first. With a list of A,
    // dead, B, dead, the search takes B and cuts the list to A, dead; the dead entry left in front
    // is dealt with in a later search.
    for (std::size_t i = availableHexGabaritCellUI.size(); i-- > 0;) {
        HexGabaritCellUI* widget = availableHexGabaritCellUI[i].Get();
        if (widget == nullptr || widget->gameObject().IsBeingDestroyed()) continue;
        // Dead entries after the one taken go with it.
        availableHexGabaritCellUI.resize(i);
        widget->gameObject().SetParent(&_parent, false);
        widget->transform().SetLocalPosition({});
        widget->transform().SetLocalScale(Engine::Vector3::One());
        widget->transform().SetLocalRotation(Engine::Quaternion::Identity());
        return *widget;
    }
    availableHexGabaritCellUI.clear();
    HexGabaritCellUI& widget = HexGabaritCellUI::Create(_parent);
    // A new widget is switched off to match a reused one, which was switched off when it was
    // freed. In both cases the caller has to activate it.
    widget.gameObject().SetActive(false);
    return widget;
}

// The widget is moved under the hub so that it is not destroyed along with the parent it was used
// in. It must be freed only once per use: a second call would list it twice, and two callers could
// then be handed the same widget.
void BattlefieldUI::FreeHexGabaritCellUI(HexGabaritCellUI& _widget) {
    if (_widget.gameObject().ActiveSelf()) _widget.gameObject().SetActive(false);
    _widget.gameObject().SetParent(&gameObject(), false);
    availableHexGabaritCellUI.emplace_back(&_widget);
}

// This pool is made on first request, so a fight that never asks for these links does not pay for
// it. Build comes first because the pool is placed under the holder it creates.
const std::shared_ptr<VisualPool>& BattlefieldUI::TortoiseLinksPool() {
    Build();
    if (tortoiseLinksPool == nullptr) {
        tortoiseLinksPool = std::make_shared<VisualPool>(
            "tortoise-links", *poolHolder, [](Engine::GameObject& _parent) -> Engine::GameObject& {
                return PhalanxTortoiseFxController::Create(_parent).gameObject();
            });
    }
    return tortoiseLinksPool;
}

}  // namespace Velmora::Fight
