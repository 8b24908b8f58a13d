#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Platform {

// The game-centre connector of one phone platform.
// A connector of another store or platform. This edition has none of its services: the component
// only carries its settings, whose identifiers and secrets are deployment settings, empty here.
class GameCenterConnector : public Engine::ComponentOf<GameCenterConnector> {};

}  // namespace Velmora::Platform
