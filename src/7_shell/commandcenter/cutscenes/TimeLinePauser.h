#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Cutscenes {

// Enabled by the intro's timeline at the menu point: hands over to the intro controller above it
// (outside confined mode).
class TimeLinePauser : public Engine::ComponentOf<TimeLinePauser> {
protected:
    void OnEnable() override;
};

}  // namespace Velmora::Cutscenes
