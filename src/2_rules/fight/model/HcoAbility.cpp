/*
 * Runs the timer of an ability attached to a cell object and decides what happens when it fills.
 * Update feeds time through UpdateOnce: an action acts and starts over, a status switches on and
 * stops counting, and a passive ability does not count at all. ResetTimer is shared by the
 * finished action and by interruptions of the owner, which is why it takes a force flag. Every
 * ability also registers its address for its lifetime, so that TeamedSource can recognise it from
 * a bare pointer.
 */
#include "2_rules/fight/model/HcoAbility.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/tools/PoolList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace Velmora::Fight {

namespace {

// The living abilities by address, so that a modifier's source can be told to be one.
std::unordered_map<const void*, const HcoAbility*>& LiveAbilities() {
    static std::unordered_map<const void*, const HcoAbility*> abilities;
    return abilities;
}

}  // namespace

HcoAbility::HcoAbility(HcoAbilityKind _kind, HcoAbilityName _name, HexCellObject& _owner)
    : hco(_owner), kind(_kind), abilityName(_name) {
    LiveAbilities()[this] = this;
}

HcoAbility::~HcoAbility() {
    // Without this, a later object at the same address would be taken for this ability, and the
    // stored pointer would dangle.
    LiveAbilities().erase(this);
}

PlayerStatus::Team HcoAbility::Team() const {
    return hco.Team();
}

float HcoAbility::RealTimeDuration() const {
    // Converts the timer's length to real seconds: a duration of 10 with a combined speed factor
    // of 2 takes 5.
    return TimerDuration() / (TimerSpeedFactor() * baseSpeedFactor);
}

float HcoAbility::TimerPercent() const {
    return std::clamp(timer / TimerDuration(), 0.0f, 1.0f);
}

bool HcoAbility::TryActivate() {
    if (isActive) return false;
    Activate();
    return true;
}

bool HcoAbility::TryDeactivate() {
    if (!isActive) return false;
    Deactivate();
    return true;
}

void HcoAbility::Activate() {
    isActive = true;
    // A full timer goes with the active state, so progress reads as complete while the ability is
    // on.
    timer = TimerDuration();
    NotifyOnActivationChange();
}

void HcoAbility::Deactivate() {
    isActive = false;
    timer = 0.0f;
    NotifyOnActivationChange();
}

void HcoAbility::NotifyTimerStarted() {
    OnTimerStarted.Raise(*this);
}

bool HcoAbility::ShouldResetTimer() const {
    return hco.IsDeactivated();
}

bool HcoAbility::BaseCanAct() const {
    // Capturing blocks acting even without a battlefield; when there is none, the play state is
    // not a condition.
    if (hco.IsCapturingCapturable()) return false;
    const IBattlefieldGround* ground = Ground();
    return ground == nullptr || ground->IsPlayingOrFastForward();
}

bool HcoAbility::CanAct() const {
    return BaseCanAct();
}

void HcoAbility::ResetTimer(bool _force) {
    const IBattlefieldGround* ground = Ground();
    if (!_force && ground != nullptr && ground->HasBattleship(Team()) &&
        ground->BattleshipHasAuxiliarySystem(Team(), PlayerStatus::AuxiliarySystemType::MutatorZavozad)) {
        // With this system aboard, an interruption keeps the timer's progress and the active
        // state, and only holds the timer back. The delay is set again at each interrupted update,
        // so it starts to run down once the interruption ends.
        delayCountdown = Settings().ResetProtectionStopDelay();
        return;
    }
    timer = 0.0f;
    // The start of the new cycle is announced by the next update that gets to count, not here,
    // because the owner may still be interrupted.
    timerHasBeenReset = true;
    if (isActive) Deactivate();
    OnTimerReset.Raise(*this);
}

void HcoAbility::Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime) {
    // An act that leaves time over runs the update again with that time (scaled again in an
    // ordinary update), so a large step can act several times; the passes are bounded.
    float step = _deltaTime;
    // A negative step means no time is left, while a step of zero still gets one pass. With a
    // duration of 2, a timer at 1.5 and a step of 3 at normal speed, the passes leave 2.5 and then
    // 0.5 over, so the ability acts twice and keeps 0.5 on its timer, if the bound allows.
    for (int pass = 0; pass < MAX_ACTS_PER_UPDATE && step >= 0.0f; ++pass) {
        step = UpdateOnce(step, _isImmediateAbsoluteDeltaTime);
    }
}

float HcoAbility::UpdateOnce(float _deltaTime, bool _isImmediateAbsoluteDeltaTime) {
    if (!_isImmediateAbsoluteDeltaTime && (ShouldResetTimer() || hco.IsCapturingCapturable())) {
        ResetTimer(false);
        return -1.0f;
    }
    // An active status no longer counts. A deactivated owner blocks counting in ordinary updates,
    // but an immediate one goes through.
    if (kind != HcoAbilityKind::Passive && !(kind == HcoAbilityKind::Status && isActive) &&
        (!hco.IsDeactivated() || _isImmediateAbsoluteDeltaTime)) {
        if (_isImmediateAbsoluteDeltaTime) {
            // Immediate time cancels any pending delay and is added unscaled, without asking
            // TimerIsActive.
            delayCountdown = 0.0f;
            timer += _deltaTime;
        } else {
            const float step = TimerSpeedFactor() * baseSpeedFactor * _deltaTime;
            if (delayCountdown > 0.0f) {
                delayCountdown = std::max(0.0f, delayCountdown - step);
            } else if (TimerIsActive()) {
                timer += step;
            }
        }
        if (timerHasBeenReset) {
            timerHasBeenReset = false;
            NotifyTimerStarted();
        }
        // Capped for listeners, since the timer itself may run past its duration until the
        // overflow is taken below.
        OnTimerUpdated.Raise(*this, std::min(timer, TimerDuration()), TimerDuration());
    }
    const float duration = TimerDuration();
    if (timer >= duration && delayCountdown <= 0.0f) {
        if (kind == HcoAbilityKind::Action) {
            // An action without a duration would be due at each update, so it does not act from
            // here.
            if (duration <= 0.0f) return -1.0f;
            if (!CanAct()) {
                // Held at exactly full, the action is ready as soon as CanAct allows it, and time
                // spent waiting does not pile up into extra acts.
                timer = duration;
                return -1.0f;
            }
            // Taken before the reset, which clears the timer.
            const float overflow = timer - duration;
            Act();
            // Forced, because the protection against resets would otherwise leave the timer full
            // after the act.
            ResetTimer(true);
            OnAbilityActed.Raise(*this);
            return overflow > 0.0f ? overflow : -1.0f;
        }
        if (kind == HcoAbilityKind::Status && !isActive) Activate();
    } else if (std::fabs(timer - duration) <= 1.0f) {
        // Called at each update while the timer is within 1 of its duration, so from 9 on for a
        // duration of 10, and also when it is full but a delay is still running.
        OnTimerAlmostFinished();
    }
    return -1.0f;
}

void HcoAbility::ForEachNeighbour(int _min, int _max,
                                  const std::function<void(HexCellObject&)>& _visit) const {
    HexCell* cell = hco.MainCell();
    // An owner that is not on the grid has no neighbours to visit.
    if (cell == nullptr) return;
    // The list is borrowed from a pool and must be given back at the end, so an early return added
    // in between would have to free it too.
    const auto units = Tools::PoolList<HexCell::Occupant>::Reserve();
    cell->FillWithHcoNeighbors(*units, _min, _max);
    for (const HexCell::Occupant& occupant : *units) {
        if (auto* unit = dynamic_cast<HexCellObject*>(occupant.get())) _visit(*unit);
    }
    Tools::PoolList<HexCell::Occupant>::Free(units);
}

HexCellObject* HcoAbility::FirstAdjacentEnemyBattleshipPart() const {
    HexCellObject* found = nullptr;
    // The visit cannot be cut short, so the null test is what keeps the first match from being
    // replaced by later ones.
    ForEachNeighbour(1, 1, [this, &found](HexCellObject& _unit) {
        if (found == nullptr && dynamic_cast<HcoBattleshipPart*>(&_unit) != nullptr && hco.IsEnemyOf(_unit)) {
            found = &_unit;
        }
    });
    return found;
}

void HcoAbility::ShowTextAndIcon(Engine::Vector3 _position, std::string_view _text, std::string_view _icon,
                                 FeedbackColorType _color) const {
    if (IBattlefieldGround* ground = Ground())
        ground->RequireDisapearingTextAndIcon(_position, _text, _icon, _color, nullptr);
}

IBattlefieldGround* HcoAbility::Ground() {
    return BattlefieldGround::Instance();
}

const FightConfiguration& HcoAbility::FightSettings() {
    return FightTuning::Fight();
}

const HcoAbilitySettings& HcoAbility::Settings() {
    return FightSettings().HcoAbilities();
}

const Configuration* HcoAbility::GameConfiguration() {
    const IBattlefieldGround* ground = Ground();
    return ground != nullptr ? ground->GameConfiguration() : nullptr;
}

// Finds the object behind an untyped address by comparing addresses, without dereferencing the
// argument. Abilities are looked up first, then the battlefield's units team by team; null means
// that neither holds it.
const PlayerStatus::ITeamed* HcoAbility::TeamedSource(const void* _source) {
    if (_source == nullptr) return nullptr;
    const auto& abilities = LiveAbilities();
    if (const auto it = abilities.find(_source); it != abilities.end()) return it->second;
    const IBattlefieldGround* ground = Ground();
    if (ground == nullptr) return nullptr;
    // Reused between calls to save allocations, so the function must not be entered again while it
    // runs.
    static std::vector<std::shared_ptr<HexCellObject>> units;
    constexpr std::array<PlayerStatus::Team, 5> teams = {
        PlayerStatus::Team::none, PlayerStatus::Team::all, PlayerStatus::Team::player,
        PlayerStatus::Team::enemy, PlayerStatus::Team::ensuredEnemyToAll};
    const PlayerStatus::ITeamed* found = nullptr;
    for (PlayerStatus::Team team : teams) {
        units.clear();
        ground->FillWithUnits(units, team, HexCellObject::StaticClass());
        for (const auto& unit : units) {
            // The address must be that of the HexCellObject itself, as a pointer to another of its
            // base classes could differ.
            if (static_cast<const void*>(unit.get()) == _source) found = unit.get();
        }
        if (found != nullptr) break;
    }
    // Emptied so that the static list does not keep units alive after the search.
    units.clear();
    return found;
}

}  // namespace Velmora::Fight
