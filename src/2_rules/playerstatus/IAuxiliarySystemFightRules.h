#pragma once

namespace Velmora::PlayerStatus {

// The fight-side half of an auxiliary system or faction mutator whose effect reaches the
// battlefield's units, projectiles, weapons and events. The fight wrapper of the owning battleship
// makes one for the system when a fight is set up; the system starts it, steps it with itself and
// ends it when the fight is cleaned. Ending it takes back every mark and subscription it made.
class IAuxiliarySystemFightRules {
public:
    virtual ~IAuxiliarySystemFightRules() = default;

    virtual void InitForFight() = 0;
    // One frame step, while the owning battleship is stepped.
    virtual void Update(float /*_deltaTime*/) {}
    // Called once; a second call does nothing.
    virtual void CleanAfterFight() = 0;
};

}  // namespace Velmora::PlayerStatus
