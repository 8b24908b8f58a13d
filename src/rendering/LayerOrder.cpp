/*
 * Carries a sorting order from the content's fields to the renderer on the same object.
 */
#include "rendering/LayerOrder.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"

namespace Velmora::Rendering {

void LayerOrder::Register() { Engine::ComponentRegistry::Register<LayerOrder>("LayerOrder"); }

void LayerOrder::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("sortingOrder", sortingOrder);
}

void LayerOrder::Apply() {
    // Without a renderer on the object itself, nothing happens; children are not searched.
    if (auto* renderer = gameObject().GetComponent<Engine::Renderer>()) renderer->sortingOrder = sortingOrder;
}

}  // namespace Velmora::Rendering
