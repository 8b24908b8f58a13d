#pragma once

#include "1_foundation/engine/MaterialPropertySet.h"

namespace Velmora::Rendering {

// A component that fills a property block with its values (the lights that reach an officer's
// figure, say); a MaterialPropertyBlockGroup asks the providers on its object once per frame.
class IMaterialPropertyBlockProvider {
public:
    virtual ~IMaterialPropertyBlockProvider() = default;
    virtual void ModifyBlock(Engine::MaterialPropertySet& _block) = 0;
};

}  // namespace Velmora::Rendering
