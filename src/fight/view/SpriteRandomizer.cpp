/*
 * Gives a sprite renderer one sprite picked at random from a list, using the unseeded generator,
 * so the pick takes no draw from a seeded one.
 */
#include "fight/view/SpriteRandomizer.h"

#include "engine/GameObject.h"
#include "engine/PlatformLog.h"
#include "engine/SpriteRenderer.h"
#include "engine/UnseededRandom.h"

namespace Velmora::Fight {

void SpriteRandomizer::Randomize() {
    // The assigned renderer wins over one found on this object.
    Engine::SpriteRenderer* renderer = spriteRenderer != nullptr ? spriteRenderer : gameObject().GetComponent<Engine::SpriteRenderer>();
    if (renderer == nullptr) return;
    if (possibleSprites.empty()) {
        Engine::PlatformLog::Assert("SpriteRandomizer of " + gameObject().Name() + " has no sprite to pick");
        return;
    }
    // The upper bound has to be exclusive for the index to fit: three sprites give 0, 1 or 2.
    const int index = Engine::UnseededRandom::Range(0, static_cast<int>(possibleSprites.size()));
    renderer->SetSprite(possibleSprites[static_cast<std::size_t>(index)]);
}

}  // namespace Velmora::Fight
