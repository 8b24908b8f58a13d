#pragma once

#include "1_foundation/core/IUpdatable.h"
#include "1_foundation/definitions/Team.h"

#include "1_foundation/engine/Event.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Fight {
class IDamageSource;
}

namespace Velmora::PlayerStatus {

// The hull of one battleship as ordered bars, each with a life and a maximum. Damage strikes the
// last intact bar and never spills over; a broken bar stays at 0 until repaired, and a repair
// refills the first broken one, so intact bars always form a prefix. The battleship is dead when
// its first bar is empty. Optionally the last bar is a shield that refills by itself after a quiet
// delay. It also keeps the protection band against battleship-weapon damage and the hull modules
// the top view shows destroyed.
//
// Stepped every frame with the scaled frame time while its battleship's status view is shown.
class BattleshipLife : public IUpdatable {
public:
    // A bar at or below this life is broken.
    static constexpr float LIFE_EPSILON = 0.001f;

    // What a hit strikes, each heard with a sound of its own: the regenerating shield, an armoured
    // bar (one of the band protected against battleship weapons) or the bare hull.
    enum class HitKind { Shield, Armour, Hull };
    // The sound keys of a hit on the shield and on an armour bar, the player's and the enemy's; a
    // hit on the bare hull fires the hull parts' own named links.
    static constexpr std::string_view SHIELD_HIT_PLAYER_KEY = "hull=shield|damage_player";
    static constexpr std::string_view SHIELD_HIT_ENEMY_KEY = "hull=shield|damage_enemy";
    static constexpr std::string_view ARMOUR_HIT_PLAYER_KEY = "hull=armour|damage_player";
    static constexpr std::string_view ARMOUR_HIT_ENEMY_KEY = "hull=armour|damage_enemy";
    // Those keys, for the content check.
    static std::vector<std::string> HitSoundMoments();

    // (life, change)
    Engine::Event<BattleshipLife&, float> OnLifeChange;
    // (life, index of the bar that broke)
    Engine::Event<BattleshipLife&, int> OnHullPartDestroyed;
    // The band, the fight mark or the set of intact bars changed.
    Engine::Event<> OnProtectionStatusChanged;

    BattleshipLife() = default;
    BattleshipLife(const BattleshipLife&) = delete;
    BattleshipLife& operator=(const BattleshipLife&) = delete;
    virtual ~BattleshipLife() = default;

    // --- Shape
    // One full bar of `_lifeMax`; the fraction sum restarts and the side is kept.
    void Init(float _lifeMax, Team _team);
    // Appends a broken bar, repairs the first broken bar, then sets every maximum to `_lifeMax`.
    void AddLifeBar(float _lifeMax);
    // Every bar's maximum becomes `_lifeMax` (the shield's the floor of its share of it); intact
    // bars are refilled, broken ones stay at 0.
    void SetMaxLifeToAllHullPart(float _lifeMax);
    // Makes the last bar a regenerating shield, then sets the maximums.
    void SetShieldRegen(float _lifeMax);

    // --- Life
    // Damage on the last intact bar; true when it broke. The source is not used.
    bool Decrease(float _amount, const Fight::IDamageSource* _source = nullptr);
    // Adds to the bar, up to its maximum, and raises OnLifeChange with the amount asked.
    void Increase(int _index, float _amount);
    // The fight's signed entry: a positive amount heals the last intact bar (false), a negative
    // one damages it (Decrease's answer). The amount is applied as asked.
    bool ChangeBy(float _amount, const Fight::IDamageSource* _source = nullptr);
    // Breaks exactly the last intact bar.
    void DestroyHullPart();
    // Refills the first broken bar.
    void RepairHullPart();
    // After a won fight: refills the first damaged bar, and revives a broken shield with 1 life.
    void RepairDamagedHullPart();
    // Refills a shield below its maximum, a broken one included; true when it did.
    bool TryRepairRegenShieldBar();

    // Shield regeneration.
    void Update(float _deltaTime) override;

    // --- Queries
    bool IsAlive() const;
    // Only the first bar is left (or none) and it is below a third of its maximum.
    bool IsLowLife() const;
    // There is an intact bar and the last one is below its maximum.
    bool CanBeIncreased() const;
    int GetHullPartCount() const { return static_cast<int>(hullPartsLife.size()); }
    int LastHullPartIndex() const { return GetHullPartCount() - 1; }
    float GetHullPartLife(int _index) const;
    float GetHullPartMaxLife(int _index) const;
    // Life over maximum, 0 for a bar without a maximum.
    float GetHullPartLifePercent(int _index) const;
    float GetTotalHullLife() const;
    // The last bar above LIFE_EPSILON, or -1.
    int GetLastNonBrokenHullPartIndex() const;
    int GetNonBrokenHullPartCount() const { return GetLastNonBrokenHullPartIndex() + 1; }
    int GetBrokenHullPartCount() const { return GetHullPartCount() - GetLastNonBrokenHullPartIndex() - 1; }
    // The first broken bar when some bar is broken, else -1.
    int GetFirstBrokenHullPartIndex() const;
    // The last intact bar below its maximum, or -1.
    int GetFirstDamagedHullPartIndex() const;
    // What a hit on the bar at `_index` strikes.
    HitKind HitKindOf(int _index) const;
    bool HasRegenShield() const { return hasRegenShield; }
    void SetHasRegenShield(bool _hasRegenShield) { hasRegenShield = _hasRegenShield; }
    // The shield is the last intact bar.
    bool HasRegenShieldUp() const;
    bool LastDestroyedBarWasShield() const { return lastDestroyedBarWasShield; }
    void SetLastDestroyedBarWasShield(bool _value) { lastDestroyedBarWasShield = _value; }
    // Whether a bar broke at or after `_time` (game clock).
    bool HasLostHullAfter(float _time) const { return _time <= lastHullPartBrokeAt; }
    // The last bar is damaged but not broken, and the quiet time since the last damage lies
    // between `_minElapsedDelay` and the regeneration delay.
    bool IsInDamageDelay(float _minElapsedDelay) const;
    // A damaged, unbroken shield whose quiet time has passed the regeneration delay.
    bool IsRegenerating() const;
    // How far the wait before regeneration has gone, from `_delay`; not clamped.
    float GetRegenDelayPercent(float _delay) const;
    float FractionSum() const { return fractionSum; }
    Team GetTeam() const { return team; }

    // --- Protection band and fight mark
    void AddProtectionToBattleshipWeapon();
    // One protection less; no event.
    void RemoveProtectionToBattleshipWeapons(int _hullPart = -1);
    int WeaponProtectionCount() const { return weaponProtectionCount; }
    // Whether the bar lies in the band; -1 stands for the last intact bar.
    bool IsProtectedAgainstBattleshipWeaponDamage(int _hullPartModuleIndex) const;
    void FightStarted();
    void FightEnded();
    bool FightOccuring() const { return fightOccuring; }

    // --- Top-view modules
    void StoreDamagedHullModuleIndex(std::int32_t _intactModuleToDestroyIndex);
    const std::vector<std::int32_t>& DestroyedVisualModuleIndex() const { return destroyedVisualModuleIndex; }

private:
    bool IsValidIndex(int _index) const { return _index >= 0 && _index < GetHullPartCount(); }
    // Seconds of game clock since the last damage.
    float ElapsedSinceLastDamage() const;
    // A shield may be revived only over a hull whose earlier bars are all intact.
    bool CanReviveShield() const;

    std::vector<float> hullPartsMaxLife;
    std::vector<float> hullPartsLife;
    std::vector<std::int32_t> destroyedVisualModuleIndex;
    float lastHullPartBrokeAt = 0.0f;
    bool fightOccuring = false;
    std::int32_t weaponProtectionCount = 0;
    std::int32_t weaponProtectionStartIndex = 0;
    bool hasRegenShield = false;
    float lastDamageAt = 0.0f;
    bool lastDestroyedBarWasShield = false;
    float fractionSum = 0.0f;
    bool wasRegenerating = false;
    Team team = Team::none;
};

}  // namespace Velmora::PlayerStatus
