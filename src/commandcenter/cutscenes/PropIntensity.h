#pragma once

#include "engine/Component.h"
#include "engine/ObjectHandle.h"

namespace Velmora::Engine {
class FieldReader;
class GameObject;
}  // namespace Velmora::Engine

namespace Velmora::Cutscenes {

// Holds the intensity of a cutscene light or colour replacement until the scene's own lighting
// components take that place: the props write it, and nothing else reads it yet. Layout field
// "intensity" (1).
class PropIntensityStandIn : public Engine::ComponentOf<PropIntensityStandIn> {
public:
    float intensity = 1.0f;

    void Read(Engine::FieldReader& _fields) override;
};

// The one value a cutscene prop drives on a fake light or a sprite colour replacement. ForLight
// and ForColorReplacement are the only places that know which component carries it on an object,
// so pointing the props at other components changes those two functions and nothing else. A link
// to an object without one is empty: it reads 0 and ignores writes.
class PropIntensity {
public:
    PropIntensity() = default;

    static PropIntensity ForLight(Engine::GameObject& _object);
    static PropIntensity ForColorReplacement(Engine::GameObject& _object);

    bool Valid() const { return get != nullptr && target.Get() != nullptr; }
    float Get() const;
    void Set(float _intensity) const;

private:
    using Getter = float (*)(Engine::Component&);
    using Setter = void (*)(Engine::Component&, float);

    Engine::ObjectHandle<Engine::Component> target;
    Getter get = nullptr;
    Setter set = nullptr;
};

}  // namespace Velmora::Cutscenes
