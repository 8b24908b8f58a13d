#pragma once

#include "1_foundation/engine/Vector2.h"

#include <string>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Dialogs {
class UIShape;
}

namespace Velmora::FrontEnd {

// A player battleship pictured where the front end names it (the unlock popup, the chapter
// badges, the run's battleship list): the ship's own likeness, built under a holder and fitted to
// the room given. A ship not yet won shows as its own silhouette.
class BattleshipPicture {
public:
    // The picture's object under the holder.
    static constexpr const char* NAME = "Likeness";

    // The likeness under the holder, or null, with nothing added, when the battleship has none.
    static Dialogs::UIShape* Draw(Engine::GameObject& _holder, const std::string& _battleshipId,
                                  Engine::Vector2 _room, bool _silhouette = false);
    // Draws the likeness again, whole or as a silhouette; false when the battleship has none.
    static bool Redraw(Dialogs::UIShape& _likeness, const std::string& _battleshipId, bool _silhouette);
};

}  // namespace Velmora::FrontEnd
