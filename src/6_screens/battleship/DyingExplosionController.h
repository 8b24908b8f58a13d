#pragma once

#include "1_foundation/engine/Component.h"

#include <string_view>

namespace Velmora::Fight {

// Sounds the blasts of a battleship's death animation: the animation calls DyingExplosion.
class DyingExplosionController : public Engine::ComponentOf<DyingExplosionController> {
public:
    static constexpr std::string_view EVENT_METHOD = "DyingExplosion";

    DyingExplosionController() = default;
    DyingExplosionController(const DyingExplosionController& _other)
        : ComponentOf<DyingExplosionController>(_other) {}

    // Makes "DyingExplosionController" known to scene layouts and DyingExplosion to animations.
    static void Register();

    void DyingExplosion();
    int Explosions() const { return explosions; }

private:
    int explosions = 0;
};

}  // namespace Velmora::Fight
