#pragma once

#include "1_foundation/engine/Component.h"

#include <string>

namespace Velmora::Platform {

// Another store's connector.
// A connector of another store or platform. This edition has none of its services: the component
// only carries its settings, whose identifiers and secrets are deployment settings, empty here.
class GOGGalaxyConnector : public Engine::ComponentOf<GOGGalaxyConnector> {
public:
    std::string clientID;
    std::string clientSecret;
};

}  // namespace Velmora::Platform
