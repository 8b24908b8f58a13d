/*
 * Links a unit to a dock, relays that dock's state changes and runs the unit's timed action.
 * StartDeployingFrom sets the link, DeployUnit and UnDeployUnit enter and leave the fight through
 * virtual hooks, and Update fills the timer and fires the action. The link is weak, so each use
 * has to handle a dock that is gone.
 */
#include "4_game/fight/flow/FightDeployable.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/IFightBattleship.h"

#include "1_foundation/engine/PlatformLog.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>

namespace Velmora::Fight {

void FightDeployable::SetHovered(bool _hovered) {
    if (hovered == _hovered) return;
    hovered = _hovered;
    OnHoveredChanged.Raise(*this);
}

float FightDeployable::ActionPercent() const {
    if (!HasAutoAction() && !HasAction()) return 0.0f;
    const float delay = ActionDelay();
    return delay != 0.0f ? ActionTimer() / delay : 0.0f;
}

bool FightDeployable::HasHullDamages() const {
    const Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return false;
    const auto* battleship =
        dynamic_cast<const IFightBattleship*>(battlefield->GetBattleship(DeployableTeam()));
    // No battlefield, or a battleship without the fight interface, counts as undamaged, which
    // keeps ActionSpeedFactor at 1.
    return battleship != nullptr &&
           battleship->HasCriticalEffect(CriticalEffectType::damages, PlayerStatus::BattleshipRoom::Hull);
}

void FightDeployable::StartDeployingFrom(Dock& _dock) {
    linkedDock = _dock.weak_from_this();
    dockStateRelay = _dock.OnStateChanged().Subscribe(
        [this](Core::ModelState<DockState>&, DockState _old, DockState _new) {
            // Raised before the relay is dropped, so listeners still receive the final change to
            // undeployed.
            OnDockStateChanged.Raise(_old, _new);
            if (_new == DockState::undeployed) dockStateRelay.Reset();
        });
    DeployabilityChanged();
}

void FightDeployable::DeployUnit() {
    if (!GameState::IsInFight()) return;
    const Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    const Battlefield::FightState state = battlefield->CurrentFightState();
    if (state == Battlefield::FightState::InProgress || state == Battlefield::FightState::Init)
        DeployForFight();
}

void FightDeployable::UnDeployUnit() {
    // Cleared first: during UnDeployFightSpecifics the unit already has no dock and GetDockState
    // reads undeployed.
    ClearDockLink();
    if (GameState::IsInFight()) UnDeployFightSpecifics();
    DeployabilityChanged();
}

void FightDeployable::ClearDockLink() {
    linkedDock.reset();
}

DockState FightDeployable::GetDockState() const {
    const Dock* dock = LinkedFightDock();
    return dock != nullptr ? dock->State() : DockState::undeployed;
}

bool FightDeployable::ShouldUpdate() const {
    const Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr || battlefield->CurrentFightState() != Battlefield::FightState::InProgress)
        return false;
    const Dock* dock = LinkedFightDock();
    // A unit without a dock still updates; only a damaged dock stops it, and Update then loses the
    // accumulated charge.
    return dock == nullptr || !dock->Damaged();
}

void FightDeployable::Update(float _time) {
    if (!ShouldUpdate() || !HasAutoAction()) {
        ResetTimer();
        return;
    }
    const float delay = ActionDelay();
    if (ActionTimer() < delay && CanUpdateTimedAction()) {
        // Capped at the delay: with delay 4, timer 3.9, factor 0.5 and a step of 0.2, it reaches
        // 4.0. It stays full there until CanDoTimedAction allows the action.
        SetActionTimer(std::min(ActionTimer() + ActionSpeedFactor() * _time, delay));
    }
    if (TimerIsReadyToAct() && CanDoTimedAction()) DoTimedActionAndMoveTimer();
}

void FightDeployable::DoTimedActionAndMoveTimer() {
    // Moved before the action runs, so a timer value set by DoTimedAction survives. Subtracting
    // keeps any surplus: 6 with delay 4 leaves 2.
    SetActionTimer(ActionTimer() - ActionDelay());
    DoTimedAction();
}

void FightDeployable::CompleteAsyncUndeploy() {
    if (OnAsyncUnDeployCompleted.HandlerCount() == 0) {
        Engine::PlatformLog::Assert(
            "The undeployment was complete but no event callback is registered! : \n" + Generic().ToString());
        return;
    }
    OnAsyncUnDeployCompleted.Raise();
}

}  // namespace Velmora::Fight
