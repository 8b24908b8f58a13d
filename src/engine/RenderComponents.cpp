/*
 * Registers the camera and the components that draw sprites, lines, trails, particles, text and
 * vector shapes with the component registry. A scene layout finds a component by the exact string
 * given here, so changing one breaks the layouts that use it.
 */
#include "engine/RenderComponents.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleEmitter.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/TrailRenderer.h"
#include "engine/VectorShapeRenderer.h"

namespace Velmora::Engine {

void RenderComponents::Register() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
    ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
    ComponentRegistry::Register<TextRenderer>("TextRenderer");
    ComponentRegistry::Register<VectorShapeRenderer>("VectorShapeRenderer");
}

}  // namespace Velmora::Engine
