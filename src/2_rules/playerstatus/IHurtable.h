#pragma once

#include "1_foundation/engine/Event.h"

#include <string>

namespace Velmora::Expedition {

// A member of an expedition team that the expedition's dangers can hurt.
class IHurtable {
public:
    virtual ~IHurtable() = default;

    virtual Engine::Event<IHurtable&>& OnHealthChanged() = 0;
    virtual float Life() const = 0;
    virtual float MaxLife() const = 0;
    virtual std::string Name() const = 0;
    virtual void DealDamages(int _amount) = 0;
};

}  // namespace Velmora::Expedition
