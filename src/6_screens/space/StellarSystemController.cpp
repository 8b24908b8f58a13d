/*
 * Runs the space view of the player's star system: it lays out the camera's anchors, flies the
 * camera between them and hands the looks of sun and planet to the consumers that show them. Awake
 * finds the scene's parts by name and registers the controller; Start follows the player's changes
 * of system and point of interest, and both lead to MoveToAnchor. A flight swaps the content
 * halfway, through RefreshPOI, while the holders are shrunk to nothing. Anchors are kept in the
 * scene root's frame, and anchorCurrentIndex, the anchor list and the consumer list are shared by
 * these steps.
 */
#include "6_screens/space/StellarSystemController.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RenderTexture.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/Bezier.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/PostProcessingController.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/rendering/AbstractStellarAmbianceConsumer.h"
#include "5_kit/rendering/CameraHelpers.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/space/AmbiancePostProcessing.h"
#include "6_screens/space/FightLightsSetup.h"
#include "6_screens/space/FortressViz.h"
#include "6_screens/space/GameObjectContentRandomizer.h"
#include "6_screens/space/NeonCube.h"
#include "6_screens/space/SpaceEases.h"
#include "6_screens/space/SpaceProp.h"
#include "6_screens/space/SpaceSceneProps.h"
#include "6_screens/space/StellarAmbianceManager.h"
#include "6_screens/space/StellarObjectViz.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Space {

namespace {

// The one slot behind Instance(). It is empty until a controller wakes or is searched for, and
// again after that controller goes.
StellarSystemController*& ControllerSlot() {
    static StellarSystemController* instance = nullptr;
    return instance;
}

// Searches the whole subtree and returns null when nothing matches; the root's own name is not
// tested. Of two parts with the same name the first one reached is returned, so the names
// FindSceneParts asks for need to be unique in the scene.
Engine::GameObject* Find(Engine::GameObject& _root, std::string_view _name) {
    // Depth first, so a part may sit under any holder.
    if (Engine::GameObject* child = _root.FindChild(_name)) return child;
    for (std::size_t i = 0; i < _root.ChildCount(); ++i) {
        if (Engine::GameObject* found = Find(*_root.GetChild(i), _name)) return found;
    }
    return nullptr;
}

// An empty handle stands for a missing part, so a scene may lack some of them and users test Get()
// for null.
template <class T>
Engine::ObjectHandle<T> HandleOf(T* _component) {
    return _component != nullptr ? Engine::ObjectHandle<T>(*_component) : Engine::ObjectHandle<T>{};
}

Engine::ObjectHandle<Engine::GameObject> ObjectHandleOf(Engine::GameObject* _object) {
    return _object != nullptr ? Engine::ObjectHandle<Engine::GameObject>(*_object)
                              : Engine::ObjectHandle<Engine::GameObject>{};
}

}  // namespace

StellarSystemController::StellarSystemController() = default;

// Copies the tuning that Read fills and no runtime state: the copy finds its own scene parts in
// Awake and subscribes in Start. A new tuning field must be added both here and in Read, or copies
// fall back to its default.
StellarSystemController::StellarSystemController(const StellarSystemController& _other)
    : ComponentOf(_other),
      grid(_other.grid),
      initialAnchorPos(_other.initialAnchorPos),
      transitionDuration(_other.transitionDuration),
      startControlPoint(_other.startControlPoint),
      endControlPoint(_other.endControlPoint),
      defaultMiddleGroundScale(_other.defaultMiddleGroundScale),
      neonPlusMiddleGroundScale(_other.neonPlusMiddleGroundScale),
      neonPlusMiddleObjectPosition(_other.neonPlusMiddleObjectPosition),
      defaultMiddleGroundScale2(_other.defaultMiddleGroundScale2),
      defaultBattleshipScale(_other.defaultBattleshipScale),
      leaveDistance(_other.leaveDistance) {}

// Clears the three global registrations, each one if it still points here, so a newer controller
// that has taken over keeps its own. OnDestroy does the same; this covers a controller that goes
// without it.
StellarSystemController::~StellarSystemController() {
    if (ControllerSlot() == this) ControllerSlot() = nullptr;
    if (IStellarSystem::Get() == this) IStellarSystem::Set(nullptr);
    if (Dialogs::SpaceSceneHost::Get() == this) Dialogs::SpaceSceneHost::Set(nullptr);
}

StellarSystemController* StellarSystemController::Instance() {
    // An empty slot is filled from the active scene, so the controller can be reached before its
    // Awake has run. A search that finds nothing is repeated at the next call.
    if (ControllerSlot() == nullptr)
        ControllerSlot() = Engine::SceneManager::FindFirstActive<StellarSystemController>();
    return ControllerSlot();
}

void StellarSystemController::Register() {
    Engine::ComponentRegistry::Register<StellarSystemController>("StellarSystemController");
    Engine::ComponentRegistry::Register<StellarAmbianceManager>("StellarAmbianceManager");
    Engine::ComponentRegistry::Register<StellarObjectViz>("StellarObjectViz");
    FortressViz::Register();
    Engine::ComponentRegistry::Register<AmbiancePostProcessing>("AmbiancePostProcessing");
    Engine::ComponentRegistry::Register<SpaceLight>("SpaceLight");
    Engine::ComponentRegistry::Register<SpaceProp>("SpaceProp");
    Engine::ComponentRegistry::Register<SpaceStarField>("SpaceStarField");
    GameObjectContentRandomizer::Register();
    RegisterSpaceSceneProps();
    Exploration::NeonCube::Register();
    Engine::ComponentRegistry::Register<FightLightsSetup>("FightLightsSetup");
    Rendering::RegisterCameraHelpers();
}

void StellarSystemController::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("anchorAngleDistance", grid.anchorAngleDistance);
    _fields.Read("maxAngle", grid.maxAngle);
    _fields.Read("verticalIndexDispersion", grid.verticalIndexDispersion);
    _fields.Read("horizontalMinIndexDistance", grid.horizontalMinIndexDistance);
    _fields.Read("minPoiSunDistance", grid.minPoiSunDistance);
    _fields.Read("maxPoiSunDistance", grid.maxPoiSunDistance);
    _fields.Read("numberOfAnchorToRandomize", grid.numberOfAnchorToRandomize);
    _fields.Read("initialAnchorPos", initialAnchorPos);
    _fields.Read("transitionDuration", transitionDuration);
    _fields.Read("startControlPoint", startControlPoint);
    _fields.Read("endControlPoint", endControlPoint);
    _fields.Read("defaultMiddleGroundScale", defaultMiddleGroundScale);
    _fields.Read("neonPlusMiddleGroundScale", neonPlusMiddleGroundScale);
    _fields.Read("neonPlusMiddleObjectPosition", neonPlusMiddleObjectPosition);
    _fields.Read("defaultMiddleGroundScale2", defaultMiddleGroundScale2);
    _fields.Read("defaultBattleshipScale", defaultBattleshipScale);
    _fields.Read("leaveDistance", leaveDistance);
}

// --- Life

void StellarSystemController::Awake() {
    // A second controller is reported but still takes over the slot and both interfaces: the
    // latest to wake wins.
    if (ControllerSlot() != nullptr && ControllerSlot() != this)
        Engine::PlatformLog::Assert("There should be only one StellarSystemController at the same time");
    ControllerSlot() = this;
    IStellarSystem::Set(this);
    Dialogs::SpaceSceneHost::Set(this);
    currentMiddleGroundScale = defaultMiddleGroundScale;
    // Has to run before KeepSpaceTexture below, which does nothing until the camera has been
    // found.
    FindSceneParts();
    // The flag keeps the same tuning problems from being reported again.
    if (!tuningChecked) {
        tuningChecked = true;
        for (const std::string& problem : grid.TuningProblems(transitionDuration))
            Engine::PlatformLog::Assert(problem);
    }
    KeepSpaceTexture();
}

void StellarSystemController::Start() {
    if (PlayerStatus::PlayerState* player = GameState::PlayerState()) {
        // A change of system rebuilds the view from the start, while a change of point of interest
        // within it flies the camera to another anchor.
        currentSystemChanged = player->OnCurrentSystemChanged.Subscribe(
            [this](Navigation::NavigationSystem*) { InitSystemFromCurrentSystem(false); });
        currentPoiChanged = player->OnCurrentPoiChanged.Subscribe([this](Navigation::POI* _poi) {
            if (_poi != nullptr) MoveToAnchor(_poi->IndexInSystem());
        });
    }
    // The player may have been placed before these subscriptions existed, so the present state is
    // shown once without waiting for a change.
    InitSystemFromCurrentSystem(false);
}

// Runs here as well as in Awake so that the texture follows a change of screen size.
void StellarSystemController::LateUpdate() {
    KeepSpaceTexture();
}

void StellarSystemController::OnDestroy() {
    // The transition's callbacks capture `this` without a handle, so the sequence is killed before
    // the things it uses go. Raising both generations further down makes content that is still
    // loading miss its match when it arrives.
    transitionAnimation.Kill();
    intersticeAnimation.Kill();
    ccWallAnimation.Kill();
    currentSystemChanged = {};
    currentPoiChanged = {};
    ++contentGeneration;
    ++foregroundGeneration;
    if (ControllerSlot() == this) ControllerSlot() = nullptr;
    if (IStellarSystem::Get() == this) IStellarSystem::Set(nullptr);
    if (Dialogs::SpaceSceneHost::Get() == this) Dialogs::SpaceSceneHost::Set(nullptr);
    fadeEnded.clear();
    finalBlow = {};
    // The pools' copies, idle under the prefab pool or handed out to the middleground, go with this
    // scene: the pools go with them, so the next system view (a run restarted, a run continued)
    // builds them again under its own holder rather than handing out copies that are gone.
    for (const PrefabDefinition* definition : pooledHere) definition->DeInitializePool();
    pooledHere.clear();
    middleObjectPrefabDefinition = nullptr;
}

void StellarSystemController::FindSceneParts() {
    Engine::GameObject& root = gameObject();
    const auto part = [&root](std::string_view _name) { return ObjectHandleOf(Find(root, _name)); };
    if (Engine::GameObject* camera = Find(root, "SpaceCamera")) {
        systemCamera = HandleOf(camera->GetComponent<Rendering::PerspectiveCameraFieldMaintainer>());
        spaceCameraPostProcessingController = HandleOf(camera->GetComponent<UI::PostProcessingController>());
    }
    poiContentHolderTransform = part("POIContentHolder");
    poiMiddleGroundHolder = part("MiddleGroundHolder");
    poiMiddleGroundHolder2 = part("MiddleGroundHolder2");
    poiMiddlegroundMainAnchorTransform = part("MiddleGroundMainAnchor");
    poiMiddlegroundSecondaryAnchorTransform = part("MiddleGroundSecondaryAnchor");
    poiBattleshipHolder = part("BattleshipHolder");
    if (Engine::GameObject* found = Find(root, "Fortress"))
        fortress = HandleOf(found->GetComponent<FortressViz>());
    planetHolderTransform = part("PlanetHolder");
    planetTransform = part("Planet");
    planetReplacementPrefabHolder = part("PlanetReplacement");
    planetMainAnchorTransform = part("PlanetMainAnchor");
    planetSecondaryAnchorTransform = part("PlanetSecondaryAnchor");
    sunHolder = part("Sun");
    sunReplacementPrefabHolder = part("SunReplacement");
    sunCameraAnchorTransform = part("SunCameraAnchor");
    spaceCameraSunFolderOpeningPosition = part("SunFolderOpening");
    spaceCameraPlanetFolderOpeningPosition = part("PlanetFolderOpening");
    spaceCameraIntoSunFolderPosition = part("IntoSunFolder");
    spaceCameraIntoPlanetFolderPosition = part("IntoPlanetFolder");
    particleFolder = part("FolderParticles");
    particleInterstice = part("IntersticeParticles");
    intersticeReticle = part("IntersticeReticle");
    JoinSceneEffects();
    AddSceneProps();
    // The pool's holder is made once and kept inactive; PoolHere hands it to the definitions as
    // the place for their copies.
    if (!prefabPool) {
        Engine::GameObject& pool = root.CreateChild("PrefabPool");
        pool.SetActive(false);
        pool.SetLayer(SPACE_LAYER);
        prefabPool = Engine::ObjectHandle<Engine::GameObject>(pool);
    }
    // The consumers the scene lists, in scene order.
    std::vector<Rendering::AbstractStellarAmbianceConsumer*> listed;
    root.GetComponentsInChildren(listed, true);
    for (Rendering::AbstractStellarAmbianceConsumer* consumer : listed) {
        // A consumer that is already in the list is skipped; listed twice, it would be given each
        // look twice.
        if (std::find(stellarAmbianceConsumers.begin(), stellarAmbianceConsumers.end(), consumer) ==
            stellarAmbianceConsumers.end())
            stellarAmbianceConsumers.push_back(consumer);
    }
    if (Engine::Camera* camera = SystemCamera()) camera->gameObject().SetLayer(SPACE_LAYER);
}

void StellarSystemController::KeepSpaceTexture() {
    Engine::Camera* camera = SystemCamera();
    if (camera == nullptr) return;
    // A screen size of zero is raised to one, so a texture is not asked for without pixels.
    const int width = std::max(1, Engine::Screen::Width());
    const int height = std::max(1, Engine::Screen::Height());
    // The texture is resized in place and not replaced, so whoever shares the pointer keeps seeing
    // the camera's image.
    if (spaceTexture == nullptr) {
        spaceTexture = std::make_shared<Engine::RenderTexture>(width, height);
    } else if (spaceTexture->Width() != width || spaceTexture->Height() != height) {
        spaceTexture->Resize(width, height);
    }
    camera->targetTexture = spaceTexture;
}

// --- Where things are

Navigation::POI* StellarSystemController::CurrentPOI() const {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr && player->CurrentPOIInitialized() ? player->CurrentPOI() : nullptr;
}

Navigation::NavigationSystem* StellarSystemController::CurrentSystem() const {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    // Before the run has placed the player (a new run's start) there is no system to show yet.
    return player != nullptr && player->CurrentSystemIsInitialized() ? player->CurrentSystem() : nullptr;
}

// False without a system. AnchorPosition and AnchorOrientation rely on this: once it has returned
// true they use the system pointer without a test of their own.
bool StellarSystemController::IsHostile() const {
    const Navigation::NavigationSystem* system = CurrentSystem();
    return system != nullptr && system->AlertLevel() == Navigation::NavigationAlertLevel::Hostile;
}

// Builds the anchors on first use; InitSystemFromCurrentSystem rebuilds them when the system
// changes.
const std::vector<POIAnchor>& StellarSystemController::AnchorList() {
    if (!anchorsBuilt) RecomputeAnchors();
    return anchorList;
}

// Where the camera and the content stand, in the scene root's frame. A hostile system other than
// an exit has a single place, at half of initialAnchorPos: (0, 0, -100) gives (0, 0, -50).
// Otherwise the index is clamped to the list, so with 4 anchors an index of 6 gives anchor 3, and
// an empty list falls back to initialAnchorPos.
Engine::Vector3 StellarSystemController::AnchorPosition() {
    const Navigation::NavigationSystem* system = CurrentSystem();
    if (IsHostile() && system->Type() != Navigation::SystemType::Exit) return initialAnchorPos / 2.0f;
    const std::vector<POIAnchor>& anchors = AnchorList();
    if (anchors.empty()) return initialAnchorPos;
    return anchors[static_cast<std::size_t>(
                       std::clamp(anchorCurrentIndex, 0, static_cast<int>(anchors.size()) - 1))]
        .position;
}

// Takes the same branches as AnchorPosition. The two must stay in step, or the camera would stand
// at one anchor and look along another's direction.
Engine::Quaternion StellarSystemController::AnchorOrientation() {
    const Navigation::NavigationSystem* system = CurrentSystem();
    if (IsHostile() && system->Type() != Navigation::SystemType::Exit) return Engine::Quaternion::Identity();
    const std::vector<POIAnchor>& anchors = AnchorList();
    if (anchors.empty()) return Engine::Quaternion::Identity();
    return anchors[static_cast<std::size_t>(
                       std::clamp(anchorCurrentIndex, 0, static_cast<int>(anchors.size()) - 1))]
        .orientation;
}

bool StellarSystemController::IsTransiting() const {
    return transitionAnimation.IsActive() && transitionAnimation.IsPlaying();
}

// Splits an anchor's index into its column and its place in that column. Index 0 is the sun's and
// lies outside the grid, hence the minus one, so the index has to be at least 1. With a column
// height of 3, index 5 gives 4 / 3 = 1 and 4 % 3 = 1, and index 4 gives (1, 0).
std::pair<int, int> StellarSystemController::GetAnchorIndicesFromIndex(int _index) const {
    const int h = grid.ColumnHeight();
    return {(_index - 1) / h, (_index - 1) % h};
}

Engine::Camera* StellarSystemController::SystemCamera() const {
    Rendering::PerspectiveCameraFieldMaintainer* field = systemCamera.Get();
    return field != nullptr ? field->ReferenceCamera() : nullptr;
}

Engine::Transform* StellarSystemController::POIContentHolderTransform() const {
    Engine::GameObject* holder = poiContentHolderTransform.Get();
    return holder != nullptr ? &holder->transform() : nullptr;
}

// RefreshSun switches the sun's holder off when a replacement stands in for it, so the holder's
// own active state tells which transform to return. Null when the sun is off or absent and there
// is no replacement holder.
Engine::Transform* StellarSystemController::SunTransform() const {
    Engine::GameObject* sun = sunHolder.Get();
    if (sun != nullptr && sun->ActiveSelf()) return &sun->transform();
    Engine::GameObject* replacement = sunReplacementPrefabHolder.Get();
    return replacement != nullptr ? &replacement->transform() : nullptr;
}

// --- Ambiance definitions

const SystemAmbianceDefinition* StellarSystemController::AmbianceDefinition() const {
    // A test ambiance, when set, wins over the system's own.
    return systemTestAmbiance != nullptr ? systemTestAmbiance : ambianceDefinition;
}

// Tries the test look, then a random look of the test ambiance, then the look of the system's sun.
// The random case draws at each call, so two calls can differ, and a caller that needs one
// consistent look should keep the result as RefreshSun does. The cast gives null when the sun's
// look is of another kind.
const SunAmbianceDefinition* StellarSystemController::SunAmbianceDefinition() {
    if (sunTestDefinition != nullptr) return sunTestDefinition;
    if (systemTestAmbiance != nullptr) return systemTestAmbiance->GetRandomSunAmbiance(Randomizer());
    if (const Navigation::NavigationSystem* system = CurrentSystem()) {
        const Navigation::POI* sun = system->Sun();
        return sun != nullptr
                   ? dynamic_cast<const Space::SunAmbianceDefinition*>(sun->StellarObjectAmbianceDefinition())
                   : nullptr;
    }
    Engine::PlatformLog::Assert("Trying to get SunAmbianceDefinition without a system created");
    return nullptr;
}

// Follows the same precedence for the planet, ending at the current point of interest. Having none
// is reported, so a caller that may run before the player is placed tests CurrentPOI first, as
// AddStellarAmbianceConsumer does.
const StellarObjectAmbianceDefinition* StellarSystemController::CurrentPoiAmbianceDefinition() {
    if (planetTestDefinition != nullptr) return planetTestDefinition;
    if (systemTestAmbiance != nullptr) return systemTestAmbiance->GetRandomPlanetAmbiance(Randomizer());
    if (const Navigation::POI* poi = CurrentPOI()) return poi->StellarObjectAmbianceDefinition();
    const Navigation::NavigationSystem* system = CurrentSystem();
    Engine::PlatformLog::Assert(
        "Trying to get CurrentPoiAmbianceDefinition without a poi initialized, system is: " +
        (system != nullptr ? system->Name() : std::string("null")));
    return nullptr;
}

// --- Anchors

void StellarSystemController::RecomputeAnchors() {
    const Navigation::NavigationSystem* system = CurrentSystem();
    ambianceDefinition = system != nullptr ? system->systemAmbiance : nullptr;
    POIAnchor sun;
    if (Engine::GameObject* anchor = sunCameraAnchorTransform.Get()) {
        // In the space scene's frame: the scene's object stands anywhere in the world.
        const Engine::Transform& root = gameObject().transform();
        // The inverse of what RefreshPOI does with an anchor. With the root at (10, 0, 0),
        // unrotated and unscaled, a camera anchor standing at (10, 0, 5) in the world is stored as
        // (0, 0, 5). If the scene has no such object, the default anchor goes to the grid instead.
        sun.position = root.InverseTransformPoint(anchor->transform().Position());
        sun.orientation = root.Rotation().Inverse() * anchor->transform().Rotation();
    }
    grid.Recompute(randomizer, sun, anchorList);
    anchorsBuilt = true;
}

// Puts the camera back at its initial place, rebuilds the anchors for the player's system and
// heads for the current point of interest. The reset comes first because MoveToAnchor starts its
// path from where the camera stands. Without a point of interest the camera stays at that initial
// place.
void StellarSystemController::InitSystemFromCurrentSystem(bool _instant) {
    if (Engine::Camera* camera = SystemCamera()) {
        Engine::Transform& transform = camera->gameObject().transform();
        transform.SetLocalPosition(initialAnchorPos);
        transform.SetLocalRotation(Engine::Quaternion::Identity());
        if (Engine::GameObject* particles = particleInterstice.Get())
            particles->transform().SetLocalPosition(transform.LocalPosition() +
                                                    transform.LocalRotation() * Engine::Vector3::Forward() *
                                                        15000.0f);
    }
    Navigation::NavigationSystem* system = CurrentSystem();
    if (system != nullptr) {
        // Must be set before RecomputeAnchors, which hands the randomizer to the grid, so that the
        // layout is drawn from this system's own source and not from the previous one's.
        randomizer = system->SystemVisualizationRandomizer().GetReseted();
        ambianceDefinition = system->systemAmbiance;
    }
    RecomputeAnchors();
    if (const Navigation::POI* poi = CurrentPOI()) {
        anchorCurrentIndex = poi->IndexInSystem();
        MoveToAnchor(anchorCurrentIndex, _instant);
    }
    RefreshSun();
}

// Flies to the current anchor when the camera is two units or more away from it along at least one
// axis: an offset of (1.5, 1.5, 1.5) is left alone, (2, 0, 0) starts a move. The distance can open
// up without a change of index, because AnchorPosition also depends on the system's alert level.
void StellarSystemController::RefreshPositionIfLocalArmy() {
    Engine::Camera* camera = SystemCamera();
    if (camera == nullptr) return;
    const Engine::Vector3 local = camera->gameObject().transform().LocalPosition();
    const Engine::Vector3 target = AnchorPosition();
    if (std::fabs(local.x - target.x) >= 2.0f || std::fabs(local.y - target.y) >= 2.0f ||
        std::fabs(local.z - target.z) >= 2.0f)
        MoveToAnchor(anchorCurrentIndex);
}

// Adds a tween for each holder to the sequence, starting together at `_at`, that brings it to the
// given uniform scale. A missing holder is skipped.
void StellarSystemController::ScaleHolders(float _first, float _second, float _foreground, float _duration,
                                           Engine::SequenceHandle& _into, float _at) {
    const auto scale = [&](Engine::GameObject* _holder, float _to) {
        if (_holder == nullptr) return;
        Engine::Transform* transform = &_holder->transform();
        // The handle is tested before the raw transform is used, since the holder can be destroyed
        // while the tween runs. The x scale stands for all three axes, as the setter writes them
        // equal.
        Engine::ObjectHandle<Engine::GameObject> handle(*_holder);
        _into.Insert(
            _at, Engine::Tweens::To([handle, transform] { return handle ? transform->LocalScale().x : 0.0f; },
                                    [handle, transform](float _s) {
                                        if (handle) transform->SetLocalScale(Engine::Vector3::One() * _s);
                                    },
                                    _to, _duration));
    };
    scale(poiMiddleGroundHolder.Get(), _first);
    scale(poiMiddleGroundHolder2.Get(), _second);
    scale(poiBattleshipHolder.Get(), _foreground);
}

// Flies the camera along a Bezier curve to an anchor, or jumps there when `_immediate` is set, and
// has the content refreshed on the way. anchorCurrentIndex is updated early because
// AnchorPosition, AnchorOrientation and RefreshPOI read it.
void StellarSystemController::MoveToAnchor(int _anchorIndex, bool _immediate) {
    const int count = static_cast<int>(AnchorList().size());
    // An index outside the list is reported and brought back into it: with 5 anchors, 7 becomes 4
    // and -2 becomes 0.
    if (_anchorIndex >= count || _anchorIndex < 0) {
        Engine::PlatformLog::Assert("No camera anchor " + std::to_string(_anchorIndex) + " in a system of " +
                                    std::to_string(count) + " anchors: the last one is used");
        _anchorIndex = _anchorIndex < 0 ? 0 : std::max(0, count - 1);
    }
    anchorCurrentIndex = _anchorIndex;
    const Navigation::POI* poi = CurrentPOI();
    // The scale the first holder grows back to. It is passed by value when the sequence is built,
    // so RefreshPOI setting the field back to the default halfway does not change the running
    // tween's target.
    currentMiddleGroundScale = _anchorIndex == 0 && poi != nullptr && poi->MiddleObjectPrefabDef2() != nullptr
                                   ? neonPlusMiddleGroundScale
                                   : defaultMiddleGroundScale;
    Engine::Camera* camera = SystemCamera();
    Engine::Transform* cameraTransform = camera != nullptr ? &camera->gameObject().transform() : nullptr;
    const Engine::Vector3 p0 =
        cameraTransform != nullptr ? cameraTransform->LocalPosition() : initialAnchorPos;
    const Engine::Quaternion q0 =
        cameraTransform != nullptr ? cameraTransform->LocalRotation() : Engine::Quaternion::Identity();
    const Engine::Vector3 pE = AnchorPosition();
    const Engine::Vector3 back{0.0f, 0.0f, -1.0f};
    float fs = 1.0f, fe = 1.0f;
    Engine::Vector3 e = back;
    // Shapes the curve's ends. Going to the sun, fs = 0 puts the first control point on the start,
    // and the second lies a quarter of endControlPoint behind the anchor. Coming from the sun, the
    // pull at the start is a quarter and the camera arrives from the anchor's left. Other moves
    // use the full lengths, backwards from the view at both ends.
    if (poi != nullptr && poi->Category() == Navigation::POICategory::Sun) {
        fs = 0.0f;
        fe = 0.25f;
    } else if (previousPOI != nullptr && previousPOI->Category() == Navigation::POICategory::Sun) {
        fs = 0.25f;
        e = {-1.0f, 0.0f, 0.0f};
    }
    // With p0 at the origin, no rotation, fs at 0.25 and startControlPoint at 40, c1 is (0, 0,
    // -10).
    const Engine::Vector3 c1 = p0 + (q0 * back) * (fs * startControlPoint);
    const Engine::Vector3 c2 = pE + (AnchorOrientation() * e) * (fe * endControlPoint);
    // Stored after the test above has used the old value; the next move needs it to know whether
    // it leaves the sun.
    previousPOI = poi;
    // Two sequences would otherwise both drive the camera. The new path starts from the place read
    // above, so an interrupted flight turns towards the new anchor without a jump back.
    transitionAnimation.Kill();

    // The content and the camera are set without animation. This path returns before the sequence
    // is built and does not raise OnTransitionEnded.
    if (_immediate) {
        RefreshPOI();
        if (cameraTransform != nullptr) {
            cameraTransform->SetLocalPosition(AnchorPosition());
            cameraTransform->SetLocalRotation(AnchorOrientation());
        }
        return;
    }

    const float t = transitionDuration;
    UI::PostProcessingController* post = spaceCameraPostProcessingController.Get();
    if (post != nullptr) {
        post->controlMotionBlur = true;
        post->enableMotionBlur = true;
        post->motionBlur.frameBlending = 0.0f;
    }
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    Engine::ObjectHandle<Engine::Camera> cameraHandle = camera != nullptr
                                                            ? Engine::ObjectHandle<Engine::Camera>(*camera)
                                                            : Engine::ObjectHandle<Engine::Camera>{};
    Engine::ObjectHandle<UI::PostProcessingController> postHandle = spaceCameraPostProcessingController;
    // Shared by the tween's getter and setter, so the tween reads back the value it last wrote;
    // the closures keep it alive after this method returns.
    auto progress = std::make_shared<float>(0.0f);
    Engine::TweenHandle path = Engine::Tweens::To(
        [progress] { return *progress; },
        [this, progress, p0, q0, c1, c2, pE, cameraHandle, postHandle](float _t) {
            *progress = _t;
            // The tween itself runs linearly and the easing is applied here, so that one eased
            // value drives position, rotation and blur together.
            const float eased = Eases::InOutQuint(_t);
            Engine::Camera* target = cameraHandle.Get();
            if (target == nullptr) return;
            Engine::Transform& transform = target->gameObject().transform();
            const Engine::Vector3 p = Tools::Bezier::ComputeBezierPoint(eased, p0, c1, c2, pE);
            const Engine::Quaternion orientation = AnchorOrientation();
            const Engine::Quaternion q = Engine::Quaternion::Slerp(q0, orientation, eased);
            // Near the target the camera snaps onto it, and near the start it is left where it is,
            // so it does not creep through the slow ends of the easing. The target is tested
            // first: a camera that starts within the threshold of its anchor lands there at the
            // first step.
            if (Engine::Vector3::Distance(p, pE) < ANCHOR_TRANSITION_DISTANCE_THRESHOLD) {
                transform.SetLocalPosition(pE);
                transform.SetLocalRotation(orientation);
            } else if (Engine::Vector3::Distance(p, p0) > ANCHOR_TRANSITION_DISTANCE_THRESHOLD) {
                transform.SetLocalPosition(p);
                transform.SetLocalRotation(q);
            }
            if (UI::PostProcessingController* blur = postHandle.Get())
                blur->motionBlur.shutterAngle = Eases::PingPong(eased, 0.5f) * 360.0f * 2.0f;
        },
        1.0f, t);
    path.SetEase(Engine::Ease::Linear);
    // For t = 5 the camera travels from 0.5 to 5.5 seconds, the holders shrink from 2 to 3, the
    // content is swapped at 3, the holders grow from 3.1 to 4.1, and the end is announced at 6.
    // The swap must stay between the shrinking and the growing, or the change of objects would be
    // seen.
    sequence.Insert(0.5f, path);
    ScaleHolders(0.0f, 0.0f, 0.0f, t / 5.0f, sequence, 0.5f * t - t / 5.0f + 0.5f);
    sequence.InsertCallback(0.5f * t + 0.5f, [this] { RefreshPOI(); });
    ScaleHolders(currentMiddleGroundScale, defaultMiddleGroundScale2, defaultBattleshipScale, t / 5.0f,
                 sequence, 0.5f * t + 0.6f);
    sequence.InsertCallback(t + 1.0f, [this, postHandle] {
        if (UI::PostProcessingController* blur = postHandle.Get()) {
            blur->enableMotionBlur = false;
            blur->controlMotionBlur = false;
        }
        OnTransitionEnded.Raise();
    });
    sequence.OnComplete([this, cameraHandle] {
        if (Engine::Camera* target = cameraHandle.Get())
            target->gameObject().transform().SetLocalRotation(AnchorOrientation());
        if (Tools::PlatformOverride::IsLowMemoryDevice()) Engine::Assets::ReleaseUnused();
    });
    transitionAnimation = sequence;
}

// --- Ambiance distribution

void StellarSystemController::ApplySystemAndSunAmbiance(const SystemAmbianceDefinition* _system,
                                                        const Space::SunAmbianceDefinition* _sun) {
    // Both looks are needed, so a failed lookup leaves the present ambiance in place.
    if (_system == nullptr || _sun == nullptr) return;
    ambianceDefinition = _system;
    // A copy is walked because a consumer may join or leave during its call, and changing the list
    // itself would invalidate the loop's iterators.
    const std::vector<Rendering::AbstractStellarAmbianceConsumer*> consumers = stellarAmbianceConsumers;
    for (Rendering::AbstractStellarAmbianceConsumer* consumer : consumers)
        consumer->ApplyStellarLightAmbiance(_system, _sun, !inInterstice);
}

void StellarSystemController::RefreshSun() {
    // Outside a run (no system, no test ambiance) there is no sun to show.
    if (CurrentSystem() == nullptr && systemTestAmbiance == nullptr && sunTestDefinition == nullptr) return;
    // Fetched once and used for the consumers, the holders and the replacement alike, so they
    // agree even when a test ambiance draws the look at random.
    const Space::SunAmbianceDefinition* sun = SunAmbianceDefinition();
    ApplySystemAndSunAmbiance(AmbianceDefinition(), sun);
    const bool replaced = sun != nullptr && sun->HasReplacementPrefab();
    if (Engine::GameObject* holder = sunHolder.Get()) holder->SetActive(!replaced);
    if (Engine::GameObject* holder = sunReplacementPrefabHolder.Get()) holder->SetActive(replaced);
    FillSunReplacement(replaced ? sun : nullptr);
}

// Shows a planet's look, either on the body itself or through the look's replacement prefab, then
// passes it to the consumers. A null look is accepted and shows the body.
void StellarSystemController::RefreshPoiAmbiance(const StellarObjectAmbianceDefinition* _look) {
    SetBloom(false);
    const bool replaced = _look != nullptr && _look->HasReplacementPrefab();
    if (Engine::GameObject* body = planetTransform.Get()) body->SetActive(!replaced);
    if (Engine::GameObject* holder = planetReplacementPrefabHolder.Get()) {
        holder->SetActive(replaced);
        // Earlier replacements are removed even when the new look has none. Going backwards keeps
        // the indices still to be visited valid while children go.
        for (std::size_t i = holder->ChildCount(); i-- > 0;)
            Engine::EngineObject::Destroy(*holder->GetChild(i));
        if (replaced) {
            const auto* prefab = GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs,
                                                                             _look->ReplacementPrefab());
            Engine::GameObject* instance =
                prefab != nullptr ? prefab->InstantiateInSync(holder, false) : nullptr;
            if (instance != nullptr) {
                instance->transform().SetLocalPosition({});
                instance->transform().SetLocalScale(Engine::Vector3::One());
                if (Engine::Transform* content = POIContentHolderTransform())
                    instance->transform().LookAt(content->Position(), content->Up());
            }
        }
    }
    const std::vector<Rendering::AbstractStellarAmbianceConsumer*> consumers = stellarAmbianceConsumers;
    for (Rendering::AbstractStellarAmbianceConsumer* consumer : consumers)
        consumer->ApplyPoiStyle(_look, !inInterstice);
}

// A consumer that joins late is given the present looks at once, since it missed the calls that
// set them. The list holds plain pointers, so a consumer must be removed before it is destroyed.
void StellarSystemController::AddStellarAmbianceConsumer(
    Rendering::AbstractStellarAmbianceConsumer& _consumer) {
    stellarAmbianceConsumers.push_back(&_consumer);
    const SystemAmbianceDefinition* system = AmbianceDefinition();
    const Space::SunAmbianceDefinition* sun = system != nullptr ? SunAmbianceDefinition() : nullptr;
    if (system != nullptr && sun != nullptr) _consumer.ApplyStellarLightAmbiance(system, sun, !inInterstice);
    if (CurrentPOI() != nullptr) _consumer.ApplyPoiStyle(CurrentPoiAmbianceDefinition(), !inInterstice);
}

void StellarSystemController::RemoveStellarAmbianceConsumer(
    Rendering::AbstractStellarAmbianceConsumer& _consumer) {
    // Takes out each entry for this consumer; one that is not listed changes nothing.
    stellarAmbianceConsumers.erase(
        std::remove(stellarAmbianceConsumers.begin(), stellarAmbianceConsumers.end(), &_consumer),
        stellarAmbianceConsumers.end());
}

}  // namespace Velmora::Space
