// The space scene's props as the controller sees them: the expedition shuttle, the folder the
// folder dialogs power up, and the space camera's swirl the jump drives.
#include "6_screens/space/StellarSystemController.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SunAmbianceDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/rendering/SceneSwirl.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"
#include "6_screens/space/SpaceSceneProps.h"

namespace Velmora::Space {

namespace {

// Folder scale for each unit between the opening camera position and the folder: 200 units give a
// scale of 70.
constexpr float FOLDER_SIZE_PER_DISTANCE = 0.35f;

// A layer is set object by object, so the call goes down through the children to cover the whole
// copy.
void SetLayerOnAll(Engine::GameObject& _object, int _layer) {
    _object.SetLayer(_layer);
    for (std::size_t i = 0; i < _object.ChildCount(); ++i) SetLayerOnAll(*_object.GetChild(i), _layer);
}

// A copy of the template `_id` under `_parent`, on the space layer; none without the template.
Engine::GameObject* AddProp(const char* _id, Engine::GameObject& _parent) {
    const auto* prefab = GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, _id);
    Engine::GameObject* source = prefab != nullptr ? prefab->GetPrefabSync() : nullptr;
    if (source == nullptr) return nullptr;
    Engine::GameObject& object = Engine::EngineObject::Instantiate(*source, &_parent);
    SetLayerOnAll(object, StellarSystemController::SPACE_LAYER);
    return &object;
}

}  // namespace

// A ready visual wins over a rig. When there is only a rig, asking for the visual builds it, so
// this lookup can create objects. The true argument includes inactive objects in both searches.
Fight::BattleshipTopViz* ForegroundTopViz(Engine::GameObject& _object) {
    if (auto* viz = _object.GetComponentInChildren<Fight::BattleshipTopViz>(true)) return viz;
    auto* rig = _object.GetComponentInChildren<Fight::BattleshipTopVizRig>(true);
    return rig != nullptr ? &rig->EnsureBuilt() : nullptr;
}

// Can be called again without adding doubles: each prop is created only if its lookup finds none.
// Both start inactive, and the lookups include inactive objects, so a hidden prop still counts as
// present.
void StellarSystemController::AddSceneProps() {
    // Outside a run (a scene built by hand) there is no content to take them from.
    if (GameState::CurrentRunState() == nullptr) return;
    if (Folder() == nullptr) {
        if (Engine::GameObject* folder = AddProp("space-folder", gameObject())) folder->SetActive(false);
    }
    if (Shuttle() == nullptr) {
        // The shuttle goes under the point content holder when there is one, otherwise directly
        // under the scene.
        Engine::GameObject* holder = poiContentHolderTransform.Get();
        if (Engine::GameObject* shuttle =
                AddProp("space-shuttle", holder != nullptr ? *holder : gameObject()))
            shuttle->SetActive(false);
    }
}

Space::Shuttle* StellarSystemController::Shuttle() const {
    return gameObject().GetComponentInChildren<Space::Shuttle>(true);
}

FolderViz* StellarSystemController::Folder() const {
    // A folder sun's own folder first, then the scene's.
    for (Engine::GameObject* holder :
         {sunReplacementPrefabHolder.Get(), planetReplacementPrefabHolder.Get()}) {
        // An inactive holder is passed over, so a folder left in a hidden sun or planet
        // replacement does not win here over the other holder's.
        if (holder == nullptr || !holder->ActiveInHierarchy()) continue;
        if (FolderViz* folder = holder->GetComponentInChildren<FolderViz>(true)) return folder;
    }
    return gameObject().GetComponentInChildren<FolderViz>(true);
}

// Brings the holder to the sun's replacement: one child named after the wanted template, or none
// when the sun is null or names no replacement.
void StellarSystemController::FillSunReplacement(const Space::SunAmbianceDefinition* _sun) {
    Engine::GameObject* holder = sunReplacementPrefabHolder.Get();
    if (holder == nullptr) return;
    const std::string wanted = _sun != nullptr ? _sun->ReplacementPrefab() : std::string();
    // The child's name serves as the record of what is shown, so asking for the same sun twice
    // keeps the existing copy and its state.
    if (holder->ChildCount() == 1 && holder->GetChild(0)->Name() == wanted) return;
    // Counting down keeps the remaining indices valid while children are removed: with three
    // children the loop takes 2, 1 and 0.
    for (std::size_t i = holder->ChildCount(); i-- > 0;) {
        Engine::GameObject* child = holder->GetChild(i);
        // Detaching first takes the old copy out of the holder at once, so child counts and folder
        // lookups no longer meet it, whenever the destruction itself takes effect.
        child->SetParent(nullptr, false);
        Engine::EngineObject::Destroy(*child);
    }
    if (wanted.empty()) return;
    Engine::GameObject* copy = AddProp(wanted.c_str(), *holder);
    if (copy == nullptr) {
        Engine::PlatformLog::Assert("No sun replacement template " + wanted);
        return;
    }
    // This name is what the check at the top compares on the next call; without it the copy would
    // be rebuilt each time.
    copy->SetName(wanted);
    copy->transform().SetLocalPosition({});
}

// Connects the controller's swirl state to the camera's effect once. If the camera or its effect
// is not there yet, onSwirlChanged stays empty and a later call can try again.
void StellarSystemController::JoinSceneEffects() {
    if (onSwirlChanged) return;
    Rendering::PerspectiveCameraFieldMaintainer* camera = systemCamera.Get();
    Rendering::SceneSwirl* sceneSwirl =
        camera != nullptr ? camera->gameObject().GetComponent<Rendering::SceneSwirl>() : nullptr;
    if (sceneSwirl == nullptr) return;
    Engine::ObjectHandle<Rendering::SceneSwirl> handle(*sceneSwirl);
    // The scene's amount while the swirl shows; a negative amount lets the picture through.
    const float amount = sceneSwirl->swirlAmount > 0.0f ? sceneSwirl->swirlAmount : 1.0f;
    // The visible amount is captured beforehand because this callback overwrites the effect's own
    // value with -1 when the swirl is off. A scene value of 0.6 comes back as 0.6; a value of 0 or
    // less is replaced by 1.
    onSwirlChanged = [handle, amount](const SwirlState& _state) {
        Rendering::SceneSwirl* effect = handle.Get();
        if (effect == nullptr) return;
        effect->swirlAmount = _state.enabled ? amount : -1.0f;
        effect->swirlRadius = _state.swirlRadius;
        effect->fadingRadiusIn = _state.fadingRadiusIn;
        effect->fadingRadiusOut = _state.fadingRadiusOut;
        effect->swirlColor = _state.swirlColor;
    };
    // Sends the present state straight away, since changes made before the connection never
    // reached the effect.
    onSwirlChanged(swirl);
}

void StellarSystemController::PlaceFolder() {
    FolderViz* folder = Folder();
    if (folder == nullptr) return;
    // Shown before the check below, because a folder that belongs to a sun or planet replacement
    // leaves the method there.
    folder->gameObject().SetActive(true);
    // A folder sun's folder stands where its sun put it.
    for (Engine::GameObject* holder : {sunReplacementPrefabHolder.Get(), planetReplacementPrefabHolder.Get()})
        if (holder != nullptr && folder->gameObject().IsChildOf(*holder)) return;
    Engine::GameObject* replacement = sunReplacementPrefabHolder.Get();
    // The same test chooses the camera's nodes in MoveToOpeningFolderAnchor and MoveIntoFolder.
    // They have to agree, or the camera would fly to one place while the folder stands at the
    // other.
    const bool atSun = replacement != nullptr && replacement->ActiveSelf();
    Engine::GameObject* into =
        atSun ? spaceCameraIntoSunFolderPosition.Get() : spaceCameraIntoPlanetFolderPosition.Get();
    Engine::GameObject* opening =
        atSun ? spaceCameraSunFolderOpeningPosition.Get() : spaceCameraPlanetFolderOpeningPosition.Get();
    Engine::Transform& place = folder->gameObject().transform();
    if (into != nullptr) {
        place.SetPosition(into->transform().Position());
        // The folder faces the camera's opening position, where the camera looks from.
        if (opening != nullptr) {
            // Runs from the opening position to the folder. With the opening at z = 0 and the
            // folder at z = 200, the distance is 200.
            const Engine::Vector3 towards = into->transform().Position() - opening->transform().Position();
            const float distance = towards.Magnitude();
            // Two nodes at the same place give no direction to look along and a scale of zero, so
            // the folder then keeps its rotation and size.
            if (distance > 0.0f) {
                place.SetRotation(Engine::Quaternion::LookRotation(towards));
                // The same size on screen at the sun and at a planet: a third of the view's height.
                place.SetLocalScale(Engine::Vector3::One() * (FOLDER_SIZE_PER_DISTANCE * distance));
            }
        }
    }
    folder->gameObject().SetActive(true);
}

// The subscription goes first, so hiding a folder in the middle of its opening does not report
// that opening as done.
void StellarSystemController::HideFolder() {
    folderAnimationEnded = {};
    if (FolderViz* folder = Folder()) folder->gameObject().SetActive(false);
}

// The camera move and the folder's animation start together, but _done follows the animation
// alone. Without a folder the camera still moves and _done runs at once, so the dialog goes on.
void StellarSystemController::FolderOpen(Done _done) {
    MoveToOpeningFolderAnchor();
    FolderViz* folder = Folder();
    if (folder == nullptr) {
        Engine::PlatformLog::Assert("A FolderViz object must exist");
        if (_done) _done();
        return;
    }
    // Placing also activates the folder, which has to happen before its animation is started
    // below.
    PlaceFolder();
    folderAnimationEnded = folder->OnAnimationComplete.Subscribe([this, done = std::move(_done)] {
        folderAnimationEnded = {};
        if (done) done();
    });
    folder->StartAnimation();
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Folder_Open,
                                                    &folder->gameObject());
}

}  // namespace Velmora::Space
