/*
 * Gives one way to read and write a property block whether an object draws through a renderer or
 * through a canvas graphic. On picks the drawing once and keeps it in a handle; the accessors
 * resolve that handle again at each call, so a target can go missing between two calls. With no
 * drawing left, reads leave their output untouched and writes do nothing. The box functions start
 * from a game object and look its components up afresh instead of using the handles.
 */
#include "5_kit/rendering/PropertyBlockTarget.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Renderer.h"

#include <array>

namespace Velmora::Rendering {

namespace {

// A renderer wins over a graphic, the same order as in On, so the box belongs to the drawing the
// target writes to. A graphic on a transform that is not a RectTransform has no corners to measure
// and gives nullopt.
std::optional<Engine::Bounds> OwnBounds(const Engine::GameObject& _object) {
    if (const auto* renderer = _object.GetComponent<Engine::Renderer>()) return renderer->GetBounds();
    if (_object.GetComponent<Engine::Graphic>() != nullptr) {
        if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&_object.transform())) {
            std::array<Engine::Vector3, 4> corners;
            rect->GetWorldCorners(corners);
            // Starts as a point on the first corner, not at the origin, which would otherwise be
            // pulled into the box. Corners spanning x 2 to 5 and y 1 to 3 give exactly that box.
            Engine::Bounds box(corners[0], Engine::Vector3::Zero());
            for (const Engine::Vector3& corner : corners) box.Encapsulate(corner);
            return box;
        }
    }
    return std::nullopt;
}

}  // namespace

PropertyBlockTarget PropertyBlockTarget::On(const Engine::GameObject& _object) {
    PropertyBlockTarget target;
    // At most one of the two handles is set: the graphic is looked up only when there is no
    // renderer.
    if (auto* found = _object.GetComponent<Engine::Renderer>()) {
        target.renderer = Engine::ObjectHandle<Engine::Renderer>(found);
    } else if (auto* shown = _object.GetComponent<Engine::Graphic>()) {
        target.graphic = Engine::ObjectHandle<Engine::Graphic>(shown);
    }
    return target;
}

bool PropertyBlockTarget::Exists() const {
    return Renderer() != nullptr || Graphic() != nullptr;
}

Engine::Renderer* PropertyBlockTarget::Renderer() const {
    return renderer.Get();
}

Engine::Graphic* PropertyBlockTarget::Graphic() const {
    return graphic.Get();
}

Engine::GameObject* PropertyBlockTarget::Object() const {
    if (const Engine::Renderer* r = Renderer()) return &r->gameObject();
    if (const Engine::Graphic* g = Graphic()) return &g->gameObject();
    return nullptr;
}

void PropertyBlockTarget::GetPropertyBlock(Engine::MaterialPropertySet& _out) const {
    if (const Engine::Renderer* r = Renderer()) {
        r->GetPropertyBlock(_out);
    } else if (const Engine::Graphic* g = Graphic()) {
        g->GetPropertyBlock(_out);
    }
}

void PropertyBlockTarget::SetPropertyBlock(const Engine::MaterialPropertySet& _block) const {
    if (Engine::Renderer* r = Renderer()) {
        r->SetPropertyBlock(_block);
    } else if (Engine::Graphic* g = Graphic()) {
        g->SetPropertyBlock(_block);
    }
}

Engine::Bounds PropertyBlockTarget::Bounds() const {
    const Engine::GameObject* object = Object();
    if (object == nullptr) return {};
    return OwnBounds(*object).value_or(Engine::Bounds{});
}

Engine::Material* PropertyBlockTarget::SharedMaterial() const {
    const Engine::Renderer* r = Renderer();
    return r != nullptr ? r->sharedMaterial.get() : nullptr;
}

std::optional<Engine::Bounds> PropertyBlockTarget::BoundsWithChildren(const Engine::GameObject& _object) {
    std::optional<Engine::Bounds> box = OwnBounds(_object);
    // A child that draws nothing is skipped, not merged as an empty box, because a zero box would
    // stretch the union to the origin. When the object itself draws nothing, the first child with
    // a box starts the union.
    for (std::size_t i = 0; i < _object.ChildCount(); ++i) {
        const std::optional<Engine::Bounds> child = BoundsWithChildren(*_object.GetChild(i));
        if (!child) continue;
        if (box) {
            box->Encapsulate(*child);
        } else {
            box = child;
        }
    }
    return box;
}

}  // namespace Velmora::Rendering
