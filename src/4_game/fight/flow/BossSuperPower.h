#pragma once

#include "2_rules/fight/model/IBossSuperPower.h"
#include "2_rules/fight/model/IncomingDanger.h"
#include "4_game/fight/flow/IBossBattleship.h"

#include "1_foundation/core/IUpdatable.h"
#include "1_foundation/core/UpdatableList.h"
#include "1_foundation/definitions/BossSuperPowerType.h"
#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/HcoSpawnedData.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/Timer.h"
#include "1_foundation/ui/Hoverable.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::Fight {

class BossSuperPowerDefinition;
class Projectile;

// A boss battleship's super power in a fight. A charge timer runs; each time it completes the power
// strikes (what it does depends on the power), a warning follows, and the charge starts again. The
// dangers a strike announces land after the warning plus an offset each, and advance with the
// power. A power that does not charge with the fight's time only moves when something pushes it
// (the boss's charging turrets).
class BossSuperPower : public UI::Hoverable,
                       public IUpdatable,
                       public PlayerStatus::ITeamed,
                       public IBossSuperPower,
                       public std::enable_shared_from_this<BossSuperPower> {
public:
    using ApplySuperPowerDelegate = void (*)(BossSuperPower&);

    Engine::Event<> OnSuperPowerApplied;
    // A danger that spawns a hazard was announced; the views make its visual from the template.
    Engine::Event<const std::shared_ptr<IncomingDanger>&, std::string_view> OnIncomingDangerCreated;

    // The definition outlives the fight; the boss battleship, when given, owns the power.
    BossSuperPower(const BossSuperPowerDefinition& _definition, IBossBattleship* _bossBattleship);

    const BossSuperPowerDefinition& Definition() const { return *definition; }
    // A copy of the charge timer.
    Tools::Timer Timer() const { return timer; }
    const Tools::Timer& WarnTimer() const { return warnTimer; }
    const UpdatableList& IncomingDangers() const { return incomingDangers; }
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::enemy; }

    // Runs the power's start function once the fight is set up.
    void InitForFight();
    void Update(float _deltaTime) override;
    void ForceAdvance(float _deltaTime) override;
    void ApplySuperPower();
    void WarnEnded();
    // Announces a danger on the cell at those coordinates; nothing when no cell is there.
    std::shared_ptr<IncomingDanger> AddDanger(Coords _coords, float _duration,
                                              IncomingDanger::Action _action);
    std::shared_ptr<IncomingDanger> AddDanger(Coords _coords, float _duration, const HcoSpawnedData& _data,
                                              std::string_view _viewTemplate);

    static ApplySuperPowerDelegate GetStartFunctionFor(BossSuperPowerType _type);
    static ApplySuperPowerDelegate GetApplyFunctionFor(BossSuperPowerType _type);

private:
    static void StartZavozadBeacons(BossSuperPower& _power);
    static void ApplyScrapperReinforcement(BossSuperPower& _power);
    static void ApplyChurchFreeze(BossSuperPower& _power);
    static void ApplyAKCriticals(BossSuperPower& _power);
    static void ApplyKBMissiles(BossSuperPower& _power);
    static void ApplyEmpireInvicibility(BossSuperPower& _power);
    static void ApplyZavozadInhibitor(BossSuperPower& _power);
    static void Nothing(BossSuperPower&) {}
    void Register(const std::shared_ptr<IncomingDanger>& _danger, float _duration);

    const BossSuperPowerDefinition* definition;
    IBossBattleship* bossBattleship;
    Tools::Timer timer;
    Tools::Timer warnTimer;
    UpdatableList incomingDangers;
    Engine::Subscription timerSubscription;
    Engine::Subscription warnSubscription;
    // The falling projectiles of a critical strike, until they land.
    std::vector<std::pair<std::weak_ptr<Projectile>, Engine::Subscription>> impacts;
};

}  // namespace Velmora::Fight
