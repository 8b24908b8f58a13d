#pragma once

#include <string>

namespace Velmora {

// Something the game steps once per frame: a battleship's own parts, its auxiliary systems, the
// fight's units and projectiles, timed modifiers.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    // Advances the object by the elapsed time in seconds.
    virtual void Update(float _deltaTime) = 0;
    // The object's text in log messages; its type name unless it gives one.
    virtual std::string ToString() const;
};

}  // namespace Velmora
