#pragma once

#include "1_foundation/definitions/BattleshipRoom.h"

namespace Velmora::Fight {

// What the fight asks of a battleship's room control panel: opening it on a room, minifying it
// (which withdraws its pause request) and opening the squadron hangar.
class IRoomControlUI {
public:
    virtual ~IRoomControlUI() = default;

    virtual void Show(PlayerStatus::BattleshipRoom _room, bool _hideOtherRoomInstantly) = 0;
    virtual void Minify() = 0;
    virtual void OpenSquadronHangar() = 0;
};

}  // namespace Velmora::Fight
