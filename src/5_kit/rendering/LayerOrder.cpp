/*
 * Copies a sorting order from the layout onto the renderer beside it, again on each update, so a
 * value set elsewhere is overwritten.
 */
#include "5_kit/rendering/LayerOrder.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Renderer.h"

namespace Velmora::Rendering {

void LayerOrder::Register() {
    Engine::ComponentRegistry::Register<LayerOrder>("LayerOrder");
}

void LayerOrder::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("sortingOrder", sortingOrder);
}

void LayerOrder::Apply() {
    // An object without a renderer is left alone.
    if (auto* renderer = gameObject().GetComponent<Engine::Renderer>()) renderer->sortingOrder = sortingOrder;
}

}  // namespace Velmora::Rendering
