#pragma once

#include "1_foundation/engine/Component.h"

#include <string>

namespace Velmora::Platform {

// The online services of one store.
// A connector of another store or platform. This edition has none of its services: the component
// only carries its settings, whose identifiers and secrets are deployment settings, empty here.
class EpicOnlineServicesManager : public Engine::ComponentOf<EpicOnlineServicesManager> {
public:
    static constexpr int MOST_VERBOSE_LOG_LEVEL = 600;
    std::string clientId;
    std::string clientSecret;
    std::string productId;
    std::string sandboxId;
    std::string deploymentId;
    std::string productName;
    std::string productVersion = "1.0";
    int verbosity = MOST_VERBOSE_LOG_LEVEL;
};

}  // namespace Velmora::Platform
