/*
 * Counts down over one cell and, when the timer's loop elapses, spawns a unit there, runs the
 * stored action, or both, then raises OnDangerApplied. Both constructors subscribe to the timer,
 * so Init and Update are enough to drive it.
 */
#include "2_rules/fight/model/IncomingDanger.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HcoSpawned.h"
#include "2_rules/fight/model/HexCell.h"

namespace Velmora::Fight {

// The cell must already be owned by a shared pointer; otherwise the weak pointer stays empty and
// the danger has no effect.
IncomingDanger::IncomingDanger(HexCell& _cell, const HcoSpawnedData& _spawnData,
                               std::string _impactDangerPrefab, PlayerStatus::Team _team)
    : cell(_cell.weak_from_this()),
      hcoSpawnedData(_spawnData),
      impactDangerPrefab(std::move(_impactDangerPrefab)),
      team(_team) {
    timerSubscription = timer.OnTimerLoopElapsed().Subscribe([this] { OnTimerEnded(); });
}

IncomingDanger::IncomingDanger(HexCell& _cell, Action _action)
    : cell(_cell.weak_from_this()), action(std::move(_action)) {
    timerSubscription = timer.OnTimerLoopElapsed().Subscribe([this] { OnTimerEnded(); });
}

void IncomingDanger::SetParent(IncomingDanger* _parent) {
    if (_parent == nullptr || _parent == this) return;
    _parent->childrenDangers.push_back(this);
    parentDanger = _parent;
}

void IncomingDanger::OnTimerEnded() {
    ApplyDanger();
    OnDangerApplied.Raise(*this);
}

void IncomingDanger::ApplyDanger() {
    // Holding the lock keeps the cell alive through the spawn and the action.
    const std::shared_ptr<HexCell> target = cell.lock();
    if (!target) return;
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (hcoSpawnedData.HasSomethingToSpawn() && battlefield != nullptr) {
        auto spawned = std::make_shared<HcoSpawned>(hcoSpawnedData, this, team);
        spawned->SetPosition(*target);
        battlefield->RegisterHco(spawned);
    }
    if (action) action(*target);
}

void IncomingDanger::CleanUponRemoval() {
    if (const std::shared_ptr<HexCell> target = cell.lock()) {
        // Clears the cell only if it still holds this danger, so one that has replaced it stays.
        if (target->GetIncomingDanger().get() == this) target->SetIncomingDanger(nullptr);
    }
    onRemove.Raise(*this);
}

}  // namespace Velmora::Fight
