/*
 * Runs a fire's timer and, each time it fills, damages the battleship and tries to start another
 * fire. The battleship steps each of its fires, but only the first one of its type counts time and
 * deals damage on behalf of the others. A new fire, once activated, delays the ones already
 * burning.
 */
#include "4_game/fight/flow/CriticalEffectFire.h"

#include "2_rules/fight/model/FightTuning.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IDock.h"

#include <algorithm>

namespace Velmora::Fight {

CriticalEffectFire::CriticalEffectFire(BattleshipStateForFight& _battleship,
                                       PlayerStatus::BattleshipRoom _room)
    : CriticalEffect(_battleship, _room, CriticalEffectType::fire), timerDuration(PropagationDelay()) {}

float CriticalEffectFire::PropagationDelay() {
    return FightTuning::Fight().FirePropagationDelay();
}

bool CriticalEffectFire::CanBeAddedTo(const BattleshipStateForFight& _battleship,
                                      PlayerStatus::BattleshipRoom _room) {
    return _battleship.GetCriticalEffectCount(CriticalEffectType::fire, _room) < MAX_EFFECTS;
}

void CriticalEffectFire::Activate() {
    // Every fire burning, this one included, is set back by a quarter of the new fire's delay.
    for (const auto& effect : Battleship().CriticalEffects()) {
        if (auto* fire = dynamic_cast<CriticalEffectFire*>(effect.get())) {
            // The quarter is taken from the new fire's duration and the result stops at zero: with
            // a duration of 8, a timer at 5 falls to 3 and one at 1 falls to 0.
            fire->timer = std::max(0.0f, fire->timer - 0.25f * timerDuration);
        }
    }
}

void CriticalEffectFire::Update(float _deltaTime) {
    BattleshipStateForFight& ship = Battleship();
    // The other fires leave here with their timers untouched and raise no timer event.
    if (Battlefield::Instance() == nullptr || !ship.HasCriticalEffect(*this) ||
        !ship.IsFirstOfItsType(*this)) {
        return;
    }
    const FightConfiguration& tuning = FightTuning::Fight();
    // A deployed support dock in this room changes the timer's pace by the tuning factor while the
    // fire goes on burning.
    const bool beingRepaired =
        ship.BattleshipState().GetFirstSupportDock(
            [](const IDock& _dock) { return _dock.GetState() == DockState::deployed; }, Room()) != nullptr;
    timer += (beingRepaired ? tuning.FireBeingRepairedPropagationFactor() : 1.0f) * _deltaTime;
    if (timer >= timerDuration) {
        // Holds the battleship until the block ends, since it is still used after TakeDamages,
        // which may break it.
        const std::shared_ptr<BattleshipStateForFight> alive = ship.shared_from_this();
        // Damage grows with the number of fires in this room: two fires deal twice the tuned
        // amount.
        const int fires = ship.GetCriticalEffectCount(CriticalEffectType::fire, Room());
        const bool broke = ship.TakeDamages(tuning.FireDamageByCritic() * static_cast<float>(fires), nullptr);
        Battlefield* battlefield = Battlefield::Instance();
        // A broken battleship spreads no fire, and the auxiliary system stops the spread but not
        // the damage dealt above.
        if (!broke && !ship.BattleshipState().HasAuxiliarySystemType(
                          PlayerStatus::AuxiliarySystemType::MutatorHousekb)) {
            if (battlefield == nullptr) {
                Engine::PlatformLog::Assert("Battlefield.Instance should not be null");
            } else {
                static constexpr CriticalEffectType fire[] = {CriticalEffectType::fire};
                // When the draw succeeds no room is passed, so the new fire is not tied to this
                // one; otherwise it is tried in this room.
                if (battlefield->Randomizer().TestPercent(0.2f)) {
                    ship.TryAddCriticalEffect(fire);
                } else {
                    ship.TryAddCriticalEffect(Room(), fire);
                }
                if (ship.Team() == PlayerStatus::Team::player) {
                    battlefield->RequireNotification(NotificationType::FirePropagation);
                }
            }
        }
        timer -= timerDuration;
        // Read again for each cycle, so a changed tuning delay applies from the next one.
        timerDuration = PropagationDelay();
    }
    TimerChanged();
}

}  // namespace Velmora::Fight
