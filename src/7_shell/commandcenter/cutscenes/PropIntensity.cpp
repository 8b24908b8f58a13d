/*
 * Gives two kinds of component one way to read and write an intensity. A factory looks its
 * component up on the object and stores a handle to it with the matching pair of functions; Get
 * and Set go through that pair, so callers need not know the kind behind it.
 */
#include "7_shell/commandcenter/cutscenes/PropIntensity.h"

#include "1_foundation/engine/GameObject.h"
#include "5_kit/rendering/FakeLight.h"
#include "5_kit/rendering/SpriteColorReplacement.h"

namespace Velmora::Cutscenes {

namespace {

float LightIntensity(Engine::Component& _component) {
    // The cast is unchecked: it holds because ForLight stores this function only together with a
    // FakeLight as the target.
    return static_cast<Rendering::FakeLight&>(_component).intensity;
}

void SetLightIntensity(Engine::Component& _component, float _intensity) {
    static_cast<Rendering::FakeLight&>(_component).intensity = _intensity;
}

float ReplacementIntensity(Engine::Component& _component) {
    return static_cast<Rendering::SpriteColorReplacement&>(_component).Intensity();
}

void SetReplacementIntensity(Engine::Component& _component, float _intensity) {
    static_cast<Rendering::SpriteColorReplacement&>(_component).SetIntensity(_intensity);
}

}  // namespace

PropIntensity PropIntensity::ForLight(Engine::GameObject& _object) {
    PropIntensity link;
    if (auto* light = _object.GetComponent<Rendering::FakeLight>()) {
        link.target = Engine::ObjectHandle<Engine::Component>(*light);
        link.get = &LightIntensity;
        link.set = &SetLightIntensity;
    }
    return link;
}

PropIntensity PropIntensity::ForColorReplacement(Engine::GameObject& _object) {
    PropIntensity link;
    if (auto* replacement = _object.GetComponent<Rendering::SpriteColorReplacement>()) {
        link.target = Engine::ObjectHandle<Engine::Component>(*replacement);
        link.get = &ReplacementIntensity;
        link.set = &SetReplacementIntensity;
    }
    return link;
}

// The handle is resolved on each call, so a target that is no longer there reads 0, just like a
// link that was never filled.
float PropIntensity::Get() const {
    Engine::Component* component = target.Get();
    return component != nullptr && get != nullptr ? get(*component) : 0.0f;
}

void PropIntensity::Set(float _intensity) const {
    if (Engine::Component* component = target.Get(); component != nullptr && set != nullptr)
        set(*component, _intensity);
}

}  // namespace Velmora::Cutscenes
