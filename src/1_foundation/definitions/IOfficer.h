#pragma once

#include "1_foundation/definitions/OfficerJob.h"
#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/engine/Event.h"

#include <span>

namespace Velmora {

namespace Fight {
class OfficerDefinition;
}

// What the rest of the game may ask of an officer, whether it is the run's officer state, the
// fight's deployable officer or the definition itself.
class IOfficer {
public:
    virtual ~IOfficer() = default;

    // (officer, life change)
    virtual Engine::Event<IOfficer&, float>& OnLifeChanged() = 0;
    virtual float ActionSpeedFactor() const = 0;
    virtual float Life() const = 0;
    virtual bool Damaged() const = 0;
    virtual Expedition::OfficerJob Job() const = 0;
    virtual std::span<const Expedition::OfficerSkill> Skills() const = 0;
    virtual const Fight::OfficerDefinition* GetDefinition() const = 0;
};

}  // namespace Velmora
