/*
 * Puts a randomly picked sprite on the assigned renderer, or on the one found on its own object if
 * none is assigned.
 */
#include "6_screens/fight/view/SpriteRandomizer.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/UnseededRandom.h"

namespace Velmora::Fight {

void SpriteRandomizer::Randomize() {
    Engine::SpriteRenderer* renderer =
        spriteRenderer != nullptr ? spriteRenderer : gameObject().GetComponent<Engine::SpriteRenderer>();
    if (renderer == nullptr) return;
    if (possibleSprites.empty()) {
        Engine::PlatformLog::Assert("SpriteRandomizer of " + gameObject().Name() + " has no sprite to pick");
        return;
    }
    // The lookup relies on Range leaving out its upper bound: three pictures must give 0, 1 or 2.
    const int index = Engine::UnseededRandom::Range(0, static_cast<int>(possibleSprites.size()));
    renderer->SetSprite(possibleSprites[static_cast<std::size_t>(index)]);
}

}  // namespace Velmora::Fight
