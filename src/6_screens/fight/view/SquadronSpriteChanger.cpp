/*
 * Swaps the sprite on the object's own renderer, and uses the object's active state for the case
 * where a destroyed ship has no picture to show.
 */
#include "6_screens/fight/view/SquadronSpriteChanger.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/SpriteRenderer.h"

namespace Velmora::Fight {

void SquadronSpriteChanger::Start() {
    ChangeToIntactSprite();
    auto* renderer = gameObject().GetComponent<Engine::SpriteRenderer>();
    if (renderer != nullptr && illuminationSprite != nullptr) {
        renderer->GetMaterial().properties.SetTexture(ILLUMINATION_TEXTURE, illuminationSprite->texture);
    }
}

void SquadronSpriteChanger::ChangeToIntactSprite() {
    // Undoes the deactivation ChangeToDestroyedSprite does when there is no wreck sprite; without
    // it the intact picture would be set but stay hidden.
    gameObject().SetActive(true);
    if (auto* renderer = gameObject().GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(intactSprite);
}

void SquadronSpriteChanger::ChangeToDestroyedSprite() {
    if (destroyedSprite == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    if (auto* renderer = gameObject().GetComponent<Engine::SpriteRenderer>())
        renderer->SetSprite(destroyedSprite);
}

}  // namespace Velmora::Fight
