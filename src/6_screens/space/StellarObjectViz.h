#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <memory>

namespace Velmora::Engine {
class Material;
class VectorShapeRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Space {

class StellarObjectAmbianceDefinition;

// The body of a sun or a planet: a vector disc that faces the space camera, in the colours of its
// look's material ("_BodyColor", "_ShadeColor"), shaded on the side away from the sun with a rim
// of the sun light's colour; a sun draws its halo around it instead. The body holds one use of its
// look's material until the look changes or the body goes.
class StellarObjectViz : public Engine::ComponentOf<StellarObjectViz> {
public:
    bool isSun = false;
    // Set by the lights and the image pass.
    Engine::Color rimColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color haloColor{1.0f, 1.0f, 1.0f, 1.0f};
    float haloLimitInRadius = 3.0f;

    StellarObjectViz() = default;
    StellarObjectViz(const StellarObjectViz& _other);

    // Shows `_look` (asserts on none); the same look again changes nothing.
    void ApplyAmbianceDefinition(const StellarObjectAmbianceDefinition* _look);
    const StellarObjectAmbianceDefinition* AppliedAmbianceDefinition() const {
        return appliedAmbianceDefinition;
    }
    // The renderer among the object and its children, found on first use (a "Body" child is made
    // when there is none).
    Engine::VectorShapeRenderer* StellarObjectRenderer();
    // Rebuilds the shapes from the material and colours.
    void RefreshShapes();

    void Read(Engine::FieldReader& _fields) override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    const StellarObjectAmbianceDefinition* appliedAmbianceDefinition = nullptr;
    std::shared_ptr<Engine::Material> material;
    Engine::ObjectHandle<Engine::VectorShapeRenderer> stellarObjectRenderer;
    float roll = 0.0f;
    Engine::Color builtRim;
    Engine::Color builtHalo;
    float builtHaloLimit = -1.0f;
    bool built = false;
    // Bumped at each look, so a material arriving for an older look is let go.
    int lookGeneration = 0;
};

}  // namespace Velmora::Space
