#pragma once

#include "1_foundation/engine/Bounds.h"
#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <optional>

namespace Velmora::Engine {
class GameObject;
class Graphic;
class Material;
class Renderer;
}  // namespace Velmora::Engine

namespace Velmora::Rendering {

// What a property-block consumer writes to: the renderer on its object or, on a canvas (the
// officers' figures on the bridge), the canvas graphic there. Holds weak handles, so it reads
// missing once the drawing is gone.
class PropertyBlockTarget {
public:
    PropertyBlockTarget() = default;
    // The object's renderer, else its canvas graphic, else none.
    static PropertyBlockTarget On(const Engine::GameObject& _object);

    bool Exists() const;
    Engine::Renderer* Renderer() const;
    Engine::Graphic* Graphic() const;
    Engine::GameObject* Object() const;

    void GetPropertyBlock(Engine::MaterialPropertySet& _out) const;
    void SetPropertyBlock(const Engine::MaterialPropertySet& _block) const;
    // The world box of what it draws (a graphic: its rectangle); an empty box when missing.
    Engine::Bounds Bounds() const;
    // The renderer's shared material, or none (graphics have none).
    Engine::Material* SharedMaterial() const;

    // The union of the boxes of every renderer and graphic of the object's tree (own first, then
    // the children depth first); nothing when none draws.
    static std::optional<Engine::Bounds> BoundsWithChildren(const Engine::GameObject& _object);

private:
    Engine::ObjectHandle<Engine::Renderer> renderer;
    Engine::ObjectHandle<Engine::Graphic> graphic;
};

}  // namespace Velmora::Rendering
