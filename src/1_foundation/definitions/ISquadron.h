#pragma once

#include "1_foundation/definitions/SquadronType.h"
#include "1_foundation/engine/Event.h"

namespace Velmora {

namespace Fight {
class SquadronDefinition;
class HcoSquadron;
}  // namespace Fight

// What the rest of the game may ask of a squadron: the run's squadron state, the definition, the
// battlefield squadron, the fight's deployable squadron and the shops' previews all answer it.
class ISquadron {
public:
    virtual ~ISquadron() = default;

    // (squadron, life change)
    virtual Engine::Event<ISquadron&, float>& OnLifeChanged() = 0;
    virtual Fight::SquadronType Type() const = 0;
    virtual float WreckedLife() const = 0;
    virtual float Life() const = 0;
    virtual float LifeMax() const = 0;
    virtual float Speed() const = 0;
    virtual float SkirmishDamage() const = 0;
    virtual float BaseSpeed() const = 0;
    virtual float SkirmishDps() const = 0;
    virtual float BaseSkirmishDps() const = 0;
    virtual float RangedDps() const = 0;
    virtual float BaseRangedDps() const = 0;
    virtual float RangedDamage() const = 0;
    virtual bool Wrecked() const = 0;
    virtual bool Healing() const = 0;
    virtual bool IsBoosted() const = 0;
    virtual bool IsDown() const = 0;
    virtual bool IsDeactivated() const = 0;
    virtual int Tier() const = 0;
    virtual const Fight::SquadronDefinition* GetDefinition() const = 0;
    // The squadron's unit on the battlefield, or null.
    virtual Fight::HcoSquadron* GetHcoSquadron() const = 0;
};

}  // namespace Velmora
