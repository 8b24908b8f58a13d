#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::UI {

// Copies another object's placement every frame: position, rotation and scale, and for two UI
// rectangles their size and anchors.
class CopyTransform : public Engine::ComponentOf<CopyTransform> {
public:
    Engine::ObjectHandle<Engine::GameObject> copiedTransform;
    bool copyPosition = true;
    bool localPosition = false;
    bool copyLocalScale = true;
    bool copyRotation = true;
    bool localRotation = false;
    bool copyRectTransformSize = true;
    bool copyRectTransformAnchoring = true;

    void Read(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Velmora::UI
