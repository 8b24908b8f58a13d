#pragma once

#include "4_game/fight/admirals/player/IBattlefieldInputUI.h"

namespace Velmora::Fight {

// The part of the command input's view of the battlefield that a hub answers by name clash only:
// the pause-status event, which the hub keeps as a public event of the same name.
class BattlefieldInputView : public IBattlefieldInputUI {
public:
    Engine::Event<bool>& OnPauseStatusChanged() final { return PauseStatusEvent(); }

protected:
    virtual Engine::Event<bool>& PauseStatusEvent() = 0;
};

}  // namespace Velmora::Fight
