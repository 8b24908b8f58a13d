/*
 * Drives the lights, the sky and the looks of the sun and planet. A system and sun ambiance goes
 * through one blend function that moves light, sky and flare values from what they were at the
 * call to their targets, run once at phase 1 or on each step of a tween. A planet look is applied
 * separately and at once. The two paths meet in the back light, whose intensity is the system's
 * value times the look's factor, so each path records its definition for the other to read.
 */
#include "6_screens/space/StellarAmbianceManager.h"

#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "6_screens/space/StellarObjectViz.h"
#include "6_screens/space/StellarSystemController.h"

#include <memory>

namespace Velmora::Space {

namespace {

// Gives the first component whose object bears the name, or an empty handle when there is none, so
// callers must test the result.
template <class T>
Engine::ObjectHandle<T> FindNamed(Engine::GameObject& _root, std::string_view _name) {
    std::vector<T*> all;
    _root.GetComponentsInChildren(all, true);
    for (T* component : all) {
        if (component->gameObject().Name() == _name) return Engine::ObjectHandle<T>(*component);
    }
    return {};
}

float Mix(float _a, float _b, float _t) {
    return _a + (_b - _a) * _t;
}

}  // namespace

// Takes over the settings alone. Part handles, applied definitions and the sky material stay at
// their defaults, so a copy looks up its own lights and builds its own sky.
StellarAmbianceManager::StellarAmbianceManager(const StellarAmbianceManager& _other)
    : ComponentOf(_other),
      applyAmbianceAtAwake(_other.applyAmbianceAtAwake),
      defaultSystemAmbiance(_other.defaultSystemAmbiance),
      defaultSunAmbiance(_other.defaultSunAmbiance) {}

void StellarAmbianceManager::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("applyAmbianceAtAwake", applyAmbianceAtAwake);
}

// Adds 7 % of the tint to the space colour, so a tint with red 1 lifts red by 0.07. The tint's
// alpha is ignored and the result is opaque.
Engine::Color StellarAmbianceManager::SkyColor(Engine::Color _tint) {
    constexpr float weight = 0.07f;
    return {SPACE.r + _tint.r * weight, SPACE.g + _tint.g * weight, SPACE.b + _tint.b * weight, 1.0f};
}

void StellarAmbianceManager::Awake() {
    FindParts();
}

void StellarAmbianceManager::Start() {
    if (applyAmbianceAtAwake) TryApplyDefaultAmbiance();
}

void StellarAmbianceManager::FindParts() {
    Engine::GameObject& root = gameObject();
    backLight = FindNamed<SpaceLight>(root, "BackLight");
    sunLight = FindNamed<SpaceLight>(root, "SunLight");
    planet = FindNamed<StellarObjectViz>(root, "Planet");
    sun = FindNamed<StellarObjectViz>(root, "Sun");
}

void StellarAmbianceManager::TryApplyDefaultAmbiance() {
    if (HasDefaultAmbiance()) ApplyStellarLightAmbiance(defaultSystemAmbiance, defaultSunAmbiance, true);
}

// Hands the sun light's colour to the planet as its rim colour. The planet's LateUpdate compares
// it with the colour last drawn and redraws on a difference, so no refresh is called here.
void StellarAmbianceManager::PushLighting() {
    SpaceLight* light = sunLight.Get();
    if (StellarObjectViz* body = planet.Get(); body != nullptr && light != nullptr)
        body->rimColor = light->color;
}

// A null sun asserts, yet the system part still runs; a null system returns before lights and sky
// are touched. A timed transition holds both definitions as plain pointers, so they must live
// until it ends.
void StellarAmbianceManager::ApplyStellarLightAmbiance(const SystemAmbianceDefinition* _system,
                                                       const SunAmbianceDefinition* _sun, bool _immediate) {
    if (_sun == nullptr) Engine::PlatformLog::Assert("No sun ambiance definition.");
    if (!backLight || !sunLight) FindParts();
    SpaceLight* back = backLight.Get();
    SpaceLight* light = sunLight.Get();
    // The values shown now are the start of the blend. They are read before anything changes, so a
    // call during a transition goes on from the current state instead of jumping.
    const Engine::Color backColor = back != nullptr ? back->color : Engine::Color{};
    const float backIntensity = back != nullptr ? back->intensity : 0.0f;
    const Engine::Quaternion backRotation =
        back != nullptr ? back->gameObject().transform().LocalRotation() : Engine::Quaternion{};
    const Engine::Color sunColor = light != nullptr ? light->color : Engine::Color{};
    const float sunIntensity = light != nullptr ? light->intensity : 0.0f;
    const Engine::Quaternion sunRotation =
        light != nullptr ? light->gameObject().transform().LocalRotation() : Engine::Quaternion{};
    const Engine::Color previousFlare = flareColor;
    // Without a sky material or a tint in it the blend starts from black, which SkyColor turns
    // into the plain space colour.
    const Engine::Color previousTint =
        skyboxMaterial != nullptr
            ? skyboxMaterial->properties.GetColor("_Tint").value_or(Engine::Color{0, 0, 0, 1})
            : Engine::Color{0, 0, 0, 1};
    if (_sun != nullptr) {
        if (StellarObjectViz* body = sun.Get()) body->ApplyAmbianceDefinition(_sun);
    }
    appliedSystemDefinition = _system;
    if (_system == nullptr) return;

    Engine::ObjectHandle<StellarAmbianceManager> self(*this);
    const auto blend = [self, _system, _sun, backColor, backIntensity, backRotation, sunColor, sunIntensity,
                        sunRotation, previousFlare, previousTint](float _phase) {
        StellarAmbianceManager* manager = self.Get();
        if (manager == nullptr) return;
        // Read on each step, not captured, so a planet look applied during the transition changes
        // the target from then on. A system intensity of 0.8 with a look factor of 0.5 aims at
        // 0.4.
        const float k = manager->appliedStellarObjectAmbianceDefinition != nullptr
                            ? manager->appliedStellarObjectAmbianceDefinition->BacklightIntensity()
                            : 1.0f;
        if (SpaceLight* backNow = manager->backLight.Get()) {
            backNow->color = Engine::Color::Lerp(backColor, _system->StellarObjectBackLightColor(), _phase);
            backNow->intensity = Mix(backIntensity, k * _system->BackLightIntensity(), _phase);
            backNow->gameObject().transform().SetLocalRotation(Engine::Quaternion::Slerp(
                backRotation, Engine::Quaternion::Euler(_system->BackLightRotation()), _phase));
        }
        if (SpaceLight* sunNow = manager->sunLight.Get()) {
            sunNow->intensity = Mix(sunIntensity, _system->SunLightIntensity(), _phase);
            sunNow->gameObject().transform().SetLocalRotation(Engine::Quaternion::Slerp(
                sunRotation, Engine::Quaternion::Euler(_system->SunLightRotation()), _phase));
        }
        if (manager->skyboxMaterial == nullptr) {
            manager->skyboxMaterial = std::make_shared<Engine::Material>("Velmora/Skybox");
            manager->skyboxMaterial->name =
                _system->SkyboxMaterial().empty() ? "skybox" : _system->SkyboxMaterial();
        }
        const Engine::Color tint = Engine::Color::Lerp(previousTint, _system->SkyboxTint(), _phase);
        manager->skyboxMaterial->properties.SetColor("_Tint", tint);
        if (StellarSystemController* system = StellarSystemController::Instance()) {
            if (Engine::Camera* camera = system->SystemCamera()) camera->backgroundColor = SkyColor(tint);
        }
        if (_sun != nullptr) {
            if (SpaceLight* sunNow = manager->sunLight.Get())
                sunNow->color = Engine::Color::Lerp(sunColor, _sun->SunRimColor(), _phase);
            manager->flareColor = Engine::Color::Lerp(previousFlare, _sun->SunFlareColor(), _phase);
        }
        // Comes after the sun light's colour is set, so that the planet's rim gets the colour of
        // this step.
        manager->PushLighting();
    };
    // A transition still held is cleared first, since its next step would write over the final
    // values set here.
    if (_immediate) {
        ClearAmbianceTransitionSequence();
        blend(1.0f);
        return;
    }
    ClearAmbianceTransitionSequence();
    auto phase = std::make_shared<float>(0.0f);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Insert(0.0f, Engine::Tweens::To([phase] { return *phase; },
                                             [phase, blend](float _x) {
                                                 *phase = _x;
                                                 blend(_x);
                                             },
                                             1.0f, BLEND_DURATION));
    // Sets the exact end values whatever phase the last step had, then drops the handle of the
    // finished sequence.
    sequence.OnComplete([self, blend] {
        blend(1.0f);
        if (StellarAmbianceManager* manager = self.Get()) manager->ambianceTransitionSequence = {};
    });
    ambianceTransitionSequence = sequence;
}

// Switches at once whatever _immediate says. A null look hides the planet and leaves the back
// light alone; a later look shows it again.
void StellarAmbianceManager::ApplyPoiStyle(const StellarObjectAmbianceDefinition* _look, bool _immediate) {
    (void)_immediate;
    appliedStellarObjectAmbianceDefinition = _look;
    if (!planet) FindParts();
    StellarObjectViz* body = planet.Get();
    if (body != nullptr) body->gameObject().SetActive(_look != nullptr);
    if (_look == nullptr) return;
    if (body != nullptr) body->ApplyAmbianceDefinition(_look);
    // The same product as in the blend, with a base of 1 when no system is applied. While a
    // transition runs, its next step replaces this value.
    if (SpaceLight* back = backLight.Get()) {
        const float base =
            appliedSystemDefinition != nullptr ? appliedSystemDefinition->BackLightIntensity() : 1.0f;
        back->intensity = base * _look->BacklightIntensity();
    }
    PushLighting();
}

}  // namespace Velmora::Space
