#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Rendering {

// Pins the sorting order of the renderer on its object: at start and every frame.
class LayerOrder : public Engine::ComponentOf<LayerOrder> {
public:
    int sortingOrder = 0;

    static void Register();
    void Read(Engine::FieldReader& _fields) override;
    void Apply();

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace Velmora::Rendering
