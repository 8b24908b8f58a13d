#pragma once

#include "1_foundation/engine/Vector2.h"

#include <string>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::FrontEnd {

// A player battleship pictured where the front end names it (the unlock popup, the chapter
// badges): the top view of its first look, built under a holder, scaled to fit the room given and
// drawn in the look's colour, with no fight driving it.
class BattleshipPicture {
public:
    // The picture's object under the holder.
    static constexpr const char* NAME = "TopView";

    // False, with nothing added, when the battleship or its look has no top view to draw.
    static bool Draw(Engine::GameObject& _holder, const std::string& _battleshipId, Engine::Vector2 _room);
};

}  // namespace Velmora::FrontEnd
