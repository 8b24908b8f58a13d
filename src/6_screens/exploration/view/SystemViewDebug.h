#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Exploration {

// A marker the system view's developer layout may carry; it does nothing of its own.
class SystemViewDebug : public Engine::ComponentOf<SystemViewDebug> {
public:
    SystemViewDebug() = default;
    SystemViewDebug(const SystemViewDebug& _other) : ComponentOf(_other) {}
};

}  // namespace Velmora::Exploration
