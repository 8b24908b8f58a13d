#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <string_view>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Rendering {

// Stacks the sprite layers under `layersContainer` in depth around a middle layer, `zOffset`
// apart, and turns them all to the world rotation of `referenceForRotation` (or of its own
// object), so a flat picture keeps its parallax as it turns.
class MultilayeredSpriteRenderer : public Engine::ComponentOf<MultilayeredSpriteRenderer> {
public:
    static constexpr std::string_view ROTATION_REF_OBJ_NAME = "RotationReference";
    static constexpr std::string_view LAYERS_OBJ_NAME = "Layers";

    bool skipAutoRotation = false;
    // The objects whose transforms hold the layers and give their rotation.
    Engine::ObjectHandle<Engine::GameObject> layersContainer;
    Engine::ObjectHandle<Engine::GameObject> referenceForRotation;
    float zOffset = 0.0f;
    int middleLayerIndex = 0;

    static void Register();
    void Read(Engine::FieldReader& _fields) override;

    // One frame's placement of the layers.
    void PlaceLayers();
    // Finds or makes the "RotationReference" and "Layers" children (at the local origin, no
    // rotation, unit scale) and references them.
    void FindOrCreateChildren();
    // Every layer back at the local origin.
    void ResetLayersPositions();

protected:
    void Awake() override;
    void Update() override { PlaceLayers(); }
};

}  // namespace Velmora::Rendering
