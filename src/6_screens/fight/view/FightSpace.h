#pragma once

#include "1_foundation/engine/Vector3.h"

namespace Velmora::Fight {

// Conversions between the battlefield's plane (fight space) and the scene for the fight views:
// through the fight controller when there is one, else through the fight view hub (whose own space
// is the battlefield's), else unchanged.
class FightSpace {
public:
    static Engine::Vector3 ToWorld(Engine::Vector3 _fightPosition);
    static Engine::Vector3 ToFight(Engine::Vector3 _worldPosition);
};

}  // namespace Velmora::Fight
