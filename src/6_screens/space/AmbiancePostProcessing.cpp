/*
 * Works out the fog and halo values of the space view on each LateUpdate and writes them to the
 * pass's material and the sun's body. UpdatePass takes the boss set or a near-far blend by sun
 * distance, then mixes in the fight set when the fight status is not InSystem.
 * ApplyStellarLightAmbiance works beside it: it changes only fogColor and useBossSettings, at once
 * or through a tween, and the next UpdatePass picks them up.
 */
#include "6_screens/space/AmbiancePostProcessing.h"

#include "1_foundation/definitions/SunAmbianceDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "4_game/fight/flow/FightController.h"
#include "6_screens/space/SpaceEases.h"
#include "6_screens/space/StellarObjectViz.h"
#include "6_screens/space/StellarSystemController.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Space {

namespace {

// Returns a reference so that Instance can fill the cached pointer and the destructor and
// OnDestroy can reset it.
AmbiancePostProcessing*& Slot() {
    static AmbiancePostProcessing* instance = nullptr;
    return instance;
}

float Linear(float _t) {
    return _t;
}

float InverseLerp(float _a, float _b, float _v) {
    // Equal ends would divide by zero; answering 0 selects the near set instead.
    if (_a == _b) return 0.0f;
    return std::clamp((_v - _a) / (_b - _a), 0.0f, 1.0f);
}

}  // namespace

AmbianceSettings AmbianceSettings::Lerp(const AmbianceSettings& _a, const AmbianceSettings& _b, float _ratio,
                                        float (*_ease)(float)) {
    // The ratio is clamped before easing, not after, so an ease that leaves 0 to 1 would carry the
    // result beyond both sets. A null ease means linear.
    const float t = _ease != nullptr ? _ease(Eases::Clamp01(_ratio)) : Eases::Clamp01(_ratio);
    const auto mix = [t](float _x, float _y) { return _x + (_y - _x) * t; };
    AmbianceSettings s;
    // A blended set has no distance of its own, so it must not serve as an end of
    // LerpFromSunDistance.
    s.referenceSunDistance = 0.0f;
    s.flareBrightness = mix(_a.flareBrightness, _b.flareBrightness);
    s.fogNearDensity = mix(_a.fogNearDensity, _b.fogNearDensity);
    s.fogFarDensity = mix(_a.fogFarDensity, _b.fogFarDensity);
    s.fogNearRange = mix(_a.fogNearRange, _b.fogNearRange);
    s.fogFarRange = mix(_a.fogFarRange, _b.fogFarRange);
    s.depthExponent = mix(_a.depthExponent, _b.depthExponent);
    s.haloExponent = mix(_a.haloExponent, _b.haloExponent);
    s.haloLimitInRadius = mix(_a.haloLimitInRadius, _b.haloLimitInRadius);
    return s;
}

AmbianceSettings AmbianceSettings::LerpFromSunDistance(const AmbianceSettings& _near,
                                                       const AmbianceSettings& _far, float _distance) {
    // With the default sets at 600 and 3000, a distance of 1800 gives the ratio 0.5 and a
    // fogFarDensity of 0.05 + 0.07 * 0.5 = 0.085.
    return Lerp(_near, _far, InverseLerp(_near.referenceSunDistance, _far.referenceSunDistance, _distance),
                &Linear);
}

AmbiancePostProcessing* AmbiancePostProcessing::Instance() {
    // A failed search is not remembered, so each call searches again until a pass is found.
    if (Slot() == nullptr) Slot() = Engine::SceneManager::FindFirstActive<AmbiancePostProcessing>();
    return Slot();
}

// Copies the tuning values only. Fog colour, boss flag, current settings and material start from
// their defaults until an ambiance is applied to the copy.
AmbiancePostProcessing::AmbiancePostProcessing(const AmbiancePostProcessing& _other)
    : ComponentOf(_other),
      nearSettings(_other.nearSettings),
      farSettings(_other.farSettings),
      bossSettings(_other.bossSettings),
      fightSettings(_other.fightSettings),
      fightSunViewportRadiusRatio(_other.fightSunViewportRadiusRatio),
      bossFightSunViewportRadiusRatio(_other.bossFightSunViewportRadiusRatio) {}

AmbiancePostProcessing::~AmbiancePostProcessing() {
    // Another pass may hold the slot, so it is cleared only when it points here; otherwise
    // Instance would lose a live pass.
    if (Slot() == this) Slot() = nullptr;
}

void AmbiancePostProcessing::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("fightSunViewportRadiusRatio", fightSunViewportRadiusRatio);
    _fields.Read("bossFightSunViewportRadiusRatio", bossFightSunViewportRadiusRatio);
}

void AmbiancePostProcessing::OnDestroy() {
    ClearAmbianceTransitionSequence();
    // Cleared here as well as in the destructor, so Instance stops returning this pass from the
    // moment it is destroyed in the scene, even if its memory goes later.
    if (Slot() == this) Slot() = nullptr;
}

void AmbiancePostProcessing::ApplyStellarLightAmbiance(const SystemAmbianceDefinition*,
                                                       const SunAmbianceDefinition* _sun, bool _immediate) {
    // Without a sun nothing changes, and a blend already running goes on.
    if (_sun == nullptr) return;
    // Starting from the colour reached so far lets a change in the middle of a blend continue
    // without a jump.
    const Engine::Color previous = fogColor;
    const Engine::Color halo = _sun->SunHaloColor();
    const bool boss = _sun->HasReplacementPrefab();
    // The closures hold a handle, not `this`, because the sequence may call them after the pass is
    // gone.
    Engine::ObjectHandle<AmbiancePostProcessing> self(*this);
    // Shared by the immediate and the timed path. The boss flag changes only here, so during a
    // timed blend the colour moves gradually while the previous choice of settings stays in force
    // until the end.
    const auto finish = [self, halo, boss] {
        AmbiancePostProcessing* pass = self.Get();
        if (pass == nullptr) return;
        pass->fogColor = halo;
        pass->useBossSettings = boss;
        pass->ClearAmbianceTransitionSequence();
    };
    // The old blend goes first, so that two sequences do not both write fogColor.
    ClearAmbianceTransitionSequence();
    if (_immediate) {
        finish();
        return;
    }
    // The tween's getter and setter outlive this call, so their shared progress lives on the heap,
    // not in a local.
    auto phase = std::make_shared<float>(0.0f);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Insert(0.0f, Engine::Tweens::To([phase] { return *phase; },
                                             [phase, self, previous, halo](float _x) {
                                                 *phase = _x;
                                                 if (AmbiancePostProcessing* pass = self.Get())
                                                     pass->fogColor = Engine::Color::Lerp(previous, halo, _x);
                                             },
                                             1.0f, BLEND_DURATION));
    sequence.OnComplete(finish);
    ambianceTransitionSequence = sequence;
}

float AmbiancePostProcessing::FightRatio(int _visibilityStatus, float _towardsFight, bool& _eased) {
    using Status = Fight::FightController::FightVisibilityStatus;
    _eased = false;
    switch (static_cast<Status>(_visibilityStatus)) {
        case Status::InSystem:
            return 0.0f;
        case Status::TransitioningToFight:
        case Status::TransitioningToSystem:
            // One branch serves both directions because the value measures progress towards the
            // fight, whichever way the camera moves.
            _eased = true;
            return Eases::Clamp01(_towardsFight);
        case Status::InFight:
            return 1.0f;
    }
    // Reached when the integer matches none of the cases above; it then counts as being in the
    // system.
    return 0.0f;
}

float AmbiancePostProcessing::GetScreenPointDepth(float _x, float _y) {
    (void)_x;
    (void)_y;
    // No depth target on any backend: nothing can be sampled.
    areSampledCoordinatesInScreen = false;
    return 1.0f;
}

void AmbiancePostProcessing::UpdatePass() {
    StellarSystemController* system = StellarSystemController::Instance();
    Engine::Camera* camera = gameObject().GetComponent<Engine::Camera>();
    Engine::Transform* sunTransform = system != nullptr ? system->SunTransform() : nullptr;
    // Stays 0 when the camera or the sun is missing, which with the default distances selects the
    // near set.
    float distance = 0.0f;
    if (camera != nullptr && sunTransform != nullptr)
        distance =
            Engine::Vector3::Distance(camera->gameObject().transform().Position(), sunTransform->Position());
    // The boss set replaces the distance blend altogether, so the camera's distance has no effect
    // while it is in use.
    AmbianceSettings s = useBossSettings
                             ? bossSettings
                             : AmbianceSettings::LerpFromSunDistance(nearSettings, farSettings, distance);
    const Fight::FightController* fight = Fight::FightController::Instance();
    bool eased = false;
    const float ratio = fight != nullptr
                            ? FightRatio(static_cast<int>(fight->VisibilityStatus()),
                                         system != nullptr ? system->TowardsFight() : 0.0f, eased)
                            : 0.0f;
    if (fight != nullptr &&
        fight->VisibilityStatus() != Fight::FightController::FightVisibilityStatus::InSystem) {
        // The halo limit keeps its value from before the fight blend, so the sun's halo is not
        // resized while the other values move to the fight set.
        const float keptLimit = s.haloLimitInRadius;
        // During a transition the quartic ease holds the fight set back: progress 0.5 weighs only
        // 0.5^4 = 0.0625. At ratio 1 the fight set applies in full.
        s = AmbianceSettings::Lerp(s, fightSettings, ratio, eased ? &Eases::InQuart : &Linear);
        s.haloLimitInRadius = keptLimit;
    }
    // flareBrightness reaches neither the material nor the sun's body below; it is available
    // through CurrentSettings.
    current = s;
    clonedMaterial.properties.SetColor("_FogColor", fogColor);
    clonedMaterial.properties.SetColor("_FogDensity",
                                       {s.fogNearDensity, s.fogFarDensity, s.fogNearRange, s.fogFarRange});
    clonedMaterial.properties.SetFloat("_DepthExponent", s.depthExponent);
    clonedMaterial.properties.SetFloat("_HaloExponent", s.haloExponent);
    clonedMaterial.DisableKeyword("SHOW_DEPTH");
    clonedMaterial.DisableKeyword("SHOW_TRANSFORMED_DEPTH");
    // The halo is drawn by the sun's body, in the fog's colour.
    if (sunTransform != nullptr) {
        if (auto* body = sunTransform->gameObject().GetComponent<StellarObjectViz>()) {
            body->haloColor = fogColor;
            body->haloLimitInRadius = s.haloLimitInRadius;
        }
    }
}

}  // namespace Velmora::Space
