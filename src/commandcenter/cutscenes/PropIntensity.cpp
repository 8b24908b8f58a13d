/*
 * Lets cutscene props read and write one intensity without knowing the component behind it.
 * ForLight finds that component and stores a handle to it with a matching getter and setter, which
 * Get and Set then call.
 */
#include "commandcenter/cutscenes/PropIntensity.h"

#include "engine/FieldReader.h"
#include "engine/GameObject.h"

namespace Velmora::Cutscenes {

namespace {

// The cast is unchecked. It holds because ForLight sets this function and its setter together with
// a target found as a PropIntensityStandIn; another kind of carrier needs a pair of its own.
float StandInIntensity(Engine::Component& _component) {
    return static_cast<PropIntensityStandIn&>(_component).intensity;
}

void SetStandInIntensity(Engine::Component& _component, float _intensity) {
    static_cast<PropIntensityStandIn&>(_component).intensity = _intensity;
}

}  // namespace

void PropIntensityStandIn::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("intensity", intensity);
}

PropIntensity PropIntensity::ForLight(Engine::GameObject& _object) {
    PropIntensity link;
    if (auto* standIn = _object.GetComponent<PropIntensityStandIn>()) {
        link.target = Engine::ObjectHandle<Engine::Component>(*standIn);
        link.get = &StandInIntensity;
        link.set = &SetStandInIntensity;
    }
    return link;
}

PropIntensity PropIntensity::ForColorReplacement(Engine::GameObject& _object) {
    // The colour replacements keep their intensity in the same stand-in for now.
    return ForLight(_object);
}

float PropIntensity::Get() const {
    // The handle is resolved at each call and the result tested, so a link whose target no longer
    // resolves reads 0.
    Engine::Component* component = target.Get();
    return component != nullptr && get != nullptr ? get(*component) : 0.0f;
}

void PropIntensity::Set(float _intensity) const {
    if (Engine::Component* component = target.Get(); component != nullptr && set != nullptr) set(*component, _intensity);
}

}  // namespace Velmora::Cutscenes
