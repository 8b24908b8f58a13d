/*
 * Ties a countdown to a cell and exposes it as an updatable: Init starts the timer, Update
 * advances it, ShouldBeRemoved turns true at its end, and CleanUponRemoval detaches the danger
 * from its cell and raises the removal event. Parent and children are linked by raw pointers,
 * which keep no danger alive.
 */
#pragma once

#include "1_foundation/definitions/HcoSpawnedData.h"
#include "2_rules/fight/model/IDamageSource.h"
#include "2_rules/fight/model/IHcoSpawnedSource.h"

#include "1_foundation/core/IRemovableUpdatable.h"
#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/Timer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight {

class HexCell;

// A danger announced on one cell: when its countdown ends it drops a hazard unit there and/or runs
// an action. The dangers of one strike share the danger of its centre as their root. It is the
// damage source of the hazard it drops.
class IncomingDanger : public IRemovableUpdatable,
                       public IDamageSource,
                       public IHcoSpawnedSource,
                       public std::enable_shared_from_this<IncomingDanger> {
public:
    using Action = std::function<void(HexCell&)>;

    // Raised when the countdown ends, after the effects, and even if the cell is gone by then.
    // Calling ApplyDanger directly does not raise it.
    Engine::Event<IncomingDanger&> OnDangerApplied;

    IncomingDanger(HexCell& _cell, const HcoSpawnedData& _spawnData, std::string _impactDangerPrefab,
                   PlayerStatus::Team _team);
    // Leaves the spawn data at its defaults and the team at all; the other constructor leaves the
    // action empty, which ApplyDanger checks before calling.
    IncomingDanger(HexCell& _cell, Action _action);

    void Init(float _duration) { timer.Start(_duration, 1); }
    void SetParent(IncomingDanger* _parent);
    // A danger without a parent counts as its own root, so a lone danger is one too.
    bool IsRootDanger() const { return parentDanger == nullptr || parentDanger == this; }
    IncomingDanger* ParentDanger() const { return parentDanger; }
    const std::vector<IncomingDanger*>& ChildrenDangers() const { return childrenDangers; }
    // The temporary owner is dropped on return, so the pointer is good only while something else
    // owns the cell; null once the cell is gone.
    HexCell* Cell() const { return cell.lock().get(); }
    float TotalLifeSpan() const { return timer.Duration(); }
    float TimeLeft() const { return timer.TimeLeft(); }
    bool HasReachedEnd() const { return timer.HasReachedEnd(); }
    const std::string& ImpactDangerPrefab() const { return impactDangerPrefab; }
    // Acts at once and leaves the timer alone, so a countdown still running applies the danger
    // again at its end.
    void ApplyDanger();

    void Update(float _deltaTime) override { timer.Update(_deltaTime); }
    Engine::Event<IRemovableUpdatable&>& OnRemove() override { return onRemove; }
    bool ShouldBeRemoved() const override { return HasReachedEnd(); }
    void CleanUponRemoval() override;

    bool IsAbleToPierceArmor() const override { return true; }
    bool NoFieldDamage() const override { return false; }
    bool NoBuffer() const override { return false; }
    float HeatFactor() const override { return 1.0f; }
    float HeatAdditional() const override { return 0.0f; }
    bool ForceShieldBlast() const override { return true; }

private:
    void OnTimerEnded();

    Engine::Event<IRemovableUpdatable&> onRemove;
    // Weak, so that a pending danger does not prolong the life of its cell; each use locks it and
    // must allow for null.
    std::weak_ptr<HexCell> cell;
    IncomingDanger* parentDanger = nullptr;
    std::vector<IncomingDanger*> childrenDangers;
    Tools::Timer timer;
    HcoSpawnedData hcoSpawnedData;
    std::string impactDangerPrefab;
    Action action;
    PlayerStatus::Team team = PlayerStatus::Team::all;
    Engine::Subscription timerSubscription;
};

}  // namespace Velmora::Fight
