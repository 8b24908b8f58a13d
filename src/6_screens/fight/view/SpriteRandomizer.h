#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Sprite.h"

#include <memory>
#include <vector>

namespace Velmora::Engine {
class SpriteRenderer;
}

namespace Velmora::Fight {

// Gives its renderer one of several pictures, drawn at random (the engine's shared cosmetic draw)
// when it is created, so that ships of one kind do not all look alike. The template gives at least
// one picture; without any the renderer is left as it is, with a report.
class SpriteRandomizer : public Engine::ComponentOf<SpriteRandomizer> {
public:
    std::vector<std::shared_ptr<const Engine::Sprite>> possibleSprites;
    Engine::SpriteRenderer* spriteRenderer = nullptr;

    // Draws a picture now (what waking does).
    void Randomize();

protected:
    void Awake() override { Randomize(); }
};

}  // namespace Velmora::Fight
