// The critical effects and room heat of a battleship in a fight.
#include "4_game/fight/flow/BattleshipStateForFight.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/CriticalEffect.h"
#include "4_game/fight/flow/CriticalEffectBreach.h"
#include "4_game/fight/flow/CriticalEffectDamages.h"
#include "4_game/fight/flow/CriticalEffectFire.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FeedbackIcons.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/ListExtensions.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IDock.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "4_game/gamestate/GameState.h"

#include <array>
#include <sstream>
#include <string>

namespace Velmora::Fight {

namespace {

using PlayerStatus::BattleshipRoom;
using Tools::Audio::WwiseEventLinkNames;
using Tools::Audio::WwiseEventLinks;

// An unset filter matches everything, so with both unset each effect passes, and with both set
// type and room must agree.
bool Matches(const CriticalEffect& _effect, BattleshipStateForFight::OptType _type,
             BattleshipStateForFight::OptRoom _room) {
    return (!_type || _effect.Type() == *_type) && (!_room || _effect.Room() == *_room);
}

// Null when there is no battlefield. Callers test for that and then add no critical, so random
// choices come from the fight's own source or are not made.
Tools::SeededRandomizer* FightRandomizer() {
    Battlefield* battlefield = Battlefield::Instance();
    return battlefield != nullptr ? &battlefield->Randomizer() : nullptr;
}

}  // namespace

int BattleshipStateForFight::GetCriticalEffectCount(OptType _type, OptRoom _room) const {
    int count = 0;
    for (const auto& effect : criticalEffects) {
        if (Matches(*effect, _type, _room)) ++count;
    }
    return count;
}

// Compares addresses, so another effect of the same type in the same room does not count as this
// one.
bool BattleshipStateForFight::HasCriticalEffect(const CriticalEffect& _effect) const {
    for (const auto& effect : criticalEffects) {
        if (effect.get() == &_effect) return true;
    }
    return false;
}

// Effects are appended as they are added, so the first match is the oldest. The list keeps
// ownership; the pointer is not to be held past the effect's removal.
CriticalEffect* BattleshipStateForFight::GetFirstCriticalEffect(OptType _type, OptRoom _room) const {
    for (const auto& effect : criticalEffects) {
        if (Matches(*effect, _type, _room)) return effect.get();
    }
    return nullptr;
}

// Appends one entry per effect without clearing _out, so a room with two effects appears twice.
void BattleshipStateForFight::CriticalEffectRooms(std::vector<Room>& _out) const {
    for (const auto& effect : criticalEffects) _out.push_back(effect->Room());
}

int BattleshipStateForFight::GetDifferentCriticalEffectCount(Room _room) const {
    // The type's numeric value is the index, so the enumerators have to stay within 0 to 2. Two
    // damages and one fire in the room give 2.
    std::array<bool, 3> seen{};
    int count = 0;
    for (const auto& effect : criticalEffects) {
        if (effect->Room() != _room) continue;
        bool& mark = seen[static_cast<std::size_t>(effect->Type())];
        if (!mark) ++count;
        mark = true;
    }
    return count;
}

// The oldest effect with the same type and room decides: true if it is this very object, false if
// it is a twin. The assertion is reached when no effect shares both.
bool BattleshipStateForFight::IsFirstOfItsType(const CriticalEffect& _critical) const {
    for (const auto& effect : criticalEffects) {
        if (effect->Type() == _critical.Type() && effect->Room() == _critical.Room())
            return effect.get() == &_critical;
    }
    Engine::PlatformLog::Assert("Calling IsFirstOfItsType with a critical not in battleship for fight " +
                                ToString());
    return false;
}

// Builds the effect without attaching it; AddCriticalEffect does that. A value outside the three
// types gives null, which AddCriticalEffect ignores.
std::shared_ptr<CriticalEffect> BattleshipStateForFight::CreateCritical(Room _room,
                                                                        CriticalEffectType _type) {
    switch (_type) {
        case CriticalEffectType::damages:
            return std::make_shared<CriticalEffectDamages>(*this, _room);
        case CriticalEffectType::breach:
            return std::make_shared<CriticalEffectBreach>(*this, _room);
        case CriticalEffectType::fire:
            return std::make_shared<CriticalEffectFire>(*this, _room);
    }
    return nullptr;
}

// Asks the class of the effect for its own rule and changes nothing. An unknown type is refused.
bool BattleshipStateForFight::CriticalEffectCanBeAdded(CriticalEffectType _type, Room _room) const {
    switch (_type) {
        case CriticalEffectType::damages:
            return CriticalEffectDamages::CanBeAddedTo(*this, _room);
        case CriticalEffectType::breach:
            return CriticalEffectBreach::CanBeAddedTo(*this, _room);
        case CriticalEffectType::fire:
            return CriticalEffectFire::CanBeAddedTo(*this, _room);
    }
    return false;
}

// The effect enters both lists before Activate, so code run by the activation already finds it on
// the battleship. Listeners of OnCriticalAdded and of the room change come last, once the officers
// have reacted and the docks are locked.
void BattleshipStateForFight::AddCriticalEffect(const std::shared_ptr<CriticalEffect>& _effect) {
    if (!_effect) return;
    updatableList.Add(_effect);
    criticalEffects.push_back(_effect);
    _effect->Activate();
    if (IsPlayer()) {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::FightBattleshipCriticalAddedPlayer);
        // Needs the effect already in criticalEffects, because the sound level is counted from
        // that list.
        RefreshFightCriticitySound();
    } else {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::FightBattleshipCriticalAddedEnemy);
    }
    const Room room = _effect->Room();
    const CriticalEffectType type = _effect->Type();
    // Officers in the room's support docks react before the lock below is applied. Docks that are
    // empty or hold something else fail the cast and are skipped.
    state->ForEachSupportDock(
        [type](IDock& _dock) {
            if (auto* officer = dynamic_cast<DeployableOfficer*>(_dock.CurrentDeployable()))
                officer->ReactToCritical(type);
        },
        room);
    state->LockDockForCriticalRecovery(room);
    OnCriticalAdded.Raise(*this, *_effect);
    state->NotifyRoomStateChange(room);
}

bool BattleshipStateForFight::TryAddCriticalEffect(Room _room, std::span<const CriticalEffectType> _types) {
    Tools::SeededRandomizer* randomizer = FightRandomizer();
    if (randomizer == nullptr) return false;
    CriticalEffectType type{};
    // The condition is tested during the pick, so a type the room cannot take is passed over
    // instead of making the whole attempt fail.
    const bool picked = Tools::ListExtensions::ETryPickOneWithCondition(
        _types, *randomizer, type,
        [&](CriticalEffectType _type) { return CriticalEffectCanBeAdded(_type, _room); });
    if (!picked) return false;
    AddCriticalEffect(CreateCritical(_room, type));
    return true;
}

bool BattleshipStateForFight::TryAddCriticalEffect(std::span<const CriticalEffectType> _types) {
    Tools::SeededRandomizer* randomizer = FightRandomizer();
    if (randomizer == nullptr) return false;
    CriticalEffectType recorded{};
    Room room{};
    const std::span<const Room> rooms(POSSIBLE_CRITIC_ROOMS);
    // The condition on a room itself draws a type into recorded, so picking the room also settles
    // the type, and a room that can take none of the types is refused. A picker that went on
    // testing rooms after accepting one could overwrite recorded with another room's type.
    const bool picked =
        Tools::ListExtensions::ETryPickOneWithCondition(rooms, *randomizer, room, [&](Room _room) {
            if (_room == Room::None) return false;
            return Tools::ListExtensions::ETryPickOneWithCondition(
                _types, *randomizer, recorded,
                [&](CriticalEffectType _type) { return CriticalEffectCanBeAdded(_type, _room); });
        });
    if (!picked) return false;
    AddCriticalEffect(CreateCritical(room, recorded));
    return true;
}

// Breach is left out of the candidates, so this call adds damages or fire.
bool BattleshipStateForFight::TryAddRandomCriticalEffect() {
    static constexpr CriticalEffectType types[] = {CriticalEffectType::damages, CriticalEffectType::fire};
    return TryAddCriticalEffect(types);
}

void BattleshipStateForFight::RemoveCriticalEffect(CriticalEffect& _effect) {
    const auto it = std::find_if(criticalEffects.begin(), criticalEffects.end(),
                                 [&](const auto& _entry) { return _entry.get() == &_effect; });
    if (it == criticalEffects.end()) return;
    const std::shared_ptr<CriticalEffect> effect = *it;  // kept alive through the announcements
    // Erased before Deactivate and the sound refresh, so both already see the battleship without
    // this effect.
    criticalEffects.erase(it);
    effect->Deactivate();
    if (IsPlayer()) {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::FightBattleshipCriticalRemovedPlayer);
        RefreshFightCriticitySound();
    } else {
        WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::FightBattleshipCriticalRemovedEnemy);
    }
    OnCriticalRemoved.Raise(*this, *effect);
    state->NotifyRoomStateChange(effect->Room());
}

// Removes at most one effect, the oldest match; with both filters unset that is the oldest of all.
void BattleshipStateForFight::RemoveCriticalEffect(OptType _type, OptRoom _room) {
    if (CriticalEffect* effect = GetFirstCriticalEffect(_type, _room)) RemoveCriticalEffect(*effect);
}

void BattleshipStateForFight::RemoveAllCriticalEffects() {
    while (!criticalEffects.empty()) {
        const std::size_t before = criticalEffects.size();
        RemoveCriticalEffect(*criticalEffects.back());
        // Stops when the count has not dropped. If a listener adds a new critical each time one is
        // removed, three effects become two and then three again, and the loop would otherwise
        // never end.
        if (criticalEffects.size() == before) break;
    }
}

void BattleshipStateForFight::RefreshFightCriticitySound() {
    // The level is the number of criticals, plus 2 when the ship is dead or its last unbroken hull
    // bar is at or below the threshold. One critical on a ship low on life gives 1 + 2 = 3, the
    // high level. With no unbroken bar left the fraction is taken as 0.
    int level = static_cast<int>(criticalEffects.size());
    const PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    if (life != nullptr) {
        const int bar = life->GetLastNonBrokenHullPartIndex();
        const double fraction = bar >= 0 ? static_cast<double>(life->GetHullPartLifePercent(bar)) : 0.0;
        if (!life->IsAlive() || fraction <= CRITICAL_LIFE_THRESOLD) level += 2;
    }
    // An unchanged level triggers nothing, so callers can refresh freely. A change from 3 to 4
    // triggers the high event again, while a drop to 0 is recorded without an event.
    if (level == currentFightCriticityLevel) return;
    currentFightCriticityLevel = level;
    if (level == 1) WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::FightCriticityLow);
    if (level == 2) WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::FightCriticityMedium);
    if (level >= 3) WwiseEventLinks::TriggerNamedLink(WwiseEventLinkNames::FightCriticityHigh);
}

// The first flag chooses between squadron and weapon docks; support docks are not touched.
void BattleshipStateForFight::SetDocksBreached(bool _squadronDocks, bool _breached) {
    for (const auto& dock : _squadronDocks ? state->SquadronDocks() : state->WeaponDocks()) {
        if (auto* fightDock = dynamic_cast<Dock*>(dock.get())) fightDock->SetIsBreached(_breached);
    }
}

// Heat.

bool BattleshipStateForFight::TryAddHeat(Room _room, float _heat) {
    // These three rooms can be heated; for others the call returns false and changes nothing.
    if (_room != Room::Hull && _room != Room::Squadrons && _room != Room::Weapons) return false;
    const PlayerStatus::BattleshipLife* life = state->BattleshipLife();
    // A false result means that no heat was added: the room is still recovering from a critical,
    // or the regenerating shield is up. A battleship without life data has no shield to stop the
    // heat.
    if (state->IsRoomRecoveringFromCritical(_room) || (life != nullptr && life->HasRegenShieldUp()))
        return false;
    state->AddRoomHeat(_room, _heat);
    // A room without capacity (maximum 0) reads 0 and never overheats.
    if (state->GetRoomHeatNormalizedPercent(_room) >= 1.0f) {
        if (IsPlayer()) CommandCenter::TutorialController::TryStartTutorial("heat", 0.0f, false);
        // The result stays true whether or not the overheating manages to add a critical.
        OverHeat(_room);
    }
    return true;
}

// The first list holds damages alone, so fire becomes possible once damages could not be added to
// this room. Without a battlefield both attempts fail and nothing is added.
void BattleshipStateForFight::OverHeat(Room _room) {
    static constexpr CriticalEffectType first[] = {CriticalEffectType::damages, CriticalEffectType::damages};
    static constexpr CriticalEffectType second[] = {CriticalEffectType::damages, CriticalEffectType::fire};
    if (!TryAddCriticalEffect(_room, first)) TryAddCriticalEffect(_room, second);
}

void BattleshipStateForFight::ShowHeatFeedback(float _heat, Engine::Vector3 _position,
                                               const void* _source) const {
    if (_heat == 0.0f) return;
    std::ostringstream text;
    // The stream writes a minus sign by itself but no plus, so 2.5 needs this to read "+2.5",
    // while -1 already reads "-1".
    if (_heat > 0.0f) text << '+';
    text << _heat;
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return;
    // The colour is the reverse of the sign: gaining heat is bad for the ship and shows as
    // negative, losing it as positive.
    battlefield->RequireDisapearingTextAndIcon(
        _position, text.str(), std::string(HEAT_ICON),
        _heat > 0.0f ? FeedbackColorType::Negative : FeedbackColorType::Positive, _source);
}

}  // namespace Velmora::Fight
