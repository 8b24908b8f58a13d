#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora {

// Marks the object under which the command centre keeps every idle pooled copy; when it is
// destroyed, every pool is torn down and every loaded template given up.
class PoolHolder : public Engine::ComponentOf<PoolHolder> {
public:
    // Lets scene layouts place it as "PoolHolder".
    static void Register();

protected:
    void OnDestroy() override;
};

}  // namespace Velmora
