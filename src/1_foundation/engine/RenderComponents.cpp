/*
 * Ties seven component types to the names that find them in the component registry, one call for
 * each type.
 */
#include "1_foundation/engine/RenderComponents.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/LineRenderer.h"
#include "1_foundation/engine/ParticleEmitter.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/TrailRenderer.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

namespace Velmora::Engine {

void RenderComponents::Register() {
    // The compiler does not check these strings against the class names, so renaming a class
    // leaves its string as it was, and layouts that use it still match.
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
    ComponentRegistry::Register<TextRenderer>("TextRenderer");
    ComponentRegistry::Register<VectorShapeRenderer>("VectorShapeRenderer");
}

}  // namespace Velmora::Engine
