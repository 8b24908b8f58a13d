/*
 * Lights the bridge and its figures from the sun seen in space, and turns them to a pulsing red
 * alarm when the ship is broken. An ambiance from the star system supplies colours, which are
 * blended into the sun's lights; once the first has been applied, the figures present and those
 * arriving are connected to the lights. RefreshLights then moves the sun's lights to where the sun
 * appears and weighs sun against interior by how much of the picture the sun covers. Colour,
 * intensity and intensity multiplier are separate values: the blend writes colours, the refresh
 * writes multipliers, and the alarm sets all three.
 */
#include "7_shell/commandcenter/CommandCenterLightsController.h"

#include "1_foundation/definitions/SunAmbianceDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "5_kit/rendering/DiffuseLights.h"
#include "6_screens/space/StellarAmbianceManager.h"
#include "6_screens/space/StellarObjectViz.h"
#include "6_screens/space/StellarSystemController.h"
#include "7_shell/commandcenter/ILitCharacters.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace Velmora::Space {

namespace {

constexpr Engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Engine::Color DARK_RED{0.1f, 0.0f, 0.0f, 1.0f};

// Holds the current controller for Instance. It is a function-local static, so it exists before
// the first use whatever the order of start-up.
CommandCenterLightsController*& Slot() {
    static CommandCenterLightsController* instance = nullptr;
    return instance;
}

// The corners of the sun's box while its coverage is worked out.
std::array<Engine::Vector3, 8>& CornerBuffer() {
    static std::array<Engine::Vector3, 8> corners;
    return corners;
}

// The world box of the sun's body: its renderer's, or, for a body drawn as vector shapes, the box
// of its unit sphere (a radius of 0.5 in its own scale; the halo around it does not count).
std::optional<Engine::Bounds> SunBounds(Engine::VectorShapeRenderer& _renderer) {
    const Engine::Bounds reported = _renderer.GetBounds();
    // Zero extents mean the renderer reports no box of its own, and the scale is used instead. A
    // sphere of radius 0.5 is 1 wide, so the scale is the full size: a world scale of 4 gives a
    // box 4 wide, reaching 2 to each side.
    if (reported.extents != Engine::Vector3::Zero()) return reported;
    const Engine::Vector3 scale = _renderer.transform().LossyScale();
    // A mirrored object has a negative scale, which would turn the box inside out and swap its low
    // and high corners.
    const Engine::Vector3 size{std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
    return Engine::Bounds(_renderer.transform().Position(), size);
}

void SetMultiplier(const Engine::ObjectHandle<Rendering::FakeLight>& _light, float _value) {
    if (Rendering::FakeLight* light = _light.Get()) light->SetIntensityMultiplier(_value);
}

void SetIntensity(const Engine::ObjectHandle<Rendering::FakeLight>& _light, float _value) {
    if (Rendering::FakeLight* light = _light.Get()) light->intensity = _value;
}

Engine::Color ColorOf(const Engine::ObjectHandle<Rendering::FakeLight>& _light) {
    const Rendering::FakeLight* light = _light.Get();
    // White stands in for a missing light, so a blend can still take a starting colour from it;
    // SetColor then ignores that light.
    return light != nullptr ? light->color : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void SetColor(const Engine::ObjectHandle<Rendering::FakeLight>& _light, Engine::Color _color) {
    if (Rendering::FakeLight* light = _light.Get()) light->color = _color;
}

}  // namespace

// Copies only the two tuning values. The lights, subscriptions and sequences belong to the other
// object, and the copy finds or makes its own.
CommandCenterLightsController::CommandCenterLightsController(const CommandCenterLightsController& _other)
    : ComponentOf(_other),
      sunCoveredSurfaceForMaxIntensity(_other.sunCoveredSurfaceForMaxIntensity),
      minRimIntensityMultiplier(_other.minRimIntensityMultiplier) {}

CommandCenterLightsController::~CommandCenterLightsController() {
    // Clears the slot only if it still points here, since a controller that woke later may have
    // taken it over.
    if (Slot() == this) Slot() = nullptr;
}

// Searches the scene only while the slot is empty, so it also works before the controller's Awake
// has run. The result may be null.
CommandCenterLightsController* CommandCenterLightsController::Instance() {
    if (Slot() == nullptr) Slot() = Engine::SceneManager::FindFirstActive<CommandCenterLightsController>();
    return Slot();
}

void CommandCenterLightsController::Read(Engine::FieldReader& _fields) {
    _fields.Read("sunCoveredSurfaceForMaxIntensity", sunCoveredSurfaceForMaxIntensity);
    _fields.Read("minRimIntensityMultiplier", minRimIntensityMultiplier);
    // RefreshLights divides the sun's coverage by this value, so zero would break the division and
    // a negative one would turn the weighting round. Such input is reported and replaced by 0.5,
    // at which a sun covering half the picture gives full intensity.
    if (sunCoveredSurfaceForMaxIntensity <= 0.0f) {
        _fields.Report("sunCoveredSurfaceForMaxIntensity must be above 0");
        sunCoveredSurfaceForMaxIntensity = 0.5f;
    }
}

// The parts are looked up before joining, so that an ambiance arriving as a result of joining
// finds its lights.
void CommandCenterLightsController::Awake() {
    Slot() = this;
    FindParts();
    JoinStellarSystem();
}

void CommandCenterLightsController::Start() {
    // A second attempt, for a star system that did not exist yet when this object woke. It returns
    // at once if the first one succeeded.
    JoinStellarSystem();
}

// The star system lists the consumers below its own object; the bridge lights join its list.
void CommandCenterLightsController::JoinStellarSystem() {
    if (joinedSystem) return;
    StellarSystemController* system = StellarSystemController::Instance();
    if (system == nullptr) return;
    // The joined system is remembered so that OnDestroy leaves that very one, not whichever is
    // current by then.
    joinedSystem = Engine::ObjectHandle<StellarSystemController>(system);
    // The system may already have listed this object by itself; adding it again would deliver each
    // ambiance twice.
    const auto& listed = system->StellarAmbianceConsumers();
    if (std::find(listed.begin(), listed.end(), this) == listed.end())
        system->AddStellarAmbianceConsumer(*this);
}

// The transition's callbacks and both subscriptions hold a plain `this`, so they have to end
// before the object goes. The alarm loops without end and has to be killed explicitly.
void CommandCenterLightsController::OnDestroy() {
    if (StellarSystemController* system = joinedSystem.Get()) system->RemoveStellarAmbianceConsumer(*this);
    ClearAmbianceTransitionSequence();
    characterAdded.Reset();
    characterRemoved.Reset();
    eventListenersAdded = false;
    if (warningSequence.IsActive()) warningSequence.Kill();
    warningSequence = {};
    if (Slot() == this) Slot() = nullptr;
}

void CommandCenterLightsController::SetLightsActive(bool _on) {
    FindParts();
    Engine::GameObject* holder = lightsHolder.Get();
    // When there is no "Lights" child the holder is this object itself. Switching that off would
    // stop the controller along with its lights, so the request is ignored.
    if (holder != nullptr && holder != &gameObject()) holder->SetActive(_on);
}

bool CommandCenterLightsController::LightsActive() const {
    const Engine::GameObject* holder = lightsHolder.Get();
    // Before the parts have been looked up there is no holder, and the lights count as active.
    return holder == nullptr || holder->ActiveSelf();
}

void CommandCenterLightsController::FindParts() {
    // The search runs once; the flag is set before the work, so later calls, including the one in
    // each refresh, cost nothing.
    if (partsFound) return;
    partsFound = true;
    // The lights are under this object's "Lights", by name.
    Engine::GameObject* holder = Engine::FindByChildPath(gameObject(), "Lights");
    if (holder == nullptr) holder = &gameObject();
    lightsHolder = Engine::ObjectHandle<Engine::GameObject>(holder);
    auto light = [holder](const char* _name) {
        Engine::GameObject* object = Engine::FindByChildPath(*holder, _name);
        return Engine::ObjectHandle<Rendering::FakeLight>(
            object != nullptr ? object->GetComponent<Rendering::FakeLight>() : nullptr);
    };
    // Each handle that is already set is kept, so the lookup by name only fills gaps. A name that
    // isn't found leaves an empty handle, which the helpers above skip.
    if (!sunRimLight) sunRimLight = light("SunRimLight");
    if (!sunDiffuseLight) sunDiffuseLight = light("SunDiffuseLight");
    if (!interiorLight) interiorLight = light("InteriorLight");
    if (!interiorLightForWall) interiorLightForWall = light("InteriorLightForWall");
    if (!rightPodScreenLight) rightPodScreenLight = light("RightPodScreenLight");
    if (!wallInDiffuseLight) wallInDiffuseLight = light("WallInDiffuseLight");
    if (!centralPodLight) centralPodLight = light("CentralPodLight");
    if (otherPodLights.empty()) {
        if (Engine::GameObject* pods = Engine::FindByChildPath(*holder, "OtherPodLights")) {
            for (std::size_t i = 0; i < pods->ChildCount(); ++i) {
                // Children without a light are passed over, so the list can be shorter than the
                // number of children.
                if (auto* l = pods->GetChild(i)->GetComponent<Rendering::FakeLight>())
                    otherPodLights.emplace_back(l);
            }
        }
    }
    if (!systemFailure) {
        if (Engine::GameObject* display = Engine::FindByChildPath(gameObject(), "SystemFailure"))
            systemFailure =
                Engine::ObjectHandle<Engine::CanvasGroup>(display->GetComponent<Engine::CanvasGroup>());
    }
    if (!ambianceManager)
        ambianceManager = Engine::ObjectHandle<StellarAmbianceManager>(
            Engine::SceneManager::FindFirstActive<StellarAmbianceManager>());
    if (!spaceReferenceCamera) {
        if (StellarSystemController* system = StellarSystemController::Instance())
            spaceReferenceCamera = Engine::ObjectHandle<Engine::Camera>(system->SystemCamera());
    }
}

// --- The sun's colours

void CommandCenterLightsController::ApplyStellarLightAmbiance(const SystemAmbianceDefinition*,
                                                              const SunAmbianceDefinition* _sun,
                                                              bool _immediate) {
    // Only the sun's definition is used here. Without one the present colours stay and no
    // transition starts.
    if (_sun == nullptr) {
        Engine::PlatformLog::Assert("_sunAmbianceDefefinition should not be null !");
        return;
    }
    // The starting colours are what the lights show now, not the last target, so an ambiance that
    // arrives in the middle of a transition continues from the colours on screen without a jump.
    blend.sunRimFrom = ColorOf(sunRimLight);
    blend.sunDiffuseFrom = ColorOf(sunDiffuseLight);
    blend.wallFrom = ColorOf(wallInDiffuseLight);
    blend.sunRimTo = _sun->SunRimColor();
    blend.haloTo = _sun->SunHaloColor();
    if (_immediate) {
        FinishAmbiance();
        return;
    }
    // The old transition must end first, or two sequences would write the same three lights and
    // read the same `blend`.
    ClearAmbianceTransitionSequence();
    // The getter and setter of the tween share this value, and the shared pointer keeps it alive
    // for as long as either exists. Each transition has its own, starting from 0.
    auto phase = std::make_shared<float>(0.0f);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Insert(0.0f, Engine::Tweens::To([phase] { return *phase; },
                                             [this, phase](float _p) {
                                                 *phase = _p;
                                                 BlendAmbiance(_p);
                                             },
                                             1.0f, TRANSITION_DURATION)
                              .SetEase(Engine::Ease::Linear));
    sequence.OnComplete([this] { FinishAmbiance(); });
    ambianceTransitionSequence = sequence;
}

// Mixes the three sun-driven lights at `_p` from 0 to 1. With red going from 0.2 to 1.0, `_p` =
// 0.25 gives 0.4. The diffuse light and the wall light share the halo colour as target but start
// from their own colours. The central pod light isn't touched, so the alarm's red survives a
// change of ambiance.
void CommandCenterLightsController::BlendAmbiance(float _p) {
    SetColor(sunRimLight, Engine::Color::Lerp(blend.sunRimFrom, blend.sunRimTo, _p));
    SetColor(sunDiffuseLight, Engine::Color::Lerp(blend.sunDiffuseFrom, blend.haloTo, _p));
    SetColor(wallInDiffuseLight, Engine::Color::Lerp(blend.wallFrom, blend.haloTo, _p));
}

void CommandCenterLightsController::FinishAmbiance() {
    // Sets the exact end colours, both for an immediate change and after the last step of a
    // transition.
    BlendAmbiance(1.0f);
    ambianceApplied = true;
    ListenToCharacters();
    ambianceTransitionSequence = {};
}

// Sets up the figures present and follows arrivals and departures.
void CommandCenterLightsController::ListenToCharacters() {
    // Runs after each ambiance, so the old subscriptions are dropped first; otherwise every
    // arrival would be handled once more per ambiance.
    characterAdded.Reset();
    characterRemoved.Reset();
    eventListenersAdded = false;
    if (allCharactersController == nullptr) return;
    for (std::size_t i = 0; i < allCharactersController->LitCharacterCount(); ++i)
        SetUpCharacter(allCharactersController->LitCharacterAt(i));
    characterAdded = allCharactersController->OnLitCharacterAdded.Subscribe(
        [this](Engine::GameObject* _c) { SetUpCharacter(_c); });
    characterRemoved = allCharactersController->OnLitCharacterRemoved.Subscribe(
        [this](Engine::GameObject* _c) { RemoveCharacter(_c); });
    eventListenersAdded = true;
}

// The pointer is kept as it is and read again after later ambiances, so whoever hands it over has
// to pass another or null before the object goes. Before the first ambiance it is only stored, and
// FinishAmbiance connects the figures.
void CommandCenterLightsController::SetCharacters(ILitCharacters* _characters) {
    allCharactersController = _characters;
    // Handed over after an ambiance was applied: the figures are lit at once.
    if (ambianceApplied) {
        ListenToCharacters();
    } else {
        characterAdded.Reset();
        characterRemoved.Reset();
        eventListenersAdded = false;
    }
}

// May run again for a figure already set up, because ListenToCharacters goes through all those
// present each time. Only objects that carry a skeleton are considered, with their diffuse and rim
// parts on the same object.
void CommandCenterLightsController::SetUpCharacter(Engine::GameObject* _character) {
    if (_character == nullptr) return;
    // The bridge's rim generator may load after this controller woke.
    if (!charactersRimGenerator)
        charactersRimGenerator = Engine::ObjectHandle<Rendering::RimGenerator>(
            Engine::SceneManager::FindFirstActive<Rendering::RimGenerator>());
    std::vector<Engine::SkeletalAnimation*> skeletons;
    _character->GetComponentsInChildren(skeletons, false);
    for (Engine::SkeletalAnimation* skeleton : skeletons) {
        Engine::GameObject& object = skeleton->gameObject();
        if (auto* diffuse = object.GetComponent<Rendering::DiffuseLights>()) {
            // The figures receive these four lights; the two wall lights are left out, as they are
            // meant for the wall alone.
            for (const auto* listed :
                 {&interiorLight, &rightPodScreenLight, &sunDiffuseLight, &centralPodLight}) {
                if (Rendering::FakeLight* light = listed->Get()) diffuse->AddListedLight(*light);
            }
        }
        if (auto* rim = object.GetComponent<Rendering::RimLights>()) {
            if (Rendering::FakeLight* light = sunRimLight.Get()) rim->AddListedLight(*light);
            if (Rendering::RimGenerator* generator = charactersRimGenerator.Get())
                generator->AddLightsObject(*rim);
            const Engine::ObjectHandle<Rendering::RimLights> handle(rim);
            // The check for an existing entry keeps one handle per rim, however often the figure
            // is set up.
            if (std::find(charactersRims.begin(), charactersRims.end(), handle) == charactersRims.end())
                charactersRims.push_back(handle);
        }
    }
}

void CommandCenterLightsController::RemoveCharacter(Engine::GameObject* _character) {
    if (_character == nullptr) return;
    std::vector<Rendering::RimLights*> rims;
    _character->GetComponentsInChildren(rims, true);
    for (Rendering::RimLights* rim : rims) {
        // Mirrors the choice made on arrival: only rims beside a skeleton were registered, so only
        // those are taken out.
        if (rim->gameObject().GetComponent<Engine::SkeletalAnimation>() == nullptr) continue;
        if (Rendering::RimGenerator* generator = charactersRimGenerator.Get())
            generator->RemoveLightsObject(*rim);
        std::erase_if(charactersRims, [rim](const Engine::ObjectHandle<Rendering::RimLights>& _h) {
            return _h.Get() == rim;
        });
    }
}

// --- Per frame

Engine::Vector3 CommandCenterLightsController::CharactersWorldPoint(Engine::Vector3 _viewport) const {
    if (const Engine::Camera* camera = charactersReferenceCamera.Get()) {
        // The camera's distance from the plane z = 0 serves as depth, so for a camera looking
        // along z the point falls on that plane.
        const float depth = std::abs(camera->transform().Position().z);
        return camera->ViewportToWorldPoint({_viewport.x, _viewport.y, depth});
    }
    // Without a camera the figures' space is measured in pixels: the centre (0.5, 0.5) on a screen
    // of 1920 by 1080 becomes (960, 540).
    return {_viewport.x * static_cast<float>(Engine::Screen::Width()),
            _viewport.y * static_cast<float>(Engine::Screen::Height()), 0.0f};
}

// Gives the share of the picture, 0 to 1, taken by the rectangle around the sun's projected box.
// It is 0 without a camera or a visible sun. The rectangle is larger than a round sun, so the
// value is an upper estimate.
float CommandCenterLightsController::SunCoverage() const {
    const Engine::Camera* camera = spaceReferenceCamera.Get();
    const StellarAmbianceManager* manager = ambianceManager.Get();
    StellarObjectViz* sun = manager != nullptr ? manager->Sun() : nullptr;
    Engine::VectorShapeRenderer* body = sun != nullptr ? sun->StellarObjectRenderer() : nullptr;
    if (camera == nullptr || body == nullptr || !body->IsActiveAndEnabled()) return 0.0f;
    const std::optional<Engine::Bounds> box = SunBounds(*body);
    if (!box) return 0.0f;
    std::array<Engine::Vector3, 8>& corners = CornerBuffer();
    const Engine::Vector3 lo = box->Min();
    const Engine::Vector3 hi = box->Max();
    for (int i = 0; i < 8; ++i) {
        // The three bits of `i` choose low or high on x, y and z, so 0 to 7 yields each corner
        // once: 5 is high x, low y, high z.
        corners[static_cast<std::size_t>(i)] = {(i & 1) != 0 ? hi.x : lo.x, (i & 2) != 0 ? hi.y : lo.y,
                                                (i & 4) != 0 ? hi.z : lo.z};
    }
    // The limits start the wrong way round so that the first corner replaces them. Clamping counts
    // only what is in the picture: x from 0.3 to 0.8 and y from -0.2 to 0.6 give 0.5 * 0.6 = 0.3,
    // and a box wholly beyond one edge shrinks to zero width.
    float minX = 1.0f;
    float maxX = 0.0f;
    float minY = 1.0f;
    float maxY = 0.0f;
    for (const Engine::Vector3& corner : corners) {
        const Engine::Vector3 v = camera->WorldToViewportPoint(corner);
        minX = std::min(minX, std::clamp(v.x, 0.0f, 1.0f));
        maxX = std::max(maxX, std::clamp(v.x, 0.0f, 1.0f));
        minY = std::min(minY, std::clamp(v.y, 0.0f, 1.0f));
        maxY = std::max(maxY, std::clamp(v.y, 0.0f, 1.0f));
    }
    if (maxX < minX || maxY < minY) return 0.0f;
    return (maxX - minX) * (maxY - minY);
}

// The place, then the strength, of the lights for this frame. It only writes multipliers and
// positions, so colours and base intensities set elsewhere are preserved.
void CommandCenterLightsController::RefreshLights() {
    FindParts();
    if (!charactersReferenceCamera) {
        // The figures stand on an overlay canvas: the lights follow the screen's size.
        const float scale = static_cast<float>(std::max(1, Engine::Screen::Height())) / REFERENCE_HEIGHT;
        if (Engine::GameObject* holder = lightsHolder.Get()) {
            // All axes get the same scale, so comparing x is enough to avoid writing an unchanged
            // transform.
            if (holder->transform().LocalScale().x != scale)
                holder->transform().SetLocalScale({scale, scale, scale});
        }
    }
    if (const Engine::Camera* space = spaceReferenceCamera.Get()) {
        const StellarAmbianceManager* manager = ambianceManager.Get();
        const StellarObjectViz* sun = manager != nullptr ? manager->Sun() : nullptr;
        // With no sun known, the world's origin takes its place.
        const Engine::Vector3 sunAt = sun != nullptr ? sun->transform().Position() : Engine::Vector3::Zero();
        const Engine::Vector3 viewport = space->WorldToViewportPoint(sunAt);
        const Engine::Vector3 world = CharactersWorldPoint(viewport);
        for (const auto* moved : {&sunRimLight, &sunDiffuseLight, &wallInDiffuseLight}) {
            if (Rendering::FakeLight* light = moved->Get()) light->transform().SetPosition(world);
        }
    }
    // `light` is what the darkening leaves of the sun. A ratio of 0.25 gives the sun's lights 0.75
    // and the central pod 0.25, so the pod rises as the sun fades.
    const float light = 1.0f - darkeningRatio;
    // `k` is 1 once the coverage reaches the set share. A coverage of 0.3 against a share of 0.5
    // gives 0.6, and the interior lights then get 0.4.
    const float k = std::clamp(SunCoverage() / sunCoveredSurfaceForMaxIntensity, 0.0f, 1.0f);
    // Keeps a minimum rim even with no sun in view: with a minimum of 0.2, `k` = 0.5 gives 0.6.
    const float rim = minRimIntensityMultiplier + (1.0f - minRimIntensityMultiplier) * k;
    for (const Engine::ObjectHandle<Rendering::RimLights>& handle : charactersRims) {
        if (Rendering::RimLights* r = handle.Get()) r->rimIntensityMultiplier = light * rim;
    }
    SetMultiplier(interiorLight, 1.0f - k);
    SetMultiplier(interiorLightForWall, 1.0f - k);
    SetMultiplier(sunDiffuseLight, light);
    SetMultiplier(wallInDiffuseLight, light);
    // In the alarm the pod belongs to ApplyBrokenLight, which has set its multiplier to 1.
    if (!broken) SetMultiplier(centralPodLight, 1.0f - light);
}

// --- The alarm

void CommandCenterLightsController::ApplyBrokenLight(Engine::Graphic* _glassImage) {
    FindParts();
    if (Engine::CanvasGroup* display = systemFailure.Get()) display->gameObject().SetActive(true);
    SetColor(centralPodLight, RED);
    for (const Engine::ObjectHandle<Engine::Renderer>& border : glassBottomBorders) {
        if (Engine::Renderer* r = border.Get()) r->color = RED;
    }
    // Full darkening makes the next refresh bring the multipliers of the rims and of the sun's
    // diffuse and wall lights to 0.
    darkeningRatio = 1.0f;
    SetMultiplier(centralPodLight, 1.0f);
    if (warningSequence.IsActive()) warningSequence.Kill();
    warningSequence = {};
    // Base intensities are zeroed because RefreshLights keeps writing multipliers; with a small
    // sun in view it would give the interior lights nearly 1 and light the bridge again.
    SetIntensity(centralPodLight, 1.0f);
    SetIntensity(interiorLightForWall, 0.0f);
    SetIntensity(interiorLight, 0.0f);
    SetIntensity(wallInDiffuseLight, 0.0f);
    for (const Engine::ObjectHandle<Rendering::FakeLight>& pod : otherPodLights) SetIntensity(pod, 0.0f);
    if (Engine::Graphic* image = uiImage.Get()) image->color = RED;

    // The loop captures handles rather than `this` or plain pointers, so a light, display or glass
    // that is destroyed is simply skipped by later pulses.
    const Engine::ObjectHandle<Engine::Graphic> glass(_glassImage);
    const Engine::ObjectHandle<Rendering::FakeLight> pod = centralPodLight;
    const Engine::ObjectHandle<Engine::CanvasGroup> display = systemFailure;
    // One step of the alarm at strength `_x`: the pod's intensity is twice it, so 0.5 gives 1 and
    // the peak 2, and the glass goes from dark red towards `_glassTo`.
    auto pulse = [glass, pod, display](float _x, float _failureAlpha, Engine::Color _glassTo) {
        if (Rendering::FakeLight* l = pod.Get()) l->intensity = std::max(0.0f, 2.0f * _x);
        if (Engine::CanvasGroup* group = display.Get()) group->alpha = _failureAlpha;
        if (Engine::Graphic* image = glass.Get()) image->color = Engine::Color::Lerp(DARK_RED, _glassTo, _x);
    };
    // Each pulse starts from the same value on every loop.
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // The rise takes 0.75 seconds, with the display going from alpha 0.25 to 1. Nothing is driven
    // from 0.75 to 1.5, so the peak holds until the fall begins.
    sequence.Insert(0.0f, Engine::Tweens::To([] { return 0.0f; },
                                             [pulse](float _x) {
                                                 pulse(_x, 0.25f + 0.75f * _x, {0.2f, 0.0f, 0.0f, 1.0f});
                                             },
                                             1.0f, 0.75f)
                              .SetEase(Engine::Ease::Linear));
    // The fall takes one second and brings pod and display down to 0, so a full loop lasts 2.5
    // seconds.
    sequence.Insert(1.5f, Engine::Tweens::To([] { return 1.0f; },
                                             [pulse](float _x) {
                                                 pulse(_x, _x, {0.15f, 0.0f, 0.0f, 1.0f});
                                             },
                                             0.0f, 1.0f)
                              .SetEase(Engine::Ease::Linear));
    sequence.SetLoops(-1);
    sequence.SetUpdate(true);
    warningSequence = sequence;
    broken = true;
}

}  // namespace Velmora::Space
