/*
 * Each late update copies the sorting values and the source camera's texture onto the quad's
 * renderer, then sizes the quad to the target camera's view. The two halves are independent:
 * without a renderer the scaling still happens, and without a target camera the scale stays as it
 * was.
 */
#include "5_kit/rendering/RenderQuad.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Transform.h"

namespace Velmora::Rendering {

// The property block is left out, so a copy starts with an empty one of its own.
RenderQuad::RenderQuad(const RenderQuad& _other)
    : ComponentOf(_other),
      renderCamera(_other.renderCamera),
      targetCamera(_other.targetCamera),
      sortingLayerName(_other.sortingLayerName),
      sortingOrder(_other.sortingOrder) {}

void RenderQuad::Apply() {
    if (Engine::Renderer* renderer = gameObject().GetComponent<Engine::Renderer>()) {
        renderer->sortingLayerName = sortingLayerName;
        renderer->sortingOrder = sortingOrder;
        const Engine::Camera* source = renderCamera.Get();
        if (source != nullptr && source->targetTexture) {
            propertyBlock.SetTexture("_MainTex", source->targetTexture->Texture());
            renderer->SetPropertyBlock(propertyBlock);
        }
    }
    if (const Engine::Camera* target = targetCamera.Get()) {
        // The orthographic size is half the view's height: size 5 at aspect 1.6 gives a quad 10
        // high and 16 wide.
        const float height = 2.0f * target->orthographicSize;
        transform().SetLocalScale({height * target->Aspect(), height, 0.0f});
    }
}

void RenderQuad::Read(Engine::FieldReader& _fields) {
    Component::Read(_fields);
    _fields.Read("sortingLayerName", sortingLayerName);
    _fields.Read("sortingOrder", sortingOrder);
}

}  // namespace Velmora::Rendering
