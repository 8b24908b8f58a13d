// How a battlefield unit fights by itself: its melee and ranged targets, the fire of its weapons,
// the risks it projects on the cells around it and what a move to a cell would lead to.

#include "2_rules/fight/model/HexCellObject.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellGroup.h"
#include "2_rules/fight/model/HexGrid.h"

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

namespace {

using PlayerStatus::Team;
using UnitList = std::vector<std::shared_ptr<HexCellObject>>;

// The z axis is left out, so height never decides which target is nearer: (0, 0, 5) and (3, 4, 0)
// are 5 apart.
float PlanarDistance(Engine::Vector3 _a, Engine::Vector3 _b) {
    const float dx = _a.x - _b.x;
    const float dy = _a.y - _b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Compares addresses. A null unit matches nothing, because the lists hold non-null handles, so
// callers can pass an empty targetToChase without testing it first.
bool Contains(const UnitList& _list, const HexCellObject* _unit) {
    return std::any_of(_list.begin(), _list.end(), [_unit](const auto& _u) { return _u.get() == _unit; });
}

// A unit without a cell counts as infinitely far. Tests of the form distance <= range then fail by
// themselves, and HexGrid::Distance is not reached with a null cell, which would assert.
int UnitDistance(const HexCellObject& _a, const HexCellObject& _b) {
    if (_a.MainCell() == nullptr || _b.MainCell() == nullptr) return std::numeric_limits<int>::max();
    return HexGrid::Distance(_a.MainCell(), _b.MainCell());
}

}  // namespace

// Targets.

void HexCellObject::FillWithPossibleSkirmishTarget(UnitList& _list) {
    // With noFieldDamage set, the decoy shortcut below is skipped and only battleship parts can
    // enter the list.
    const bool noField = skirmishWeapon && skirmishWeapon->Data().noFieldDamage;
    if (!noField) {
        // An attackable decoy next to the unit becomes the sole candidate, so neither the chased
        // unit nor a random pick can win over it. When several decoys are adjacent, the chased one
        // is preferred.
        if (HexCellObject* decoy = GetFirstDecoyNeighbour(targetToChase.get())) {
            _list.push_back(decoy->shared_from_this());
            return;
        }
    }
    // A unit that is not on the player's side may hit battleship parts only while nobody attacks
    // it in melee. Once a squadron engages it, the parts drop out of its candidates and the
    // squadron remains, unless its weapon has noFieldDamage.
    const bool partsAllowed = team == Team::player || !IsTargetedByEnemiesFromMelee() || noField;
    for (const std::shared_ptr<HexCellObject>& enemy : enemyNeighbours) {
        if (!enemy->IsVisible() || !enemy->CanBeAttacked()) continue;
        const bool part = enemy->Kind() == HexCellObjectKind::BattleshipPart;
        if ((part && partsAllowed) || (!part && !noField)) _list.push_back(enemy);
    }
}

// Chooses the melee target afresh on each call. The order of preference is the present engagement,
// the chased unit, then a random neighbour. A unit that is not eligible ends with a null result,
// which releases whatever it was engaged with.
void HexCellObject::UpdateSkirmishTarget() {
    HexCellObject* result = nullptr;
    // A hidden unit takes a melee target only when its path is empty, since engaging can stop its
    // movement.
    const bool eligible = mainCell != nullptr && mainCell->HasSpaceFor(this) && CouldMenaceSkirmishCells() &&
                          (IsVisible() || cellsPath.empty()) && !IsUnDeploying();
    if (eligible) {
        const auto candidates = Tools::PoolList<std::shared_ptr<HexCellObject>>::Reserve();
        FillWithPossibleSkirmishTarget(*candidates);
        if (!candidates->empty()) {
            const bool keep = Contains(*candidates, engagedTargetHco);
            // True only when the chased unit is within reach and is not the one already being
            // fought. It is what allows a switch away from a target that could otherwise be kept.
            const bool chaseCandidate = targetToChase && targetToChase.get() != engagedTargetHco &&
                                        Contains(*candidates, targetToChase.get());
            // While a ranged target is held, the engagement stays as it was, even when that is
            // none, so a shooting unit does not start a melee. Otherwise the current target is
            // kept as long as it is still a candidate and the chased unit is not waiting to
            // replace it.
            if (HasRangedTarget() || (keep && !chaseCandidate)) {
                result = engagedTargetHco;
            } else {
                if (!cellsPath.empty()) {
                    // Passing by: only those that can intercept count.
                    std::erase_if(*candidates, [this](const std::shared_ptr<HexCellObject>& _c) {
                        // An enemy that is already busy with a melee target of its own cannot
                        // intercept a passing unit.
                        const bool melee = _c->HasSkirmishWeapon() && _c->EngagedTargetHco() == nullptr;
                        // The team tested is that of the passing unit: enemy-side units can also
                        // be held up by neighbours with a ranged weapon, while player units are
                        // held up only by free melee fighters.
                        const bool ranged = team == Team::enemy && _c->HasRangedWeapon();
                        return !(melee || ranged);
                    });
                }
                if (!candidates->empty()) {
                    if (chaseCandidate || Contains(*candidates, targetToChase.get())) {
                        result = targetToChase.get();
                    } else if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
                        // The index is used unchecked, so this relies on Range leaving out its
                        // upper bound: three candidates need 0, 1 or 2. A draw is taken only when
                        // no chased unit settles the choice.
                        const int index =
                            battlefield->Randomizer().Range(0, static_cast<int>(candidates->size()));
                        result = (*candidates)[static_cast<std::size_t>(index)].get();
                    } else {
                        result = candidates->front().get();
                    }
                }
            }
        }
        // The raw result outlives the pooled list, because the candidates come from
        // enemyNeighbours, which still holds their handles.
        Tools::PoolList<std::shared_ptr<HexCellObject>>::Free(candidates);
    }
    // Called with null as well, since that is how an engagement ends when the unit is no longer
    // eligible or has nobody left to fight.
    SetEngagedTargetHco(result);
    // Reads the member and not the local result, because the setter can end with another
    // engagement after re-entrant changes.
    NotifyUnitIsUnderAttack(engagedTargetHco);
    // Restarting the countdown on each update without a target keeps a charge from building up
    // before the next engagement.
    if (HasSkirmishWeapon() && engagedTargetHco == nullptr) skirmishWeapon->ResetTimer();
}

// Keeps both ends of an engagement in step: this unit's engagedTargetHco and the target's
// enemiesTargetingMeFromMelee. The old link is fully undone before the new one is made. Setting
// the same target again does nothing, so timers are not restarted and no event is raised.
void HexCellObject::SetEngagedTargetHco(HexCellObject* _target) {
    if (_target == engagedTargetHco) return;
    if (HexCellObject* old = engagedTargetHco) {
        // Both ends are cleared before the old target refreshes its state and the event goes out,
        // so listeners already see the engagement as ended.
        std::erase(old->enemiesTargetingMeFromMelee, this);
        engagedTargetHco = nullptr;
        old->RefreshState();
        old->OnEnemiesTargetingMeFromMeleeChanged.Raise(*old, *this, false);
    }
    engagedTargetHco = _target;
    if (HexCellObject* target = _target) {
        meleeAttackStartAt = Engine::Time::TimeSinceStart();
        target->OnBeforeTargetedFromMelee.Raise(*target);
        if (skirmishWeapon) {
            // A visible attacker waits out a full countdown, while a hidden one tries a sneak
            // attack and has its weapon charged at once.
            if (IsVisible()) {
                skirmishWeapon->ResetTimer();
            } else {
                TryToSneakAttack();
                skirmishWeapon->InstantCharge(1.0f);
            }
        }
        const float immunity = FightConfig().InterceptionImunityTimeBuffer();
        // A player unit that was ordered to move less than the buffer ago is neither stopped by
        // its own engagement nor intercepted. With a buffer of 2, an order given at 10 still
        // protects at 11.5 but no longer at 12.
        const auto protectedByOrder = [immunity](const HexCellObject& _unit) {
            return _unit.team == Team::player &&
                   Engine::Time::TimeSinceStart() - _unit.lastTimeUserMoved < immunity;
        };
        const auto freeMove = [](const HexCellObject& _unit) {
            return _unit.IsFreeMove() || _unit.HasAbility(HcoAbilityName::FreeMove);
        };
        if (!freeMove(*this) && !protectedByOrder(*this)) StopMovement(true, true, false);
        // The stop above may have cleared the engagement through a re-entrant change; keep the target.
        if (engagedTargetHco != target) return;
        // Nested calls may already have listed this attacker, and it must be counted once.
        if (std::find(target->enemiesTargetingMeFromMelee.begin(), target->enemiesTargetingMeFromMelee.end(),
                      this) == target->enemiesTargetingMeFromMelee.end()) {
            target->enemiesTargetingMeFromMelee.push_back(this);
        }
        bool intercepted = false;
        // Interception: a moving target is halted by the attack, unless it is undeploying, moves
        // freely, has the Mago ability or follows a fresh player order.
        if (target->State() == HcoState::moving && !target->IsUnDeploying() &&
            !target->HasAbility(HcoAbilityName::Mago) && !freeMove(*target) && !protectedByOrder(*target)) {
            target->StopMovement(true, true, false);
            intercepted = true;
        }
        // An enemy-side unit that was not halted just now and is hitting a battleship part is
        // turned against its attacker. The nested call releases the part and engages this unit, so
        // the two fight each other.
        if (!intercepted && target->team == Team::enemy && target->engagedTargetHco != nullptr &&
            target->engagedTargetHco->Kind() == HexCellObjectKind::BattleshipPart) {
            target->SetEngagedTargetHco(this);
        }
        target->RefreshState();
        target->OnEnemiesTargetingMeFromMeleeChanged.Raise(*target, *this, true);
    }
    // Runs after both ends are linked, so the new state takes the finished engagement into
    // account. The event below is raised for a release too, with a null target.
    RefreshState();
    OnTargetChanged.Raise(*this, engagedTargetHco);
}

// Keeps currentRangedTarget and the target's enemiesRangeTargetingMe in step. The early return for
// an unchanged target is what keeps this unit from being listed twice.
void HexCellObject::SetCurrentRangedTarget(HexCellObject* _target) {
    if (_target == currentRangedTarget) return;
    if (currentRangedTarget != nullptr) std::erase(currentRangedTarget->enemiesRangeTargetingMe, this);
    currentRangedTarget = _target;
    if (_target != nullptr) _target->enemiesRangeTargetingMe.push_back(this);
}

// Reports attacks on the player's side only. The flag tells a battleship part (true) from a
// squadron (false); the other kinds raise no notice.
void HexCellObject::NotifyUnitIsUnderAttack(HexCellObject* _unit) {
    if (_unit == nullptr || _unit->State() == HcoState::beingRemoved || _unit->team != Team::player) return;
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    if (battlefield == nullptr) return;
    if (_unit->Kind() == HexCellObjectKind::Squadron) battlefield->NotifyUnderAttack(false);
    if (_unit->Kind() == HexCellObjectKind::BattleshipPart) battlefield->NotifyUnderAttack(true);
}

// Searches a ring measured in cells, then ranks by planar distance. A decoy beats any plain unit,
// however near: with a plain unit at 2 and decoys at 5 and 4, the decoy at 4 is returned. On equal
// distances the first one visited stays. Null means nobody qualifies.
HexCellObject* HexCellObject::GetNearestValidTarget(int _rangeMin, int _rangeMax, bool _allowArmored) {
    if (!IsVisible() && Speed() != 0.0f && !cellsPath.empty()) return nullptr;
    if (mainCell == nullptr || mainCell->Grid() == nullptr) return nullptr;
    // The search's state is reached through one pointer, so the test stays within the function
    // object's own storage: no allocation per search.
    struct Search {
        HexCellObject* self;
        bool allowArmored;
        HexCellObject* best = nullptr;
        bool bestIsDecoy = false;
        float bestDistance = 1000000000.0f;
    } search{this, _allowArmored};
    Search* found = &search;
    mainCell->Grid()->EveryHcoNeighbors(
        mainCell,
        [found](IHexCellObject& _candidate) {
            auto* unit = dynamic_cast<HexCellObject*>(&_candidate);
            if (unit == nullptr || !found->self->IsEnemyOf(*unit) || !unit->CanBeAttacked() ||
                !unit->IsVisible() || (unit->IsArmoured() && !found->allowArmored)) {
                // EveryHcoNeighbors stops at the first false, so a rejected unit also has to
                // answer true for the search to go on.
                return true;
            }
            const float distance = PlanarDistance(found->self->position, unit->Position());
            if (unit->IsDecoy()) {
                // The first decoy replaces the best plain unit without comparing distances; from
                // then on only a nearer decoy can take its place.
                if (!found->bestIsDecoy || distance < found->bestDistance) {
                    found->best = unit;
                    found->bestIsDecoy = true;
                    found->bestDistance = distance;
                }
            } else if (!found->bestIsDecoy && distance < found->bestDistance) {
                found->best = unit;
                found->bestDistance = distance;
            }
            return true;
        },
        _rangeMin, _rangeMax);
    return search.best;
}

// Applies the conditions of GetNearestValidTarget to one given unit, with both bounds included:
// for 2 to 3, a neighbour at 1 fails. A unit off the grid is at the largest int and fails the
// upper bound.
bool HexCellObject::IsTargetAtAValidRange(const HexCellObject& _target, int _rangeMin, int _rangeMax,
                                          bool _allowArmored) const {
    const int distance = UnitDistance(*this, _target);
    return _rangeMin <= distance && distance <= _rangeMax && IsEnemyOf(_target) && _target.CanBeAttacked() &&
           _target.IsVisible() && (!_target.IsArmoured() || _allowArmored);
}

// Decides whether the present ranged target may be kept. It looks only at removal and distance;
// adjacent units are excluded because they belong to melee.
bool HexCellObject::IsValidRangedTarget(const HexCellObject& _candidate) const {
    if (_candidate.State() == HcoState::beingRemoved || !rangedWeapon) return false;
    const int distance = UnitDistance(*this, _candidate);
    return distance > 1 && distance <= rangedWeapon->Range();
}

// Picks the ranged target and fires when the weapon is ready. A decoy found by the search comes
// first, then the chased unit if it is in range, then the present target, then the nearest one. If
// the search finds nobody, the present target is dropped too.
void HexCellObject::TryRangedFire() {
    if (!CouldMenaceRangedCells()) {
        SetCurrentRangedTarget(nullptr);
    } else {
        // The weapon is dereferenced without a test of its own, relying on HasRangedWeapon inside
        // CouldMenaceRangedCells.
        const int range = rangedWeapon->Range();
        const bool piercing = rangedWeapon->Data().isAbleToPierceArmour;
        HexCellObject* candidate = GetNearestValidTarget(2, range, piercing);
        HexCellObject* result = nullptr;
        if (candidate != nullptr && !candidate->IsDecoy()) {
            if (targetToChase && IsTargetAtAValidRange(*targetToChase, 2, range, piercing)) {
                result = targetToChase.get();
            } else if (currentRangedTarget != nullptr && IsValidRangedTarget(*currentRangedTarget)) {
                result = currentRangedTarget;
            } else {
                result = candidate;
            }
        } else if (candidate != nullptr) {
            result = candidate;
            // A decoy cancels the chase of any other unit and tells the player so with a floating
            // text. A chase of the decoy itself goes on.
            if (isChasing && targetToChase && targetToChase.get() != candidate) {
                if (IBattlefieldGround* battlefield = BattlefieldGround::Instance()) {
                    battlefield->RequireDisapearingText(
                        position, Tools::Internationalization::i18n::t("velx.fight.squadron.target.locked"),
                        FeedbackColorType::Negative);
                }
                isChasing = false;
                targetToChase.reset();
            }
        }
        SetCurrentRangedTarget(result);
        if (currentRangedTarget != nullptr && rangedWeapon->IsReadyToFire()) {
            rangedWeapon->StartFiring(currentRangedTarget->shared_from_this(), false);
            TrySetVisible(false);
        }
    }
    if (HasRangedWeapon()) {
        // Runs on each call, also with null, so the weapon does not keep aiming at a target the
        // unit has given up.
        rangedWeapon->SetTarget(currentRangedTarget != nullptr ? currentRangedTarget->shared_from_this()
                                                               : nullptr);
        NotifyUnitIsUnderAttack(currentRangedTarget);
    }
}

// Advances the melee weapon and fires it at the engaged unit. Holding a ranged target, being
// deactivated or travelling beyond the current cell restarts the countdown, so no partial charge
// is carried through these states.
void HexCellObject::UpdateFireOnEngagedEnemies(float _deltaTime) {
    if (!skirmishWeapon) return;
    skirmishWeapon->Update(_deltaTime);
    if (IsDeactivated() || !HasSkirmishWeapon() || HasRangedTarget() || engagedTargetHco == nullptr ||
        IsMovingFartherThanCurrentCell()) {
        skirmishWeapon->ResetTimer();
        return;
    }
    // Every shot that came due this frame is fired; a firing that did not restart the countdown
    // (nothing was launched) ends the loop, and the loop is bounded in any case.
    for (int shots = 0;
         shots < MAX_SHOTS_PER_FRAME && skirmishWeapon->IsReadyToFire() && engagedTargetHco != nullptr;
         ++shots) {
        const float before = skirmishWeapon->BaseTimeLeftBeforeFireOk();
        skirmishWeapon->StartFiring(engagedTargetHco->shared_from_this(), false);
        TrySetVisible(false);
        // Exact float equality is intended here: it means the stored countdown was not touched,
        // not that two computed times are close.
        if (skirmishWeapon->BaseTimeLeftBeforeFireOk() == before) break;
    }
}

bool HexCellObject::IsTargetingADecoy() const {
    return (engagedTargetHco != nullptr && engagedTargetHco->IsDecoy()) ||
           (currentRangedTarget != nullptr && currentRangedTarget->IsDecoy());
}

// The first attackable decoy is kept unless the preferred one turns up. For decoys A, B and C with
// B preferred, A is kept, B replaces it and C does not. A null preference gives A.
HexCellObject* HexCellObject::GetFirstDecoyNeighbour(const HexCellObject* _preferedNeighbour) const {
    HexCellObject* kept = nullptr;
    for (const std::shared_ptr<HexCellObject>& enemy : enemyNeighbours) {
        if (!enemy->IsDecoy() || !enemy->CanBeAttacked()) continue;
        if (kept == nullptr || enemy.get() == _preferedNeighbour) kept = enemy.get();
    }
    return kept;
}

// Menace and risks.

bool HexCellObject::CouldMenaceSkirmishCells() const {
    // A unit with the Mago ability threatens no adjacent cells while it has a path to follow;
    // other units can do so on the move.
    if (!cellsPath.empty() && HasAbility(HcoAbilityName::Mago)) return false;
    if (IsBeingRepelled()) return false;
    return HasSkirmishWeapon() && State() != HcoState::fleeing && State() != HcoState::beingRemoved &&
           !IsDeactivated() && !PhasedOut() && IsReadyToFire();
}

// Only an unoccupied fighter is a menace: once it attacks or is attacked in melee, its
// neighbouring cells stop carrying its risk.
bool HexCellObject::IsMenacingSkirmishCells() const {
    return CouldMenaceSkirmishCells() && !IsTargetedByEnemiesFromMelee() && engagedTargetHco == nullptr;
}

// Stricter than the melee counterpart: the unit must also stand still and have no melee attacker.
// TryRangedFire uses this as its gate, so starting to move or being engaged ends the ranged fire.
bool HexCellObject::CouldMenaceRangedCells() const {
    if (IsBeingRepelled()) return false;
    return HasRangedWeapon() && cellsPath.empty() && !IsTargetedByEnemiesFromMelee() &&
           State() != HcoState::fleeing && State() != HcoState::beingRemoved && !IsDeactivated() &&
           !PhasedOut() && IsReadyToFire();
}

// A unit drawn to a decoy does not threaten other cells for as long as that lasts.
bool HexCellObject::IsMenacingRangedCells() const {
    return CouldMenaceRangedCells() && !IsTargetingADecoy();
}

// Hidden units project no risk, so the path costs computed from cell risks do not give their
// position away.
void HexCellObject::RefreshSkirmishRisks() {
    if (IsMenacingSkirmishCells() && IsVisible()) {
        RegisterSkirmishRisks();
    } else {
        UnregisterSkirmishRisks();
    }
}

void HexCellObject::RefreshRangedRisks() {
    if (IsMenacingRangedCells() && IsVisible()) {
        RegisterRangedRisks();
    } else {
        UnregisterRangedRisks();
    }
}

void HexCellObject::RefreshRisks() {
    RefreshRangedRisks();
    RefreshSkirmishRisks();
}

// Puts this unit's melee damage rate on the cells around it. Cells already listed are skipped and
// keep their first value, so UnregisterSkirmishRisks has to come first for a new position or
// damage to be taken over in full.
void HexCellObject::RegisterSkirmishRisks() {
    if (mainCell == nullptr || mainCell->Grid() == nullptr) return;
    HexGrid& grid = *mainCell->Grid();
    const auto around = Tools::PoolList<HexCell*>::Reserve();
    const std::vector<HexCell*> occupied =
        occupiedCells.empty() ? std::vector<HexCell*>{mainCell} : occupiedCells;
    // With a minimum distance of 1, the occupied cells themselves are left out and a cell adjacent
    // to two of them comes back once.
    grid.FillWithNeighbors(std::span<HexCell* const>(occupied), *around, 1, 1);
    const float dps = SkirmishDps();
    for (HexCell* cell : *around) {
        if (std::find(skirmishRiskCells.begin(), skirmishRiskCells.end(), cell) != skirmishRiskCells.end())
            continue;
        skirmishRiskCells.push_back(cell);
        cell->AddRisk(shared_from_this(), CellRiskType::Skirmish, dps);
    }
    Tools::PoolList<HexCell*>::Free(around);
}

void HexCellObject::UnregisterSkirmishRisks() {
    // The risks go from the cells they were put on, wherever the unit stands now.
    for (HexCell* cell : skirmishRiskCells) cell->Risks().RemoveAllRisksFrom(this, CellRiskType::Skirmish);
    skirmishRiskCells.clear();
}

void HexCellObject::RegisterRangedRisks() {
    if (!HasRangedWeapon() || mainCell == nullptr || mainCell->Grid() == nullptr) return;
    const auto around = Tools::PoolList<HexCell*>::Reserve();
    // The ring starts at 2 because adjacent cells belong to melee. For a range of 3 on open ground
    // that is 12 + 18 = 30 cells.
    mainCell->Grid()->FillWithNeighbors(mainCell, *around, 2, rangedWeapon->Range());
    const float dps = RangedDps();
    for (HexCell* cell : *around) {
        if (std::find(rangedRiskCells.begin(), rangedRiskCells.end(), cell) != rangedRiskCells.end())
            continue;
        rangedRiskCells.push_back(cell);
        cell->AddRisk(shared_from_this(), CellRiskType::Ranged, dps);
    }
    Tools::PoolList<HexCell*>::Free(around);
}

// Removes the ranged entries alone; a skirmish risk of this unit on the same cell stays.
void HexCellObject::UnregisterRangedRisks() {
    for (HexCell* cell : rangedRiskCells) cell->Risks().RemoveAllRisksFrom(this, CellRiskType::Ranged);
    rangedRiskCells.clear();
}

// Adds to what the group already holds and does not clear it. Two attackers on one cell add it
// once, and attackers without a cell are passed over.
HexCellGroup& HexCellObject::AddCellsTargetingMeFromMelee(HexCellGroup& _group) const {
    for (const HexCellObject* attacker : enemiesTargetingMeFromMelee) {
        HexCell* cell = attacker->MainCell();
        if (cell != nullptr && std::find(_group.begin(), _group.end(), cell) == _group.end())
            _group.Add(cell);
    }
    return _group;
}

// The same merge for the units that shoot at this one, so both calls can fill one group in turn.
HexCellGroup& HexCellObject::AddCellsTargetingMeFromRanged(HexCellGroup& _group) const {
    for (const HexCellObject* attacker : enemiesRangeTargetingMe) {
        HexCell* cell = attacker->MainCell();
        if (cell != nullptr && std::find(_group.begin(), _group.end(), cell) == _group.end())
            _group.Add(cell);
    }
    return _group;
}

// Position assessment.

SquadronPositionInfo HexCellObject::GetPositionInfo(HexCell* _cell) {
    SquadronPositionInfo info(MovementEndType::WithoutConsequence, {});
    // Enemies beside the unit at its present place decide the answer at once, whichever cell was
    // asked about.
    if (!enemyNeighbours.empty()) return SquadronPositionInfo(MovementEndType::EndsInSkirmish, {});
    if (_cell == nullptr || _cell->Grid() == nullptr) return info;
    HexGrid& grid = *_cell->Grid();
    const auto around = Tools::PoolList<HexCell::Occupant>::Reserve();
    grid.FillWithHcoNeighbors(_cell, *around, 1, 1);
    for (const HexCell::Occupant& occupant : *around) {
        auto unit = std::dynamic_pointer_cast<HexCellObject>(occupant);
        if (!unit || unit.get() == this) continue;
        // A neighbour of either side that is already in contact with its enemies draws the unit
        // into the fight. Only an enemy is handed back; for an ally the pointer stays empty. The
        // first match ends the loop, so the order of occupants decides.
        if (!unit->EnemyNeighbours().empty()) {
            info = SquadronPositionInfo(
                MovementEndType::EndsInSkirmish,
                IsEnemyOf(*unit) ? std::weak_ptr<HexCellObject>(unit) : std::weak_ptr<HexCellObject>());
            break;
        }
        if (IsEnemyOf(*unit)) {
            info = SquadronPositionInfo(MovementEndType::EndsNearEnemy, unit);
            break;
        }
    }
    Tools::PoolList<HexCell::Occupant>::Free(around);
    if (info.EndType == MovementEndType::WithoutConsequence && HasRangedWeapon()) {
        // Shooting is considered only when nothing happens next to the cell, and from distance 2,
        // as in TryRangedFire.
        const bool canShoot = grid.AtLeastOneHcoNeighbour(
            _cell, [this](IHexCellObject& _unit) { return _unit.Team() != team && IsEnemyOf(_unit); }, 2,
            rangedWeapon->Range());
        if (canShoot) info = SquadronPositionInfo(MovementEndType::EndsCanRangeShotAtEnemy, {});
    }
    // Weakest answer of all: it replaces "without consequence" when the unit has no path.
    if (info.EndType == MovementEndType::WithoutConsequence && cellsPath.empty()) {
        info = SquadronPositionInfo(MovementEndType::NotMoving, {});
    }
    return info;
}

SquadronPositionInfo HexCellObject::GetMovementEndInfo() {
    // Asking about a unit that does not move asserts, yet still yields an answer, based on the
    // cell it stands on.
    if (cellsPath.empty()) {
        Engine::PlatformLog::Assert("Should not be trying to get movement end info if hco is not moving");
        return GetPositionInfo(mainCell);
    }
    return GetPositionInfo(cellsPath.back());
}

}  // namespace Velmora::Fight
