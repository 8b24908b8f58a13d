#pragma once

#include "fight/model/FeedbackColorType.h"

#include "engine/Vector3.h"

#include <string_view>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Fight {

class HexGrid;

// What the battlefield's cells, area templates and path choosers ask of the fight in progress:
// its grid, its seeded randomizer, the fight configuration's buffer time and floating texts.
// The battlefield implements it and registers itself with BattlefieldGround while it exists.
class IBattlefieldGround {
public:
    virtual ~IBattlefieldGround() = default;

    virtual HexGrid& Grid() = 0;
    // The fight's draws.
    virtual Tools::SeededRandomizer& Randomizer() = 0;
    // Seconds of game time a unit that left a cell is still found there.
    virtual float ActionBufferTime() const = 0;
    virtual void RequireDisapearingText(Engine::Vector3 _position, std::string_view _text,
                                        FeedbackColorType _color) = 0;
};

}  // namespace Velmora::Fight
