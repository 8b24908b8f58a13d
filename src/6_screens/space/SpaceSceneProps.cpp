/*
 * Runs the animated objects of the space scene: the shuttle, the forge, the folder and the
 * blocking of the sun's flare. Game code sets animator triggers through their methods; the
 * animations answer through event bindings, which call back into the shuttle and the folder, and
 * through a state behaviour that plays the forge's sounds. Registration has to come before
 * templates that name these types are loaded. The forge is reached through a single shared slot,
 * filled when it starts and emptied when it goes.
 */
#include "6_screens/space/SpaceSceneProps.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/TrailRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/TimeManager.h"
#include "2_rules/exploration/OmniForge.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"
#include "6_screens/space/AmbiancePostProcessing.h"
#include "6_screens/space/SunLensFlare.h"

#include <cmath>
#include <string>

namespace Velmora::Space {

namespace {

using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

OmniForgeViz*& ForgeSlot() {
    static OmniForgeViz* instance = nullptr;
    return instance;
}

// Null covers several cases alike: no player, a point of interest not yet initialized, none at
// all, or one without a forge.
const Exploration::OmniForge* CurrentForge() {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    if (player == nullptr || !player->CurrentPOIInitialized()) return nullptr;
    const Navigation::POI* poi = player->CurrentPOI();
    return poi != nullptr ? poi->Forge() : nullptr;
}

}  // namespace

// The component types and the state behaviour are registered only if their names are still free,
// so a repeated call does not register them twice.
void RegisterSpaceSceneProps() {
    // The foreground battleships' templates hold the fight's rig.
    Fight::BattleshipTopVizRig::Register();
    if (!Engine::ComponentRegistry::Contains("Shuttle"))
        Engine::ComponentRegistry::Register<Shuttle>("Shuttle");
    if (!Engine::ComponentRegistry::Contains("OmniForgeViz"))
        Engine::ComponentRegistry::Register<OmniForgeViz>("OmniForgeViz");
    if (!Engine::ComponentRegistry::Contains("FolderViz"))
        Engine::ComponentRegistry::Register<FolderViz>("FolderViz");
    if (!Engine::ComponentRegistry::Contains("LensFlareObfuscator"))
        Engine::ComponentRegistry::Register<LensFlareObfuscator>("LensFlareObfuscator");
    if (!Engine::ComponentRegistry::Contains("SunLensFlare"))
        Engine::ComponentRegistry::Register<SunLensFlare>("SunLensFlare");
    // The binding links a method name used in an animation clip to the C++ call. The name has to
    // match the clip's, or the landing never reaches TriggerLandingEffect.
    Engine::AnimatorBindings::RegisterEvent<Shuttle>(
        std::string(Shuttle::LANDING_EVENT_METHOD),
        [](Shuttle& _shuttle, const Engine::AnimationEventArgs&) { _shuttle.TriggerLandingEffect(); });
    Engine::AnimatorBindings::RegisterEvent<FolderViz>(
        std::string(FolderViz::COMPLETE_EVENT_METHOD),
        [](FolderViz& _folder, const Engine::AnimationEventArgs&) { _folder.NotifyAnimationComplete(); });
    if (!Engine::AnimatorStateBehaviourRegistry::Has(OmniForgeVizSMB::TYPE_NAME))
        Engine::AnimatorStateBehaviourRegistry::Register<OmniForgeVizSMB>(OmniForgeVizSMB::TYPE_NAME);
}

// --- Shuttle

Shuttle::~Shuttle() {
    landingPause.Kill();
}

void Shuttle::Awake() {
    FindParts();
    previousPosition = transform().Position();
}

// SendShuttle and ReturnShuttle call this too while no animator is known, so they do not depend on
// Awake having run.
void Shuttle::FindParts() {
    Engine::GameObject& root = gameObject();
    animator = root.GetComponentInChildren<Engine::Animator>(true);
    trail = root.GetComponentInChildren<Engine::TrailRenderer>(true);
    if (Engine::GameObject* effect = Engine::FindDescendant(root, "LandingEffect"))
        landingEffect = Engine::ObjectHandle<Engine::GameObject>(*effect);
    if (Engine::GameObject* body = Engine::FindDescendant(root, "Body"))
        shuttleVisual = Engine::ObjectHandle<Engine::GameObject>(*body);
}

// The factor divides the landing pause as well as setting the animator's speed, so zero or less
// falls back to 1. At a factor of 2 the flight runs twice as fast and the pause lasts half as
// long.
float Shuttle::SpeedUp() const {
    const float factor = UI::TimeManager::Instance().UserSpeedupTimeFactor();
    return factor > 0.0f ? factor : 1.0f;
}

void Shuttle::SendShuttle() {
    if (animator == nullptr) FindParts();
    // A pause left from an earlier landing would otherwise end during the new flight, hide the
    // shuttle and report a landing that has not happened.
    landingPause.Kill();
    landing = false;
    if (animator != nullptr) animator->SetSpeed(SpeedUp());
    // The order matters: the shuttle goes back to its start first, then that place becomes the
    // previous position and the trail is cleared. Otherwise the jump back would count as motion,
    // turn the nose and leave a streak.
    transform().SetLocalPosition({});
    previousPosition = transform().Position();
    if (trail != nullptr) trail->Clear();
    if (Engine::GameObject* effect = landingEffect.Get()) effect->SetActive(false);
    gameObject().SetActive(true);
    // Landing hides the body, and its pause then switches the whole object off, so both have to be
    // shown again.
    if (Engine::GameObject* body = shuttleVisual.Get()) body->SetActive(true);
    if (animator != nullptr) animator->SetTrigger(SEND_TRIGGER);
}

// Unlike SendShuttle, this keeps the current local position and the trail, since the way back does
// not begin with a jump to the start.
void Shuttle::ReturnShuttle() {
    if (animator == nullptr) FindParts();
    landing = false;
    if (animator != nullptr) animator->SetSpeed(SpeedUp());
    gameObject().SetActive(true);
    if (Engine::GameObject* body = shuttleVisual.Get()) body->SetActive(true);
    if (animator != nullptr) animator->SetTrigger(RETURN_TRIGGER);
}

// Swaps the body for the landing effect, then waits before the shuttle disappears and listeners
// are told. The flag makes further landing events during the wait do nothing, so one landing is
// reported once.
void Shuttle::TriggerLandingEffect() {
    if (landing) return;
    landing = true;
    if (Engine::GameObject* effect = landingEffect.Get()) effect->SetActive(true);
    if (Engine::GameObject* body = shuttleVisual.Get()) body->SetActive(false);
    // The callback holds a handle instead of a bare pointer, as the shuttle may be destroyed
    // during the pause.
    Engine::ObjectHandle<Shuttle> self(*this);
    landingPause = Engine::Tweens::DelayedCall(LANDING_PAUSE / SpeedUp(), [self] {
        Shuttle* shuttle = self.Get();
        if (shuttle == nullptr) return;
        shuttle->landing = false;
        shuttle->gameObject().SetActive(false);
        // Raised last, so a listener that sends the shuttle out again straight away is not undone
        // by the flag reset and the deactivation above.
        shuttle->OnShuttleLanded.Raise();
    });
}

// Turns the nose, the shuttle's up axis, along the way travelled since the last frame, with the
// forward axis kept on z. A motion of (1, 0, 0) points the nose right. Without motion there is no
// direction to take, so the last rotation stays.
void Shuttle::LateUpdate() {
    const Engine::Vector3 position = transform().Position();
    const Engine::Vector3 motion = position - previousPosition;
    if (motion.x != 0.0f || motion.y != 0.0f || motion.z != 0.0f)
        transform().SetRotation(Engine::Quaternion::LookRotation({0.0f, 0.0f, 1.0f}, motion));
    previousPosition = position;
}

void Shuttle::OnDestroy() {
    landingPause.Kill();
}

// --- Forge model

OmniForgeViz* OmniForgeViz::Instance() {
    return ForgeSlot();
}

// The slots are emptied only if they still hold this forge, so an old one going away does not
// unregister its successor.
OmniForgeViz::~OmniForgeViz() {
    if (ForgeSlot() == this) ForgeSlot() = nullptr;
    if (Current() == this) SetCurrent(nullptr);
}

void OmniForgeViz::Start() {
    if (ForgeSlot() != nullptr && ForgeSlot() != this)
        Engine::PlatformLog::Assert("OmniForge single instance should be null");
    ForgeSlot() = this;
    SetCurrent(this);
    animators.clear();
    gameObject().GetComponentsInChildren<Engine::Animator>(animators, true);
    // Comes after the animators are gathered, because the trigger it may set goes to that list.
    ShowAs(CurrentForge());
}

// A forge that was opened earlier and still has stock goes straight to its open pose, without the
// opening sound. In every other case no trigger is set and the animators keep their default state.
void OmniForgeViz::ShowAs(const Exploration::OmniForge* _forge) {
    if (_forge != nullptr && _forge->Opened() && _forge->HasStock()) TriggerAll(DIRECT_OPEN_TRIGGER);
}

void OmniForgeViz::OnDestroy() {
    if (ForgeSlot() == this) ForgeSlot() = nullptr;
    if (Current() == this) SetCurrent(nullptr);
}

// Reaches the animators gathered in Start; before that there are none to trigger.
void OmniForgeViz::TriggerAll(std::string_view _trigger) {
    for (Engine::Animator* animator : animators)
        if (animator != nullptr) animator->SetTrigger(_trigger);
}

void OmniForgeViz::OpenForge() {
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Omni_Forge_Open, &gameObject());
    TriggerAll(OPEN_TRIGGER);
}

void OmniForgeViz::PerformUpgradeAnimation() {
    TriggerAll(UPGRADE_TRIGGER);
}

void OmniForgeViz::MakeEmpty() {
    WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::Omni_Forge_Close, &gameObject());
    TriggerAll(EMPTY_TRIGGER);
}

// A missing field is allowed and leaves the state silent, while a name that matches no audio link
// is reported, so a typo does not pass as silence by choice.
void OmniForgeVizSMB::Read(Engine::FieldReader& _fields) {
    std::string name;
    if (!_fields.Read("soundToTrigger", name)) return;
    for (const WwiseEventLinkNames link : Tools::Audio::AllWwiseEventLinkNames()) {
        if (Tools::Audio::WwiseEventLinkNameText(link) == name) {
            soundToTrigger = link;
            return;
        }
    }
    _fields.Report("no audio link named '" + name + "'");
}

void OmniForgeVizSMB::OnStateEnter(Engine::Animator& _animator, const Engine::AnimatorStateInfo&, int) {
    if (!soundToTrigger) return;
    // The animator may sit on a child of the forge, so the search goes up through its parents to
    // make the forge's object the source of the sound.
    OmniForgeViz* forge = _animator.gameObject().GetComponentInParent<OmniForgeViz>(true);
    WwiseEventLinks::TriggerNamedLink(*soundToTrigger, forge != nullptr ? &forge->gameObject() : nullptr);
}

// --- Folder

void FolderViz::Awake() {
    animator = gameObject().GetComponentInChildren<Engine::Animator>(true);
}

// Plays the slow animation until the profile has seen it, then the fast one; without a profile it
// is the slow one each time. The flag is read before it is set, so the first showing is not
// shortened by its own mark.
void FolderViz::StartAnimation() {
    SaveState* profile = GameState::CurrentSaveState();
    const bool seen = profile != nullptr && profile->HasSeenFolderAnimation();
    if (animator != nullptr) animator->SetTrigger(seen ? fastFolderAnimTrigger : slowFolderAnimTrigger);
    if (profile != nullptr && !seen) {
        profile->SetHasSeenFolderAnimation(true);
        // Kept with the run's next save (a folder is only seen in a run).
        if (GameState::CurrentRunState() != nullptr) GameState::ScheduleSave();
    }
}

// --- Lens flare

void LensFlareObfuscator::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("threshold", threshold);
}

// A sampler that has been set takes the place of the post-processing pass. With neither, the depth
// is 1, as if nothing stood in front.
float LensFlareObfuscator::SampleDepth(float _x, float _y) const {
    if (depthSampler) return depthSampler(_x, _y);
    AmbiancePostProcessing* pass = AmbiancePostProcessing::Instance();
    return pass != nullptr ? pass->GetScreenPointDepth(_x, _y) : 1.0f;
}

// Shows the flare only while the depth at its screen position lies beyond the threshold: with a
// threshold of 0.9, a depth of 0.95 shows it and 0.4 hides it. Without a camera the depth stays at
// 1.
void LensFlareObfuscator::Refresh() {
    Engine::Renderer* flare = gameObject().GetComponent<Engine::Renderer>();
    if (flare == nullptr) return;
    Engine::Camera* camera = referenceCamera.Get();
    if (camera == nullptr) camera = Engine::Camera::FindWithTag("StellarSpaceCamera");
    float depth = 1.0f;
    if (camera != nullptr) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(transform().Position());
        // Rounding down picks the pixel that contains the point: x = 412.7 samples column 412.
        depth = SampleDepth(std::floor(screen.x), std::floor(screen.y));
    }
    flare->SetEnabled(depth > threshold);
}

}  // namespace Velmora::Space
