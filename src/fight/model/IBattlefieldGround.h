#pragma once

#include "fight/model/FeedbackColorType.h"

#include "engine/Vector3.h"
#include "definitions/Team.h"

#include <string_view>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora {
class FightConfiguration;
}

namespace Velmora::Fight {

class HexCell;
class HexGrid;

// What the battlefield's cells, area templates and path choosers ask of the fight in progress:
// its grid, its seeded randomizer, the fight configuration's buffer time and floating texts; the
// units also read the fight clock, the fight configuration and each side's battleship.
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

    // The fight clock, seconds.
    virtual float Time() const { return 0.0f; }
    // The configuration's fight settings; null leaves the units on the settings' defaults.
    virtual const FightConfiguration* FightConfig() const { return nullptr; }
    // The side has a battleship in the fight and its hull is gone.
    virtual bool IsBattleshipDestroyed(PlayerStatus::Team) const { return false; }
    // Where the side's squadrons leave and return, or null.
    virtual HexCell* GetDeployCell(PlayerStatus::Team) { return nullptr; }
};

}  // namespace Velmora::Fight
