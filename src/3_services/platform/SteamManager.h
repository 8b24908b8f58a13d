#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Platform {

// A desktop store's connector.
// A connector of another store or platform. This edition has none of its services: the component
// only carries its settings, whose identifiers and secrets are deployment settings, empty here.
class SteamManager : public Engine::ComponentOf<SteamManager> {};

}  // namespace Velmora::Platform
