#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Platform {

// The publisher's collection service.
// A connector of another store or platform. This edition has none of its services: the component
// only carries its settings, whose identifiers and secrets are deployment settings, empty here.
class TarnwellCollectionManager : public Engine::ComponentOf<TarnwellCollectionManager> {};

}  // namespace Velmora::Platform
