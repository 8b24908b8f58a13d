/*
 * Tints three lights from the ambiance definitions of a star system. Awake looks the lights up as
 * named children and keeps handles to them; ApplyStellarLightAmbiance writes colours through those
 * handles and passes over empty ones, so it has no effect on lights that are not yet found or
 * assigned.
 */
#include "6_screens/space/FightLightsSetup.h"

#include "1_foundation/definitions/SunAmbianceDefinition.h"
#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"

namespace Velmora::Space {

void FightLightsSetup::Read(Engine::FieldReader& _fields) {
    _fields.Read("lightColorFactor", lightColorFactor);
}

void FightLightsSetup::Awake() {
    // A missing child and a child without a FakeLight both give an empty handle, so a layout may
    // leave a light out.
    auto light = [this](const char* _name) {
        Engine::GameObject* object = Engine::FindByChildPath(gameObject(), _name);
        return Engine::ObjectHandle<Rendering::FakeLight>(
            object != nullptr ? object->GetComponent<Rendering::FakeLight>() : nullptr);
    };
    // A light assigned beforehand is kept; the lookup by name only fills empty handles.
    if (!sunDiffuseLight) sunDiffuseLight = light("SunDiffuseLight");
    if (!sunDiffuseLightForBattlefield)
        sunDiffuseLightForBattlefield = light("SunDiffuseLightForBattlefield");
    if (!backDiffuseLight) backDiffuseLight = light("BackDiffuseLight");
}

void FightLightsSetup::ApplyStellarLightAmbiance(const SystemAmbianceDefinition* _system,
                                                 const SunAmbianceDefinition* _sun, bool) {
    // Applied at once, whatever the caller asks.
    if (_sun == nullptr) {
        Engine::PlatformLog::Assert("_sunAmbianceDefefinition should not be null !");
        return;
    }
    const Engine::Color h = _sun->SunHaloColor();
    // Alpha is scaled too and nothing is clamped here: a factor of 1.5 turns a channel of 0.8 into
    // 1.2.
    const Engine::Color halo{h.r * lightColorFactor, h.g * lightColorFactor, h.b * lightColorFactor,
                             h.a * lightColorFactor};
    if (Rendering::FakeLight* l = sunDiffuseLight.Get()) l->color = halo;
    if (Rendering::FakeLight* l = sunDiffuseLightForBattlefield.Get()) l->color = halo;
    // The system is optional, unlike the sun: without it the back light keeps its colour.
    if (_system != nullptr) {
        if (Rendering::FakeLight* l = backDiffuseLight.Get())
            l->color = _system->StellarObjectBackLightColor();
    }
}

}  // namespace Velmora::Space
