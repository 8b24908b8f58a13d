/*
 * Finds the fight's light from a layout path, passes intensity through to its multiplier and moves
 * its colour to the one the sun asks for. Awake resolves the path into a handle, and the other
 * methods go through that handle, doing nothing (or answering 0) when it is empty. A colour change
 * is either written at once or run as a tween sequence that the next change replaces.
 */
#include "5_kit/rendering/FightDirectionalLightSetup.h"

#include "1_foundation/definitions/SunAmbianceDefinition.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/Tweens.h"

namespace Velmora::Rendering {

// With a path the copy starts with an empty handle, so that its own Awake finds the light below
// the copy and not the source's. Without one it shares the light set from code.
FightDirectionalLightSetup::FightDirectionalLightSetup(const FightDirectionalLightSetup& _other)
    : ComponentOf(_other),
      directionalLight(_other.hasDirectionalLightPath ? Engine::ObjectHandle<FakeLight>()
                                                      : _other.directionalLight),
      blendWithAlternativeColor(_other.blendWithAlternativeColor),
      alternativeColor(_other.alternativeColor),
      directionalLightPath(_other.directionalLightPath),
      hasDirectionalLightPath(_other.hasDirectionalLightPath) {}

void FightDirectionalLightSetup::Read(Engine::FieldReader& _fields) {
    hasDirectionalLightPath = _fields.Read("directionalLight", directionalLightPath);
    _fields.Read("blendWithAlternativeColor", blendWithAlternativeColor);
    Engine::RenderFields::ReadColor(_fields, "alternativeColor", alternativeColor);
}

void FightDirectionalLightSetup::Awake() {
    // Without the field, a light assigned from code is left as it is.
    if (!hasDirectionalLightPath) return;
    Engine::GameObject* object = Engine::FindByChildPath(gameObject(), directionalLightPath);
    directionalLight =
        Engine::ObjectHandle<FakeLight>(object != nullptr ? object->GetComponent<FakeLight>() : nullptr);
}

void FightDirectionalLightSetup::OnDestroy() {
    // Raised before the base class tears down, so listeners still meet a whole setup.
    OnDestroyed.Raise();
    AbstractStellarAmbianceConsumer::OnDestroy();
}

float FightDirectionalLightSetup::Intensity() const {
    const FakeLight* light = directionalLight.Get();
    return light != nullptr ? light->IntensityMultiplier() : 0.0f;
}

void FightDirectionalLightSetup::SetIntensity(float _intensity) {
    if (FakeLight* light = directionalLight.Get()) light->SetIntensityMultiplier(_intensity);
}

void FightDirectionalLightSetup::ApplyStellarLightAmbiance(const Space::SystemAmbianceDefinition*,
                                                           const Space::SunAmbianceDefinition* _sun,
                                                           bool _immediate) {
    if (_sun == nullptr) return;
    FakeLight* light = directionalLight.Get();
    if (light == nullptr) return;
    // A blend of 0 gives the sun's halo colour, 1 the alternative one, and the default 0.5 the
    // middle of both.
    const Engine::Color target =
        Engine::Color::Lerp(_sun->SunHaloColor(), alternativeColor, blendWithAlternativeColor);
    // Cleared before either branch, or an older fade could go on writing over the new colour.
    ClearAmbianceTransitionSequence();
    if (_immediate) {
        light->color = target;
        return;
    }
    const Engine::Color start = light->color;
    const Engine::ObjectHandle<FakeLight> handle(light);
    // Shared because the getter and the setter are separate lambdas that must see the same
    // progress, and both outlive this call.
    auto phase = std::make_shared<float>(0.0f);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Insert(0.0f, Engine::Tweens::To([phase] { return *phase; },
                                             [phase, handle, start, target](float _p) {
                                                 *phase = _p;
                                                 // The handle is asked on each step since the light
                                                 // may be gone before the fade ends. Halfway through,
                                                 // a red of 1 heading for 0.5 stands at 0.75.
                                                 if (FakeLight* l = handle.Get())
                                                     l->color = Engine::Color::Lerp(start, target, _p);
                                             },
                                             1.0f, TRANSITION_DURATION)
                              .SetEase(Engine::Ease::Linear));
    sequence.OnComplete([this, handle, target] {
        if (FakeLight* l = handle.Get()) l->color = target;
        ambianceTransitionSequence = {};
    });
    ambianceTransitionSequence = sequence;
}

}  // namespace Velmora::Rendering
