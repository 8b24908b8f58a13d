#pragma once

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/MaterialPropertySet.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string>

namespace Velmora::Rendering {

// Shows what `renderCamera` drew into its render texture on its object's renderer (the quad),
// scaled to fill the view of the orthographic `targetCamera`, at its own sorting layer and order.
class RenderQuad : public Engine::ComponentOf<RenderQuad> {
public:
    Engine::ObjectHandle<Engine::Camera> renderCamera;
    Engine::ObjectHandle<Engine::Camera> targetCamera;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    RenderQuad() = default;
    RenderQuad(const RenderQuad& _other);

    // One step: the renderer's sorting and texture, the object's scale.
    void Apply();
    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override { propertyBlock = {}; }
    void LateUpdate() override { Apply(); }

private:
    Engine::MaterialPropertySet propertyBlock;
};

}  // namespace Velmora::Rendering
