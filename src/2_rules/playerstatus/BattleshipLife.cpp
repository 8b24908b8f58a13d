/*
 * Tracks a battleship's life as a row of bars, where damage eats the last intact bar and the ship
 * lives as long as bar 0 holds life. With a regenerating shield, the last bar is the shield.
 * Damage and healing enter through ChangeBy and end in Decrease or Increase, which change the bar
 * and raise the events. Decrease also stamps the time of the hit; Update compares it with the
 * configured delay and then refills a shield that still holds some life. Weapon protection covers
 * a window of bars that is pinned when a fight starts.
 */
#include "2_rules/playerstatus/BattleshipLife.h"

#include "1_foundation/core/MainScene.h"
#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/playerstatus/BattlefieldNotifications.h"

#include <algorithm>
#include <cmath>

namespace Velmora::PlayerStatus {
namespace {

// The shield tuning of the configuration in use, read on every use; the record's defaults when
// there is no configuration.
const AuxiliarySystemConfiguration& Tuning() {
    static const AuxiliarySystemConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration == nullptr ? defaults : configuration->AuxiliarySystemsConfig();
}

float GameClock() {
    return static_cast<float>(Engine::Time::TimeSinceStart());
}

void PlayHullRepaired() {
    // Repairs made while the menu scene is current stay silent.
    if (Core::MainScene::Current() != SceneName::Menu) {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::HullRepaired);
    }
}

}  // namespace

void BattleshipLife::Init(float _lifeMax, Team _team) {
    hullPartsMaxLife.assign(1, _lifeMax);
    hullPartsLife.assign(1, _lifeMax);
    fractionSum = 0.0f;
    team = _team;
}

void BattleshipLife::AddLifeBar(float _lifeMax) {
    hullPartsMaxLife.push_back(_lifeMax);
    // The bar starts empty so that RepairHullPart can fill it. If an earlier bar is broken, that
    // one is filled instead: [100, 0] becomes [100, 0, 0] and then [100, 100, 0]. The call after
    // that gives the bars the new maximum and refills the intact ones.
    hullPartsLife.push_back(0.0f);
    RepairHullPart();
    SetMaxLifeToAllHullPart(_lifeMax);
}

void BattleshipLife::SetMaxLifeToAllHullPart(float _lifeMax) {
    const int last = LastHullPartIndex();
    for (int i = 0; i <= last; ++i) {
        // The shield's share is rounded down: a factor of 0.5 on 75 gives 37.
        const float max = (hasRegenShield && i == last)
                              ? std::floor(Tuning().ZavozadShieldLifeFactor() * _lifeMax)
                              : _lifeMax;
        hullPartsMaxLife[i] = max;
        // Intact bars are set to the full new maximum, so damage on them is lost; broken bars stay
        // broken.
        if (hullPartsLife[i] > LIFE_EPSILON) hullPartsLife[i] = max;
    }
    OnLifeChange.Raise(*this, 0.0f);
}

void BattleshipLife::SetShieldRegen(float _lifeMax) {
    // Set before the call, which reads the flag to give the last bar its shield maximum.
    hasRegenShield = true;
    SetMaxLifeToAllHullPart(_lifeMax);
}

bool BattleshipLife::Decrease(float _amount, const Fight::IDamageSource*) {
    // Stamped before any check, so even a hit that takes nothing restarts the shield's
    // regeneration delay.
    lastDamageAt = GameClock();
    const int index = GetLastNonBrokenHullPartIndex();
    // Nothing left to damage (a hull without bars, or only a sliver below the break threshold).
    if (index < 0) return false;
    const float life = hullPartsLife[index];
    // A negative (or not-a-number) amount would heal through the damage path: it takes nothing.
    const float taken = std::min(life, std::max(0.0f, _amount));
    bool broke = false;
    // One hit never spills into the next bar: 50 damage on a bar with 30 left takes 30 and the
    // rest is dropped. A remainder at or below the threshold is cut to exactly 0, which IsAlive
    // and the shield checks rely on when they compare with 0.
    if (life - taken <= LIFE_EPSILON && life > LIFE_EPSILON) {
        hullPartsLife[index] = 0.0f;
        // This state is written before the events are raised, so listeners can already read it.
        lastHullPartBrokeAt = GameClock();
        lastDestroyedBarWasShield = hasRegenShield && index == LastHullPartIndex();
        OnHullPartDestroyed.Raise(*this, index);
        OnProtectionStatusChanged.Raise();
        broke = true;
    } else {
        hullPartsLife[index] = life - taken;
    }
    OnLifeChange.Raise(*this, -taken);
    return broke;
}

void BattleshipLife::Increase(int _index, float _amount) {
    if (!IsValidIndex(_index)) {
        Engine::PlatformLog::Assert("Trying to increase hull part " + std::to_string(_index) + " of " +
                                    std::to_string(GetHullPartCount()));
        return;
    }
    hullPartsLife[_index] = std::min(hullPartsMaxLife[_index], hullPartsLife[_index] + _amount);
    // Listeners get the amount asked for, not the amount gained: 30 on a bar at 90 of 100 fills it
    // to 100 and reports 30.
    OnLifeChange.Raise(*this, _amount);
}

bool BattleshipLife::ChangeBy(float _amount, const Fight::IDamageSource* _source) {
    // The fractions are tallied within (-1, 1) but never added on top: every amount is applied
    // as asked, so the totals are what the fight dealt.
    fractionSum += std::fmod(_amount, 1.0f);
    // Brings the tally back into range: 0.6 followed by 0.7 makes 1.3 and leaves 0.3. Negative
    // amounts mirror this, as fmod keeps the sign.
    if (fractionSum >= 1.0f) {
        fractionSum -= 1.0f;
    } else if (fractionSum <= -1.0f) {
        fractionSum += 1.0f;
    }
    if (_amount > 0.0f) {
        // Healing goes to the last intact bar only; it neither revives a broken bar nor carries an
        // excess over to another.
        const int index = GetLastNonBrokenHullPartIndex();
        if (index >= 0) Increase(index, _amount);
        return false;
    }
    return Decrease(std::fabs(_amount), _source);
}

void BattleshipLife::DestroyHullPart() {
    const int index = GetLastNonBrokenHullPartIndex();
    if (index < 0) {
        Engine::PlatformLog::Assert("Trying to destroy a hull part, but no hull part available");
        return;
    }
    // Taking exactly the bar's remaining life breaks it through the normal damage path, with its
    // events and time stamp.
    Decrease(hullPartsLife[index]);
}

void BattleshipLife::RepairHullPart() {
    const int index = GetFirstBrokenHullPartIndex();
    if (index < 0) return;
    // Drops the module index stored longest ago, pairing each repaired bar with one stored module.
    if (!destroyedVisualModuleIndex.empty())
        destroyedVisualModuleIndex.erase(destroyedVisualModuleIndex.begin());
    Increase(index, hullPartsMaxLife[index]);
    OnProtectionStatusChanged.Raise();
    PlayHullRepaired();
}

void BattleshipLife::RepairDamagedHullPart() {
    const int index = GetFirstDamagedHullPartIndex();
    if (index >= 0) {
        Increase(index, hullPartsMaxLife[index]);
        PlayHullRepaired();
    }
    if (hasRegenShield) {
        // Resetting the time makes the delay count from clock zero, so it normally has passed
        // already. A shield at 0 would still not regenerate, so it gets 1 life, which is enough
        // for Update to fill the rest.
        lastDamageAt = 0.0f;
        if (CanReviveShield()) Increase(LastHullPartIndex(), 1.0f);
    }
}

bool BattleshipLife::TryRepairRegenShieldBar() {
    if (!hasRegenShield || GetHullPartCount() == 0 || !CanReviveShield()) return false;
    const int last = LastHullPartIndex();
    // A partly drained shield is refilled as well; only a full one is refused.
    if (hullPartsLife[last] >= hullPartsMaxLife[last]) return false;
    Increase(last, hullPartsMaxLife[last]);
    OnProtectionStatusChanged.Raise();
    return true;
}

bool BattleshipLife::CanReviveShield() const {
    // Reviving a broken shield over a broken earlier bar would hide that bar behind an intact one,
    // and over a hull with no intact bar it would raise a dead battleship.
    const int lastIntact = GetLastNonBrokenHullPartIndex();
    // With four bars, the shield at index 3 may come back when the last intact bar is 2 or 3, but
    // not when it is 1.
    return lastIntact >= 0 && lastIntact >= LastHullPartIndex() - 1;
}

void BattleshipLife::Update(float _deltaTime) {
    if (!IsRegenerating()) {
        wasRegenerating = false;
        return;
    }
    // The notification goes out once per regeneration; a new hit stops the regeneration, which
    // clears the flag for the next one.
    if (!wasRegenerating && Fight::BattlefieldNotifications::HasInstance()) {
        Fight::BattlefieldNotifications::Instance()->RequireNotification(
            team == Team::player ? Fight::NotificationType::ZavozadShieldRegenStartPlayer
                                 : Fight::NotificationType::ZavozadShieldRegenStartEnemy);
    }
    const int last = LastHullPartIndex();
    // The rate fills an empty shield over the configured duration: a maximum of 100 over 5 seconds
    // gives 2 life for a 0.1 second step. Increase caps the last step at the maximum.
    Increase(last, hullPartsMaxLife[last] / Tuning().ZavozadShieldRegenDuration() * _deltaTime);
    wasRegenerating = true;
}

bool BattleshipLife::IsAlive() const {
    if (hullPartsLife.empty()) {
        Engine::PlatformLog::Assert("Battleship should have hull created when asking if it is alive");
        return false;
    }
    return hullPartsLife[0] > 0.0f;
}

bool BattleshipLife::IsLowLife() const {
    if (hullPartsLife.empty()) return false;
    // True only when no bar above the first is intact and the first is under a third, for example
    // 30 of 100. A destroyed hull counts as low too.
    return GetLastNonBrokenHullPartIndex() <= 0 && GetHullPartLifePercent(0) < 0.33f;
}

bool BattleshipLife::CanBeIncreased() const {
    // Looks at the last intact bar alone, the one ChangeBy would heal, so broken bars do not make
    // this true.
    const int index = GetLastNonBrokenHullPartIndex();
    return index >= 0 && hullPartsLife[index] < hullPartsMaxLife[index];
}

float BattleshipLife::GetHullPartLife(int _index) const {
    return IsValidIndex(_index) ? hullPartsLife[_index] : 0.0f;
}

float BattleshipLife::GetHullPartMaxLife(int _index) const {
    return IsValidIndex(_index) ? hullPartsMaxLife[_index] : 0.0f;
}

float BattleshipLife::GetHullPartLifePercent(int _index) const {
    const float max = GetHullPartMaxLife(_index);
    // A fraction from 0 to 1; an invalid index or a zero maximum gives 0 instead of a division by
    // zero.
    return max > 0.0f ? GetHullPartLife(_index) / max : 0.0f;
}

float BattleshipLife::GetTotalHullLife() const {
    float total = 0.0f;
    for (float life : hullPartsLife) total += life;
    return total;
}

int BattleshipLife::GetLastNonBrokenHullPartIndex() const {
    for (int i = LastHullPartIndex(); i >= 0; --i) {
        if (hullPartsLife[i] > LIFE_EPSILON) return i;
    }
    return -1;
}

int BattleshipLife::GetFirstBrokenHullPartIndex() const {
    const int lastIntact = GetLastNonBrokenHullPartIndex();
    // Relies on bars breaking from the end, so the first broken one sits right after the last
    // intact one. With no intact bar this gives 0, and with the last bar intact -1.
    return lastIntact < LastHullPartIndex() ? lastIntact + 1 : -1;
}

int BattleshipLife::GetFirstDamagedHullPartIndex() const {
    // Searches from the end, so the damaged bar with the highest index is returned; broken bars do
    // not count as damaged.
    for (int i = LastHullPartIndex(); i >= 0; --i) {
        if (hullPartsLife[i] >= LIFE_EPSILON && hullPartsLife[i] < hullPartsMaxLife[i]) return i;
    }
    return -1;
}

std::vector<std::string> BattleshipLife::HitSoundMoments() {
    return {std::string(SHIELD_HIT_PLAYER_KEY), std::string(SHIELD_HIT_ENEMY_KEY),
            std::string(ARMOUR_HIT_PLAYER_KEY), std::string(ARMOUR_HIT_ENEMY_KEY)};
}

BattleshipLife::HitKind BattleshipLife::HitKindOf(int _index) const {
    // Tested first, so a shield that also lies in the protected window still sounds as a shield.
    if (hasRegenShield && _index == LastHullPartIndex()) return HitKind::Shield;
    if (IsValidIndex(_index) && IsProtectedAgainstBattleshipWeaponDamage(_index)) return HitKind::Armour;
    return HitKind::Hull;
}

bool BattleshipLife::HasRegenShieldUp() const {
    return hasRegenShield && GetHullPartCount() > 0 && GetLastNonBrokenHullPartIndex() == LastHullPartIndex();
}

float BattleshipLife::ElapsedSinceLastDamage() const {
    return GameClock() - lastDamageAt;
}

bool BattleshipLife::IsInDamageDelay(float _minElapsedDelay) const {
    if (hullPartsLife.empty()) return false;
    const int last = LastHullPartIndex();
    const float elapsed = ElapsedSinceLastDamage();
    // True in the open span between the two delays: with a minimum of 1 and a regeneration delay
    // of 5 seconds, from just after 1 until just before 5.
    return hullPartsLife[last] > 0.0f && hullPartsLife[last] < hullPartsMaxLife[last] &&
           elapsed < Tuning().ZavozadShieldRegenDelay() && elapsed > _minElapsedDelay;
}

bool BattleshipLife::IsRegenerating() const {
    if (!hasRegenShield || hullPartsLife.empty()) return false;
    const int last = LastHullPartIndex();
    // A shield at exactly 0 does not regenerate by itself; it must first be given some life.
    return hullPartsLife[last] > 0.0f && hullPartsLife[last] < hullPartsMaxLife[last] &&
           ElapsedSinceLastDamage() > Tuning().ZavozadShieldRegenDelay();
}

float BattleshipLife::GetRegenDelayPercent(float _delay) const {
    // Progress from `_delay` to the full delay: 3 seconds elapsed, with 1 and 5, gives 0.5. The
    // result is not clamped, and `_delay` must be shorter than the configured delay.
    return (ElapsedSinceLastDamage() - _delay) / (Tuning().ZavozadShieldRegenDelay() - _delay);
}

void BattleshipLife::AddProtectionToBattleshipWeapon() {
    ++weaponProtectionCount;
    OnProtectionStatusChanged.Raise();
}

void BattleshipLife::RemoveProtectionToBattleshipWeapons(int) {
    --weaponProtectionCount;
}

bool BattleshipLife::IsProtectedAgainstBattleshipWeaponDamage(int _hullPartModuleIndex) const {
    const int last = GetLastNonBrokenHullPartIndex();
    const int start = fightOccuring ? weaponProtectionStartIndex : last;
    const int index = _hullPartModuleIndex == -1 ? last : _hullPartModuleIndex;
    // The window holds as many bars as there are protections and ends at `start`: start 3 with 2
    // protections covers bars 2 and 3, and no protection covers none. During a fight `start` is
    // fixed, so once those two break, bar 1 is exposed; outside a fight the window follows the
    // last intact bar. An index of -1 asks about that last intact bar.
    return start - weaponProtectionCount + 1 <= index && index <= start;
}

void BattleshipLife::FightStarted() {
    fightOccuring = true;
    // Must be taken at the start, while the bars are as they enter the fight; later breaks must
    // not move the window.
    weaponProtectionStartIndex = GetLastNonBrokenHullPartIndex();
}

void BattleshipLife::FightEnded() {
    fightOccuring = false;
    // The window follows the last intact bar again from here, so the protected bars may have
    // changed.
    OnProtectionStatusChanged.Raise();
}

void BattleshipLife::StoreDamagedHullModuleIndex(std::int32_t _intactModuleToDestroyIndex) {
    // Each module is stored once, in order of destruction, because RepairHullPart removes from the
    // front.
    if (std::find(destroyedVisualModuleIndex.begin(), destroyedVisualModuleIndex.end(),
                  _intactModuleToDestroyIndex) == destroyedVisualModuleIndex.end()) {
        destroyedVisualModuleIndex.push_back(_intactModuleToDestroyIndex);
    }
}

}  // namespace Velmora::PlayerStatus
