#pragma once

namespace Velmora::Engine {

// Makes the render components nameable in scene layouts: "Camera", "SpriteRenderer",
// "LineRenderer", "TrailRenderer", "ParticleEmitter", "TextRenderer" and "VectorShapeRenderer".
// Call at start-up and after every ComponentRegistry::Reset.
class RenderComponents {
public:
    static void Register();
};

}  // namespace Velmora::Engine
