#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Engine {
class GameObject;
}  // namespace Velmora::Engine

namespace Velmora::Cutscenes {

// The one value a cutscene prop drives: the intensity of an object's fake light (ForLight) or of
// its sprite colour replacement (ForColorReplacement). A link to an object without one is empty:
// it reads 0 and ignores writes.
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
