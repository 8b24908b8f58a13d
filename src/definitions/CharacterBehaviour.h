#pragma once

#include "engine/Component.h"

namespace Velmora::CommandCenter {

// The animated figure of an officer, in the command centre scene or on a UI canvas. Officer
// definitions hold two templates of it and instantiate them on demand.
class CharacterBehaviour : public Engine::ComponentOf<CharacterBehaviour> {};

}  // namespace Velmora::CommandCenter
