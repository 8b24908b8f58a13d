#pragma once

#include "definitions/SquadronType.h"
#include "engine/Event.h"

namespace Velmora::Fight {

class HcoSquadron;
class SquadronDefinition;

// What panels read of a squadron, whether a definition not yet owned or a squadron state of the
// run, so both show alike.
class ISquadron {
public:
    virtual ~ISquadron() = default;

    // Raised with the squadron and its new life; a definition never raises it.
    virtual Engine::Event<const ISquadron&, float>& OnLifeChanged() const = 0;
    virtual SquadronType Type() const = 0;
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
    virtual const SquadronDefinition* GetDefinition() const = 0;
    // The unit on the battlefield, when there is one.
    virtual HcoSquadron* GetHcoSquadron() const = 0;
};

}  // namespace Velmora::Fight
