// How a fight ends: victory, defeat, the enemy's offer to surrender, the memory of destroyed units
// and the debug shortcuts that end a fight at once.
#include "4_game/fight/flow/Battlefield.h"

#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/BossSuperPower.h"
#include "4_game/fight/flow/DeployableWeapon.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

namespace Velmora::Fight {

namespace {

using PlayerStatus::Team;

// Null comes back both for a missing battleship and for one that is not a BattleshipStateForFight,
// so one test at the caller covers both.
BattleshipStateForFight* AsFightBattleship(
    const std::shared_ptr<PlayerStatus::IBattleshipStateForFight>& _battleship) {
    return dynamic_cast<BattleshipStateForFight*>(_battleship.get());
}

const PlayerStatus::BattleshipLife* LifeOf(
    const std::shared_ptr<PlayerStatus::IBattleshipStateForFight>& _battleship) {
    return _battleship ? _battleship->BattleshipState().BattleshipLife() : nullptr;
}

// A missing battleship, or one without a life, does not count as dead, so CheckEndOfFight cannot
// decide a fight over a side that was never registered.
bool IsDead(const std::shared_ptr<PlayerStatus::IBattleshipStateForFight>& _battleship) {
    const PlayerStatus::BattleshipLife* life = LifeOf(_battleship);
    return life != nullptr && !life->IsAlive();
}

}  // namespace

// The function-local static is built on first use, and the reference lets
// SetSurrenderPermissionQuery assign to it. It belongs to the process, so it outlives each
// battlefield.
std::function<std::optional<bool>()>& Battlefield::SurrenderPermissionQuery() {
    static std::function<std::optional<bool>()> query;
    return query;
}

// The battleships' own answers.

bool Battlefield::IsBattleshipDestroyed(Team _team) const {
    const PlayerStatus::IBattleshipStateForFight* battleship = GetBattleship(_team);
    // False also means that the side has no battleship; HasBattleship tells the two cases apart.
    if (battleship == nullptr) return false;
    const PlayerStatus::BattleshipLife* life = battleship->BattleshipState().BattleshipLife();
    return life != nullptr && !life->IsAlive();
}

void Battlefield::BattleshipTakeDamages(Team _team, float _amount, const IDamageSource* _source) {
    if (auto* battleship = dynamic_cast<BattleshipStateForFight*>(GetBattleship(_team))) {
        battleship->TakeDamages(_amount, _source);
    }
}

bool Battlefield::IsBattleshipProtectedAgainstWeaponDamage(Team _team) const {
    const auto* battleship = dynamic_cast<const BattleshipStateForFight*>(GetBattleship(_team));
    return battleship != nullptr && battleship->IsProtectedAgainstBattleshipWeaponDamage(-1);
}

bool Battlefield::TryAddBattleshipHeat(Team _team, PlayerStatus::BattleshipRoom _room, float _amount) {
    auto* battleship = dynamic_cast<BattleshipStateForFight*>(GetBattleship(_team));
    return battleship != nullptr && battleship->TryAddHeat(_room, _amount);
}

// Victory and defeat.

void Battlefield::OnBattleshipDefeatedCb() {
    // Defeats reported during one pass merge into this flag, which CheckEndOfFight clears when it
    // decides.
    if (updatables.BeingUpdated()) {
        endCheckPending = true;
        return;
    }
    CheckEndOfFight();
}

void Battlefield::CheckEndOfFight() {
    endCheckPending = false;
    // Surrender is not listed here on purpose of the check's reach: a hull lost while the offer
    // stands still ends the fight.
    if (fightState == FightState::PlayerWon || fightState == FightState::EnemyWon) return;
    // The player's hull is tested first, which is what turns a double loss into a defeat.
    if (IsDead(playerBattleship)) {
        TriggerPlayerDefeat();
    } else if (IsDead(enemyBattleship)) {
        TriggerPlayerVictory();
    }
}

void Battlefield::TriggerPlayerVictory() {
    if (fightState == FightState::PlayerWon) return;
    // Clear releases the owning pointer, and a listener may do so too, so this local one keeps the
    // object alive until the method returns. It requires a battlefield owned by a shared_ptr.
    const std::shared_ptr<Battlefield> self = shared_from_this();
    // Set before the cleanup and the event, so that a CheckEndOfFight or a second victory call
    // reached from either returns at once.
    fightState = FightState::PlayerWon;
    // Counted before the cleanup, so nothing done there to the units can alter the result. A
    // single wrecked player squadron makes the victory imperfect.
    const bool perfectVictory = WreckedSquadrons(Team::player) == 0;
    CleanAfterFight();
    // The feat of beating the inhibitor boss before its power charged at all.
    bool uncharged = false;
    if (const BattleshipStateForFight* enemy = AsFightBattleship(enemyBattleship)) {
        if (const BossSuperPower* power = enemy->GetBossSuperPower()) {
            uncharged = power->Definition().BossSuperWeaponType() == BossSuperPowerType::ZavozadInhibitor &&
                        power->Timer().ElapsedTime() == 0.0f;
        }
    }
    // Written on each victory, false included, so a true from an earlier win in the same run does
    // not linger.
    if (RunState* run = GameState::CurrentRunState()) run->didWonZavozadWith0BossPowerCharge = uncharged;
    OnPlayerVictory.Raise(perfectVictory);
    // A listener may already have dropped or replaced the battlefield. Without this test, Clear
    // would then take down the new one.
    if (Slot().get() == this) Clear();
}

void Battlefield::TriggerPlayerDefeat() {
    const std::shared_ptr<Battlefield> self = shared_from_this();
    fightState = FightState::EnemyWon;
    CleanAfterFight();
    OnPlayerDefeat.Raise();
    if (Slot().get() == this) Clear();
}

// Shared by both endings and run before their event, so listeners find the speed, the admiral's
// plans and both battleships already dealt with.
void Battlefield::CleanAfterFight() {
    endCheckPending = false;
    // The hooks go first, so the cleaning below cannot report another defeat through them.
    defeatHooks = {};
    if (ConfirmDialogOpen()) {
        // The dialog keeps the speed as it is; once it closes with no fight left, time runs again.
        Speed().resumeOnDialogClosed = UI::ConfirmPanel::OnPanelClosed().Subscribe([](bool) {
            // A new fight controls the time scale itself, so the callback leaves it alone and
            // stays subscribed until a panel closes with no fight. It captures nothing of this
            // battlefield, which is gone by then.
            if (Instance() != nullptr) return;
            Engine::Time::SetTimeScale(TIME_SCALE_PLAY);
            Speed().resumeOnDialogClosed.Reset();
        });
    }
    SetNormalSpeed();
    if (RunState* run = GameState::CurrentRunState(); run != nullptr && run->HasPlayerState()) {
        if (Navigation::POI* poi = run->CurrentPOI()) poi->FightOccured();
    }
    if (BattleshipStateForFight* player = AsFightBattleship(playerBattleship)) player->CleanAfterFight();
    // The admiral is held weakly; one that is already gone is skipped.
    if (const auto controller = playerController.lock()) controller->CleanAllPlannedAction();
    if (BattleshipStateForFight* enemy = AsFightBattleship(enemyBattleship)) enemy->CleanUponRemoval();
}

// Surrender.

bool Battlefield::CanSurrender() {
    if (canSurrenderChecked) return canSurrender;
    // The first call fixes the answer for the whole fight, permission and faction included. Called
    // before the enemy battleship is registered, it would skip the faction test for good.
    canSurrenderChecked = true;
    const std::function<std::optional<bool>()>& query = SurrenderPermissionQuery();
    const std::optional<bool> allowed = query ? query() : std::nullopt;
    // No registered query and a query without an answer both count as a refusal.
    const bool allowedNow = allowed.value_or(false);
    // Drawn whatever the other conditions say, so the randomizer advances by the same step in each
    // case. Moving the draw into the condition below would shift the fight's later random results.
    const float draw = randomizer.Value();
    bool faction = true;
    if (enemyBattleship) {
        const BattleshipDefinition* definition = enemyBattleship->BattleshipState().BattleshipDef();
        // That faction never surrenders.
        faction = definition == nullptr || definition->Faction() != FactionName::pragmah;
    }
    // The bound is inclusive: with a probability of 0.3, draws of 0.25 and 0.3 pass and 0.4 fails.
    canSurrender = allowedNow && draw <= FightTuning::Fight().SurrenderProbability() && faction;
    return canSurrender;
}

void Battlefield::CheckSurrenderOpportunity(bool _force) {
    // Forcing skips the once-per-fight limit, the draw, the minimum time and the conditions below,
    // but still needs an enemy battleship. CanSurrender stands before the time test, so the draw
    // happens on the first unforced check, not when the minimum time is reached.
    const bool due = _force || (!surrenderChanceHappened && CanSurrender() &&
                                playingTimeSinceFightStart > FightTuning::Fight().SurrenderMinTimeElapsed());
    if (!due || !enemyBattleship) return;
    if (!_force) {
        const PlayerStatus::BattleshipLife* enemyLife = LifeOf(enemyBattleship);
        const PlayerStatus::BattleshipLife* playerLife = LifeOf(playerBattleship);
        const int enemySquadrons = GetCount<HcoSquadron>(Team::enemy);
        const int enemyBroken = enemyLife != nullptr ? enemyLife->GetBrokenHullPartCount() : 0;
        const int enemyParts = enemyLife != nullptr ? enemyLife->GetHullPartCount() : 0;
        const int playerBroken = playerLife != nullptr ? playerLife->GetBrokenHullPartCount() : 0;
        // A player without a life reads as not alive, which rules the offer out.
        const bool playerAlive = playerLife != nullptr && playerLife->IsAlive();
        const bool playerLow = playerLife != nullptr && playerLife->IsLowLife();
        // Stays false without a run and its player state, so no unforced offer is made there.
        bool hasDescriptor = false;
        bool hostile = false;
        if (RunState* run = GameState::CurrentRunState(); run != nullptr && run->HasPlayerState()) {
            hasDescriptor = run->PlayerState().CurrentFightDescriptor() != nullptr;
            if (const Navigation::NavigationSystem* system = run->PlayerState().CurrentSystem()) {
                hostile = system->AlertLevel() == Navigation::NavigationAlertLevel::Hostile;
            }
        }
        bool shotInFlight = false;
        // The list is null until an enemy projectile has been registered, which simply means no
        // shot in flight.
        if (const List* projectiles = GetList<Projectile>(Team::enemy)) {
            for (const Entry& entry : *projectiles) {
                const auto* projectile = dynamic_cast<const Projectile*>(entry.get());
                if (projectile != nullptr && HexCellObject::IsBattleshipWeapon(projectile)) {
                    shotInFlight = true;
                    break;
                }
            }
        }
        // All conditions must hold together. A hull of a single part qualifies without any loss:
        // with a minimum of 2 lost bars, 0 broken out of 1 passes, while 1 broken out of 3 does
        // not.
        const bool offer =
            enemySquadrons <= FightTuning::Fight().SurrenderMinEnemyRemainingSquadron() &&
            (enemyBroken >= FightTuning::Fight().SurrenderMinEnemyLostHullBar() || enemyParts == 1) &&
            WreckedSquadrons(Team::player) <= FightTuning::Fight().SurrenderMaxPlayerDamagedSquadron() &&
            playerBroken <= FightTuning::Fight().SurrenderMaxPlayerLostHullBar() && playerAlive &&
            !playerLow && hasDescriptor && !hostile && !shotInFlight;
        // The chance is not used up here, so a later call can still make the offer, for example
        // once the shot has landed.
        if (!offer) return;
    }
    surrenderChanceHappened = true;
    // The offer's state first: what follows the pause sees the fight under the offer.
    fightState = FightState::Surrender;
    Pause(true);
    OnEnemySurrenderProposal.Raise();
}

// Destroyed units.

void Battlefield::ResetLastHcosDead(Team _team) {
    // Other team values, Team::all included, clear nothing.
    if (_team == Team::player) lastPlayerDeadHcos.clear();
    if (_team == Team::enemy) lastEnnemyDeadHcos.clear();
}

bool Battlefield::IsDeathTimeConstraintOk(float _hcoTimeOfDeath, std::int64_t _hcoFrameOfDeath, float _delay,
                                          int _frameDelay) const {
    // Either limit is enough. For a death at frame 100 and time 10, with delays of 5 frames and 2
    // seconds, frame 104 passes at any time, and frame 200 passes at time 11.5 but not at 12.5.
    return _hcoFrameOfDeath + _frameDelay >= Engine::Time::FrameCount() || time <= _hcoTimeOfDeath + _delay;
}

// Only looks, where GetLastHcoDeadWithin removes. The index counts raw entries, unsuitable ones
// included: 2 starts at the third.
bool Battlefield::HasDeadHcoCandidate(float _delay, int _frameDelay, Team _team, int _index) const {
    // LastDeadHcos answers with the enemy's list for any team but the player's, so other teams
    // must be turned away first.
    if (_team != Team::player && _team != Team::enemy) return false;
    const std::vector<DeadHco>& list = LastDeadHcos(_team);
    // A negative index would become a huge one in the unsigned conversion, and the loop would find
    // nothing.
    if (_index < 0) _index = 0;
    for (std::size_t i = static_cast<std::size_t>(_index); i < list.size(); ++i) {
        const DeadHco& dead = list[i];
        if (IsDeathTimeConstraintOk(dead.time, dead.frame, _delay, _frameDelay) && !dead.unit->IsKrafted())
            return true;
    }
    return false;
}

// Consumes the list from the front: entries that are too late or krafted are dropped for good, and
// the first suitable one is handed out once.
std::shared_ptr<HexCellObject> Battlefield::GetLastHcoDeadWithin(float _delay, int _frameDelay, Team _team) {
    if (_team != Team::player && _team != Team::enemy) return nullptr;
    std::vector<DeadHco>& list = _team == Team::player ? lastPlayerDeadHcos : lastEnnemyDeadHcos;
    while (!list.empty()) {
        // Copied, since the erase destroys the element; the copy keeps the unit alive for the
        // return.
        const DeadHco dead = list.front();
        list.erase(list.begin());
        if (IsDeathTimeConstraintOk(dead.time, dead.frame, _delay, _frameDelay) && !dead.unit->IsKrafted())
            return dead.unit;
    }
    return nullptr;
}

// Debug.

void Battlefield::DestroyAllUnits(Team _team) {
    // Repeats to catch units that survived a pass or joined during it, at most 10 times, and stops
    // once this battlefield is no longer the current one.
    for (int pass = 0; pass < 10 && Slot().get() == this; ++pass) {
        // The damage can change the stepped list, so the loop walks a copy, whose entries also
        // keep the units alive.
        std::vector<Entry> snapshot;
        for (int i = 0; i < updatables.Count(); ++i) snapshot.push_back(updatables.GetAt(i));
        for (const Entry& entry : snapshot) {
            auto* unit = dynamic_cast<HexCellObject*>(entry.get());
            if (unit == nullptr || unit->Kind() == HexCellObjectKind::BattleshipPart) continue;
            if (_team == Team::all || unit->Team() == _team)
                unit->TryReceiveDirectDamages(1000000.0f, nullptr);
        }
    }
}

void Battlefield::ClearAllCriticalsFor(Team _team) {
    // Any team but the player's selects the enemy battleship.
    if (BattleshipStateForFight* battleship =
            AsFightBattleship(_team == Team::player ? playerBattleship : enemyBattleship)) {
        battleship->RemoveAllCriticalEffects();
    }
}

void Battlefield::ObtainFakeVictory() {
    const std::shared_ptr<Battlefield> self = shared_from_this();
    // Holds the battleship, and with it the life used below, should the fight end and drop it
    // inside the loop.
    const std::shared_ptr<PlayerStatus::IBattleshipStateForFight> enemy = enemyBattleship;
    if (!enemy) return;
    PlayerStatus::BattleshipLife* life = enemy->BattleshipState().BattleshipLife();
    // Victory is not triggered here; the loop only drains the hull until it is no longer alive.
    // The cap of 100 attempts ends it if the life never runs out, after asking for at most 200000
    // in total.
    for (int attempt = 0; attempt < 100 && life != nullptr && life->IsAlive(); ++attempt)
        life->ChangeBy(-2000.0f);
}

}  // namespace Velmora::Fight
