#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Sprite.h"

#include <memory>

namespace Velmora::Fight {

// One picture of a ship that switches between its intact and its wreck sprite, driven by its ship
// visual: intact when the ship comes on, wreck when it is destroyed (a sprite without a wreck
// picture disappears with its ship). An illumination sprite, when set, lights the picture through
// its renderer's own material.
class SquadronSpriteChanger : public Engine::ComponentOf<SquadronSpriteChanger> {
public:
    static constexpr const char* ILLUMINATION_TEXTURE = "_IlluminationTex";

    std::shared_ptr<const Engine::Sprite> intactSprite;
    std::shared_ptr<const Engine::Sprite> destroyedSprite;
    std::shared_ptr<const Engine::Sprite> illuminationSprite;

    void ChangeToIntactSprite();
    void ChangeToDestroyedSprite();

protected:
    void Start() override;
};

}  // namespace Velmora::Fight
