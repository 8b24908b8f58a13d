/*
 * Builds a two-leaf weapon door and drives it from the state of the weapon dock linked to it. A
 * dock that starts deploying or undeploying makes the door send an event to its state machine;
 * entering the opening or closing state then starts the matching animation on the leaves, and once
 * they have all finished the machine is told so. The weapon's visual follows the dock's current
 * deployable separately, through its own subscription. Both subscriptions need a linked dock and
 * an active object, so they are tried when the dock is given and again when the door is enabled.
 */
#include "6_screens/battleship/BattleshipWeaponsDoorController.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/battleship/DoorLeaf.h"

#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "6_screens/fight/view/WeaponViz.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/UIImage.h"
#include "5_kit/rendering/SpriteColorReplacement.h"
#include "5_kit/rendering/SpriteColorReplacer.h"

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

namespace {

// Doors share one graph, loaded on the first call that succeeds. A failed load is not remembered:
// it returns null, and the next door created tries again.
std::shared_ptr<const Engine::StateMachineGraph> DoorGraph() {
    static std::shared_ptr<const Engine::StateMachineGraph> graph;
    if (!graph) {
        std::string error;
        auto loaded = Engine::StateMachineGraph::Load("fsm/WeaponDoor", &error);
        if (!loaded) {
            Engine::PlatformLog::Assert("Unable to load the weapon door's state machine: " + error);
            return nullptr;
        }
        graph = std::make_shared<const Engine::StateMachineGraph>(std::move(*loaded));
    }
    return graph;
}

// Each leaf's replacement stands for the door's `targetColor`, whose minimum colour tints them.
void LinkLeavesToTargetColor(Engine::GameObject& _door, const std::vector<DoorLeaf*>& _leaves) {
    auto* targetColor = _door.GetComponent<Rendering::SpriteColorReplacement>();
    for (DoorLeaf* leaf : _leaves) {
        if (auto* proxy = leaf->gameObject().GetComponent<Rendering::SpriteColorReplacementProxy>())
            proxy->proxyElement = targetColor;
    }
}

constexpr float DOOR_WIDTH = 28.0f;
constexpr float DOOR_HEIGHT = 20.0f;

}  // namespace

BattleshipWeaponsDoorController& BattleshipWeaponsDoorController::Create(Engine::GameObject& _parent,
                                                                         std::string _name,
                                                                         bool _isOnWeaponModule) {
    Engine::GameObject& object =
        WidgetKit::Rect(_parent, std::move(_name), {0.5f, 0.5f}, {0.5f, 0.5f}, {DOOR_WIDTH, DOOR_HEIGHT});
    WidgetKit::Image(object, Palette::WithAlpha(Palette::SPACE, 0.9f));
    object.AddComponent<Engine::StateMachineComponent>().SetGraph(DoorGraph());
    auto& door = object.AddComponent<BattleshipWeaponsDoorController>();
    door.isOnWeaponModule = _isOnWeaponModule;
    object.AddComponent<Rendering::SpriteColorReplacement>().SetMinColor(door.doorColor);
    for (int side = 0; side < 2; ++side) {
        // Half of 28 is 14, so the leaves are centred at -7 and 7 and together cover the door
        // exactly. Build below gets -12 for the left leaf and 12 for the right.
        const float half = DOOR_WIDTH / 2.0f;
        Engine::GameObject& leafObject =
            WidgetKit::Rect(object, side == 0 ? "LeftLeaf" : "RightLeaf", {0.5f, 0.5f}, {0.5f, 0.5f},
                            {half, DOOR_HEIGHT}, {side == 0 ? -half / 2 : half / 2, 0});
        // The leaves are drawn in the reference colour; the door's colour replaces it.
        WidgetKit::Image(leafObject, Rendering::SpriteColorReplacement::DEFAULT_REFERENCE_COLOR);
        leafObject.AddComponent<Rendering::SpriteColorReplacementProxy>();
        leafObject.AddComponent<Rendering::SpriteColorReplacer>();
        auto& leaf = leafObject.AddComponent<DoorLeaf>();
        leaf.Build(side == 0 ? -half + 2.0f : half - 2.0f);
        leaf.SetAnimation(OPEN_ANIMATION_NAME, 0.0f, 0.0f);  // frozen on "Open", closed
        door.leaves.push_back(&leaf);
    }
    // This has to follow the loop, since it walks the list of leaves that the loop fills.
    LinkLeavesToTargetColor(object, door.leaves);
    return door;
}

// The dock, the subscriptions and the leaf pointers belong to the source door, so the copy takes
// none of them and has no dock until its own Init.
BattleshipWeaponsDoorController::BattleshipWeaponsDoorController(
    const BattleshipWeaponsDoorController& _other)
    : FsmListenerBehaviour(_other), isOnWeaponModule(_other.isOnWeaponModule) {}

BattleshipWeaponsDoorController::~BattleshipWeaponsDoorController() = default;

void BattleshipWeaponsDoorController::DeclareFsmListenerMethods(MethodList& _methods) {
    FsmListenerBehaviour::DeclareFsmListenerMethods(_methods);
    using C = BattleshipWeaponsDoorController;
    _methods.Add("OnOpeningEntered", &C::OnOpeningEntered, {{"Opening", Core::FsmListenerPhase::OnEntered}});
    _methods.Add("OnClosingEntered", &C::OnClosingEntered, {{"Closing", Core::FsmListenerPhase::OnEntered}});
}

// The machine runs from its start: a dock already deploying opens the door then.
void BattleshipWeaponsDoorController::Start() {
    LinkLeavesToTargetColor(gameObject(), leaves);
    RefreshOpenState();
}

// An Init made while the object was inactive could not subscribe, so it is completed here. When
// the subscriptions already exist, the call returns at once.
void BattleshipWeaponsDoorController::OnEnable() {
    FsmListenerBehaviour::OnEnable();
    TryRegisterThings();
}

// The dock subscriptions stay in place while the door is disabled; only OnDestroy or another Init
// drops them. The leaves are sent towards closed directly, without an event to the state machine.
void BattleshipWeaponsDoorController::OnDisable() {
    FsmListenerBehaviour::OnDisable();
    SetCurrentAnimation(CLOSE_ANIMATION_NAME);
}

void BattleshipWeaponsDoorController::OnDestroy() {
    FsmListenerBehaviour::OnDestroy();
    UnregisterThings();
}

// The old subscriptions go first: they belong to the previous dock, and while the registered flag
// is set no new ones would be made. A null dock leaves the door unsubscribed and removes its
// weapon visual.
void BattleshipWeaponsDoorController::Init(std::shared_ptr<Dock> _dock) {
    UnregisterThings();
    linkedDock = std::move(_dock);
    TryRegisterThings();
    RefreshWeaponViz();
    RefreshOpenState();
}

void BattleshipWeaponsDoorController::TryRegisterThings() {
    if (hasRegisteredThings || !linkedDock || !gameObject().ActiveInHierarchy()) return;
    // The handlers ignore the values passed to them and read the dock again, so they share their
    // code with Init.
    dockSubscriptions[0] = linkedDock->OnStateChanged().Subscribe(
        [this](Core::ModelState<DockState>&, DockState, DockState) { OnStateChangedCb(); });
    dockSubscriptions[1] = linkedDock->OnDeployableChanged.Subscribe(
        [this](Dock&, AbstractDeployable*, AbstractDeployable*) { OnWeaponChangedCb(); });
    hasRegisteredThings = true;
    leafSubscriptions.clear();
    for (DoorLeaf* leaf : leaves) {
        leafSubscriptions.push_back(
            leaf->OnAnimationComplete.Subscribe([this](DoorLeaf&) { OnLeafComplete(); }));
    }
}

void BattleshipWeaponsDoorController::UnregisterThings() {
    for (Engine::Subscription& subscription : dockSubscriptions) subscription.Reset();
    leafSubscriptions.clear();
    hasRegisteredThings = false;
}

// Normally only the minimum colour of the door's replacement changes, and the linked leaves follow
// it. A door without that component has its leaf images painted directly.
void BattleshipWeaponsDoorController::SetDoorColor(Engine::Color _color) {
    doorColor = _color;
    LinkLeavesToTargetColor(gameObject(), leaves);
    if (auto* targetColor = gameObject().GetComponent<Rendering::SpriteColorReplacement>()) {
        targetColor->SetMinColor(_color);
        return;
    }
    for (DoorLeaf* leaf : leaves) {
        if (auto* image = leaf->gameObject().GetComponent<Engine::UIImage>()) image->color = _color;
    }
}

WeaponViz* BattleshipWeaponsDoorController::GetWeaponViz() const {
    Engine::GameObject* visual = weaponVisual.Get();
    return visual != nullptr ? visual->GetComponent<WeaponViz>() : nullptr;
}

// The old visual and its handle are cleared before anything is looked up, so every early return
// below leaves the door without a visual. An empty dock is a normal case and is not reported; a
// deployable that is not a weapon is reported, then treated like an empty dock.
void BattleshipWeaponsDoorController::RefreshWeaponViz() {
    AbstractDeployable* deployable = linkedDock ? linkedDock->CurrentDeployable() : nullptr;
    auto* weapon = dynamic_cast<DeployableWeapon*>(deployable);
    if (deployable != nullptr && weapon == nullptr)
        Engine::PlatformLog::Assert("A weapon door's dock holds something other than a weapon");
    if (Engine::GameObject* old = weaponVisual.Get()) {
        old->SetActive(false);
        Engine::EngineObject::Destroy(*old);
    }
    weaponVisual.Reset();
    if (weapon == nullptr) return;
    // Without its visual the weapon never fires: the fight's weapon watch says so when it tries.
    const std::string templateId = weapon->WeaponViz();
    const auto* prefab = GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, templateId);
    const Engine::GameObject* source = prefab != nullptr ? prefab->GetPrefabSync() : nullptr;
    if (source == nullptr) {
        Engine::PlatformLog::Assert("Unable to find weapon viz prefab with id: " + templateId);
        return;
    }
    // Checked on the template, before a copy is made, because the last line uses the copy's
    // WeaponViz without a null check.
    if (source->GetComponent<WeaponViz>() == nullptr) {
        Engine::PlatformLog::Assert("Weapon viz prefab " + templateId + " has no WeaponViz");
        return;
    }
    // The turret sits under the leaves, on the door's centre: it shows once they open, and the
    // weapon's shots leave from the end of its barrel.
    Engine::GameObject& visual = Engine::EngineObject::Instantiate(*source, &gameObject());
    visual.SetSiblingIndex(0);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&visual.transform())) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
    } else {
        visual.transform().SetLocalPosition({});
    }
    visual.transform().SetLocalRotation(Engine::Quaternion::Identity());
    weaponVisual = visual;
    visual.GetComponent<WeaponViz>()->InitUponWeaponLoad(linkedDock);
}

// Only the two moving states send an event. In any other state the door is left as it is.
void BattleshipWeaponsDoorController::RefreshOpenState() {
    if (!linkedDock) return;
    if (linkedDock->State() == DockState::undeploying) SendEvent("closeDoor");
    if (linkedDock->State() == DockState::deploying) SendEvent("openDoor");
}

// For a length of 0.5, a leaf stopped 0.2 into "Open" starts "Close" at 0.3, which is the same
// position seen from the other end. A new door rests at 0 on "Open", so closing it starts at 0.5,
// already at the end.
void BattleshipWeaponsDoorController::SetCurrentAnimation(const std::string& _animationName) {
    animationCompleteCount = 0;
    currentAnimationName = _animationName;
    for (DoorLeaf* leaf : leaves) {
        const float length = DoorLeaf::AnimationDuration(_animationName);
        float start = 0.0f;
        if (leaf->IsPlaying()) {
            // A reversal goes on from the point reached: "Open" and "Close" have the same length.
            start = length - leaf->TrackTime();
        } else if (leaf->AnimationName() != _animationName) {
            // A frozen leaf starts the other way from where it rests.
            start = length - leaf->TrackTime();
        } else {
            // The animation is the one the leaf already rests on: a finished leaf stays at its end
            // instead of replaying, while one stopped earlier starts from 0, as a new door does on
            // its first opening.
            start = leaf->TrackTime() >= length ? length : 0.0f;
        }
        leaf->SetAnimation(_animationName, start, 1.0f);
    }
    isPlaying = true;
}

// With two leaves the first completion only raises the count to 1; the second makes it 2 and sends
// the event. The count restarts with each animation, so leaves that finished an interrupted run
// are not counted in the next.
void BattleshipWeaponsDoorController::OnLeafComplete() {
    ++animationCompleteCount;
    if (animationCompleteCount != static_cast<int>(leaves.size())) return;
    isPlaying = false;
    SendEvent("animationComplete");
}

void BattleshipWeaponsDoorController::OnOpeningEntered(Core::FsmListenerPhase, std::string_view,
                                                       std::string_view) {
    SetCurrentAnimation(OPEN_ANIMATION_NAME);
}

// When this interrupts an opening, the leaves turn back from where they are.
void BattleshipWeaponsDoorController::OnClosingEntered(Core::FsmListenerPhase, std::string_view,
                                                       std::string_view) {
    SetCurrentAnimation(CLOSE_ANIMATION_NAME);
}

}  // namespace Velmora::Fight
