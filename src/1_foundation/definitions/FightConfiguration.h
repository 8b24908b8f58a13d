/*
 * Holds the numbers, ids and nested settings of a fight in one object that a visitor fills and the
 * rest of the game reads. Data enters through Visit, which hands out each member by reference
 * under a text key; the getters then return the members unchanged. A few methods compute instead,
 * combining members with the current run, a randomizer or the auxiliary system settings given by
 * the caller. Visit should therefore run before any reader, since until then the getters return
 * the defaults written beside the members.
 */
#pragma once

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/BossSuperPowerConfiguration.h"
#include "1_foundation/definitions/DistributionCurve.h"
#include "1_foundation/definitions/HcoAbilitySettings.h"

#include "1_foundation/tools/SeededRandomizer.h"

#include <string>
#include <vector>

namespace Velmora {

// Tuning of the real-time fight: regeneration and poison, critical-effect recovery and fire, room
// cooling, buffer times, hull-destruction repulsion, surrender thresholds, environment chances per
// sector, battery capture times, the meltdown formula and the effect visuals. It owns the unit
// ability settings and the boss super-power tuning. Read-only once loaded.
class FightConfiguration {
public:
    // The plain getters return numbers and flags by value, while the curve, settings, lists and
    // texts come back as references into this object. Such a reference must not outlive the
    // configuration, and it shows the new content if Visit writes to the member again.
    float LifePerTick() const { return lifePerTick; }
    float HullCriticalRecoveryDuration() const { return hullCriticalRecoveryDuration; }
    float SquadronCriticalRecoveryDuration() const { return squadronCriticalRecoveryDuration; }
    float WeaponCriticalRecoveryDuration() const { return weaponCriticalRecoveryDuration; }
    float FireBeingRepairedPropagationFactor() const { return fireBeingRepairedPropagationFactor; }
    float FirePropagationDelay() const { return firePropagationDelay; }
    float FireDamageByCritic() const { return fireDamageByCritic; }
    float RoomCoolingBySec() const { return roomCoolingBySec; }
    float CriticalRepairTime() const { return criticalRepairTime; }
    int MaxMinorTier() const { return maxMinorTier; }
    int MaxMajorTier() const { return maxMajorTier; }
    float AdditionalRewardFactorBySector() const { return additionalRewardFactorBySector; }
    float ActionBufferTime() const { return actionBufferTime; }
    float InterceptionImunityTimeBuffer() const { return interceptionImunityTimeBuffer; }
    // Strength, reach and both durations of the repulsion are whole numbers, so a fraction such as
    // 3.5 cannot be kept in them.
    int HullDestructionRepelStrength() const { return hullDestructionRepelStrength; }
    int HullDestructionRepelReach() const { return hullDestructionRepelReach; }
    int HullDestructionRepelDurationPlayer() const { return hullDestructionRepelDurationPlayer; }
    int HullDestructionRepelDurationEnemy() const { return hullDestructionRepelDurationEnemy; }
    int StrongAgainstDamageFactor() const { return strongAgainstDamageFactor; }
    bool SetRoomOnBattleshipPart() const { return setRoomOnBattleshipPart; }
    int MaxTeleportDistance() const { return maxTeleportDistance; }
    const DistributionCurve& BattleshipDieAnimCurve() const { return battleshipDieAnimCurve; }
    // The base time before any factor. The healing methods apply the factors themselves, so a
    // caller that needs a squadron's real healing should ask them rather than divide by this
    // value.
    float DockedSquadronRepairTime() const { return dockedSquadronRepairTime; }
    float RegenHealthPerSeconds() const { return regenHealthPerSeconds; }
    float PoisonPercentHealthPerSeconds() const { return poisonPercentHealthPerSeconds; }
    float GenericSlowFactor() const { return genericSlowFactor; }
    // The surrender values are only stored here. No method of this class combines them or rolls
    // the probability.
    int SurrenderMaxPlayerDamagedSquadron() const { return surrenderMaxPlayerDamagedSquadron; }
    int SurrenderMinEnemyRemainingSquadron() const { return surrenderMinEnemyRemainingSquadron; }
    int SurrenderMaxPlayerLostHullBar() const { return surrenderMaxPlayerLostHullBar; }
    int SurrenderMinEnemyLostHullBar() const { return surrenderMinEnemyLostHullBar; }
    float SurrenderMinTimeElapsed() const { return surrenderMinTimeElapsed; }
    float SurrenderProbability() const { return surrenderProbability; }
    const HcoAbilitySettings& HcoAbilities() const { return hcoAbilities; }
    // Entry 0 belongs to sector 1. Reading the list directly means subtracting 1 and checking the
    // range, which RollHasEnvironmentForSector already does.
    const std::vector<float>& EnvironmentChanceBySector() const { return environmentChanceBySector; }
    float MeteorShowerDamages() const { return meteorShowerDamages; }
    float AntiBattleshipCaptureTime() const { return antiBattleshipCaptureTime; }
    float AntiSquadronCaptureTime() const { return antiSquadronCaptureTime; }
    float HealCaptureTime() const { return healCaptureTime; }
    // A fraction of the unit's life, not a number out of a hundred: 0.3 takes 30 percent.
    float MeltdownDamagePercent() const { return meltdownDamagePercent; }
    // The flat part of the meltdown formula, added after the share is rounded. A unit with 0 life
    // would still give exactly this damage.
    float MeltdownMinDamage() const { return meltdownMinDamage; }
    const std::string& SquadronVizPrefabId() const { return squadronVizPrefabId; }
    const std::string& BattleshipRoomLifeSprite() const { return battleshipRoomLifeSprite; }
    const std::string& BattleshipRoomSquadronsSprite() const { return battleshipRoomSquadronsSprite; }
    const std::string& BattleshipRoomWeaponsSprite() const { return battleshipRoomWeaponsSprite; }
    const std::string& FreezeFXPrefabId() const { return freezeFXPrefabId; }
    const std::string& StunFXPrefabId() const { return stunFXPrefabId; }
    const std::string& InvincibleFXPrefabId() const { return invincibleFXPrefabId; }
    const std::string& TeslaDotFXPrefabId() const { return teslaDotFXPrefabId; }
    const std::string& RegenFXPrefabId() const { return regenFXPrefabId; }
    const std::string& PoisonFXPrefabId() const { return poisonFXPrefabId; }
    const std::string& SlowFXPrefabId() const { return slowFXPrefabId; }
    const std::string& KbDamageBoostFXPrefabId() const { return kbDamageBoostFXPrefabId; }
    const std::string& ChurchDamageBoostFXPrefabId() const { return churchDamageBoostFXPrefabId; }
    const std::string& PhalanxDamageBoostFXPrefabId() const { return phalanxDamageBoostFXPrefabId; }
    const std::string& PhalanxTortoiseBoostFXPrefabId() const { return phalanxTortoiseBoostFXPrefabId; }
    const std::string& AuroraDamageFXPrefabId() const { return auroraDamageFXPrefabId; }
    const std::string& CoreBlasterExplosionPrefabId() const { return coreBlasterExplosionPrefabId; }
    const std::string& HullShieldExplosionPrefabId() const { return hullShieldExplosionPrefabId; }
    const std::string& PathDefaulTexture() const { return pathDefaulTexture; }
    const std::string& PathControlledTexture() const { return pathControlledTexture; }
    // The return type is qualified because the method has the same name as the type, and inside
    // the class the bare name means the method.
    const Velmora::BossSuperPowerConfiguration& BossSuperPowerConfiguration() const {
        return bossSuperPowerConfiguration;
    }

    // Run-dependent values, from the current run's difficulty record; 0 outside a run.
    float AdditionalEnemySquadronLockDuration() const;
    // The difficulty record's value is converted to float here, so callers should not expect an
    // integer type.
    float VisitedSectorPOIForDifficultyIncrease() const;

    // Whether the fight being set up gets an environment, from the chance of the current run's
    // sector (chance 0 outside a run or for a sector without a chance). Always exactly one draw.
    bool RollHasEnvironment(Tools::SeededRandomizer& _randomizer) const;
    // The same for a given sector number, counted from 1.
    bool RollHasEnvironmentForSector(int _sector, Tools::SeededRandomizer& _randomizer) const;

    // Life a docked squadron regains in one step, never past full life. The repair time is scaled
    // by the repair-drones and Vidiza-mutator factors of `_auxiliarySystems` when the flags say so.
    float GetAmountHealed(float _deltaTime, float _maxLife, float _currentLife, bool _withAuxiliarySystem,
                          bool _withActiveVidizaMutator,
                          const AuxiliarySystemConfiguration& _auxiliarySystems) const;
    // Seconds until a docked squadron is fully healed.
    float GetTimeBeforeHealed(float _maxLife, float _currentLife, bool _withAuxiliarySystem,
                              bool _withActiveVidizaMutator,
                              const AuxiliarySystemConfiguration& _auxiliarySystems) const;
    // Damage of a meltdown against a unit of `_life`: the flat part plus the share of the life,
    // rounded half to even.
    float GetMeltDownDamage(float _life) const;

    // One list of keys serves every visitor, whether it reads or writes. A new member needs a line
    // here as well as a declaration below; without it the member keeps its default and no visitor
    // sees it. The method is not const because members are passed as modifiable references, so
    // even a visitor that only reads needs a modifiable object.
    template <class V>
    void Visit(V& _v) {
        // The keys are plain text that the compiler does not compare with the member names.
        // Renaming a member leaves its key intact, while changing a key changes the name under
        // which visitors know the value.
        _v("lifePerTick", lifePerTick);
        _v("hullCriticalRecoveryDuration", hullCriticalRecoveryDuration);
        _v("squadronCriticalRecoveryDuration", squadronCriticalRecoveryDuration);
        _v("weaponCriticalRecoveryDuration", weaponCriticalRecoveryDuration);
        _v("fireBeingRepairedPropagationFactor", fireBeingRepairedPropagationFactor);
        _v("firePropagationDelay", firePropagationDelay);
        _v("fireDamageByCritic", fireDamageByCritic);
        _v("roomCoolingBySec", roomCoolingBySec);
        _v("criticalRepairTime", criticalRepairTime);
        _v("maxMinorTier", maxMinorTier);
        _v("maxMajorTier", maxMajorTier);
        _v("additionalRewardFactorBySector", additionalRewardFactorBySector);
        _v("actionBufferTime", actionBufferTime);
        _v("interceptionImunityTimeBuffer", interceptionImunityTimeBuffer);
        _v("hullDestructionRepelStrength", hullDestructionRepelStrength);
        _v("hullDestructionRepelReach", hullDestructionRepelReach);
        _v("hullDestructionRepelDurationPlayer", hullDestructionRepelDurationPlayer);
        _v("hullDestructionRepelDurationEnemy", hullDestructionRepelDurationEnemy);
        _v("strongAgainstDamageFactor", strongAgainstDamageFactor);
        _v("setRoomOnBattleshipPart", setRoomOnBattleshipPart);
        _v("maxTeleportDistance", maxTeleportDistance);
        // Passed whole, like the ability settings and the boss super-power tuning, so a visitor
        // must accept these class types besides numbers, flags, texts and the list of floats.
        _v("battleshipDieAnimCurve", battleshipDieAnimCurve);
        _v("dockedSquadronRepairTime", dockedSquadronRepairTime);
        _v("regenHealthPerSeconds", regenHealthPerSeconds);
        _v("poisonPercentHealthPerSeconds", poisonPercentHealthPerSeconds);
        _v("genericSlowFactor", genericSlowFactor);
        _v("surrenderMaxPlayerDamagedSquadron", surrenderMaxPlayerDamagedSquadron);
        _v("surrenderMinEnemyRemainingSquadron", surrenderMinEnemyRemainingSquadron);
        _v("surrenderMaxPlayerLostHullBar", surrenderMaxPlayerLostHullBar);
        _v("surrenderMinEnemyLostHullBar", surrenderMinEnemyLostHullBar);
        _v("surrenderMinTimeElapsed", surrenderMinTimeElapsed);
        _v("surrenderProbability", surrenderProbability);
        _v("hcoAbilities", hcoAbilities);
        // The order of the entries carries meaning: moving one gives its chance to another sector.
        _v("environmentChanceBySector", environmentChanceBySector);
        _v("meteorShowerDamages", meteorShowerDamages);
        _v("antiBattleshipCaptureTime", antiBattleshipCaptureTime);
        _v("antiSquadronCaptureTime", antiSquadronCaptureTime);
        _v("healCaptureTime", healCaptureTime);
        _v("meltdownDamagePercent", meltdownDamagePercent);
        _v("meltdownMinDamage", meltdownMinDamage);
        _v("squadronVizPrefabId", squadronVizPrefabId);
        _v("battleshipRoomLifeSprite", battleshipRoomLifeSprite);
        _v("battleshipRoomSquadronsSprite", battleshipRoomSquadronsSprite);
        _v("battleshipRoomWeaponsSprite", battleshipRoomWeaponsSprite);
        _v("freezeFXPrefabId", freezeFXPrefabId);
        _v("stunFXPrefabId", stunFXPrefabId);
        _v("invincibleFXPrefabId", invincibleFXPrefabId);
        _v("teslaDotFXPrefabId", teslaDotFXPrefabId);
        _v("regenFXPrefabId", regenFXPrefabId);
        _v("poisonFXPrefabId", poisonFXPrefabId);
        _v("slowFXPrefabId", slowFXPrefabId);
        _v("kbDamageBoostFXPrefabId", kbDamageBoostFXPrefabId);
        _v("churchDamageBoostFXPrefabId", churchDamageBoostFXPrefabId);
        _v("phalanxDamageBoostFXPrefabId", phalanxDamageBoostFXPrefabId);
        _v("phalanxTortoiseBoostFXPrefabId", phalanxTortoiseBoostFXPrefabId);
        _v("auroraDamageFXPrefabId", auroraDamageFXPrefabId);
        _v("coreBlasterExplosionPrefabId", coreBlasterExplosionPrefabId);
        _v("hullShieldExplosionPrefabId", hullShieldExplosionPrefabId);
        _v("pathDefaulTexture", pathDefaulTexture);
        _v("pathControlledTexture", pathControlledTexture);
        _v("bossSuperPowerConfiguration", bossSuperPowerConfiguration);
    }

private:
    // These initial values stay in force for any key a visitor does not assign, so changing one
    // alters the game wherever the data leaves that key out.
    float lifePerTick = 15.0f;
    // Hull, squadron and weapon recovery start equal at 5 but are independent; changing one does
    // not move the others.
    float hullCriticalRecoveryDuration = 5.0f;
    float squadronCriticalRecoveryDuration = 5.0f;
    float weaponCriticalRecoveryDuration = 5.0f;
    float fireBeingRepairedPropagationFactor = 0.5f;
    float firePropagationDelay = 10.0f;
    float fireDamageByCritic = 6.0f;
    float roomCoolingBySec = 1.5f;
    float criticalRepairTime = 20.0f;
    int maxMinorTier = 2;
    int maxMajorTier = 4;
    float additionalRewardFactorBySector = 0.2f;
    float actionBufferTime = 0.2f;
    float interceptionImunityTimeBuffer = 1.2f;
    int hullDestructionRepelStrength = 4;
    int hullDestructionRepelReach = 3;
    // The duration is kept separately for each side, 7 for the player and 4 for the enemy, so the
    // two can be tuned apart.
    int hullDestructionRepelDurationPlayer = 7;
    int hullDestructionRepelDurationEnemy = 4;
    int strongAgainstDamageFactor = 2;
    bool setRoomOnBattleshipPart = true;
    int maxTeleportDistance = 0;
    // The empty braces value-initialize the curve, so it has no indeterminate members even if its
    // type is a plain aggregate. The other nested settings do the same.
    DistributionCurve battleshipDieAnimCurve{};
    // Seconds from no life to full life, whatever the maximum. Without factors, a squadron of 400
    // life regains 5 per second and one of 200 regains 2.5, and both need 80 seconds. It is a
    // divisor in the healing rate, so data must keep it above zero.
    float dockedSquadronRepairTime = 80.0f;
    float regenHealthPerSeconds = 1.0f;
    float poisonPercentHealthPerSeconds = 0.0f;
    float genericSlowFactor = 0.4f;
    int surrenderMaxPlayerDamagedSquadron = 1;
    int surrenderMinEnemyRemainingSquadron = 0;
    int surrenderMaxPlayerLostHullBar = 1;
    int surrenderMinEnemyLostHullBar = 1;
    float surrenderMinTimeElapsed = 30.0f;
    float surrenderProbability = 0.5f;
    HcoAbilitySettings hcoAbilities{};
    // Starts empty, and then every sector falls back to chance 0 with an assert. Three entries
    // cover sectors 1 to 3, so a fourth sector needs a fourth entry. Each value goes to the
    // randomizer's percent test as it is, without scaling.
    std::vector<float> environmentChanceBySector;
    float meteorShowerDamages = 25.0f;
    // The three capture times share the default of 15 but are separate values, one for each
    // battery kind.
    float antiBattleshipCaptureTime = 15.0f;
    float antiSquadronCaptureTime = 15.0f;
    float healCaptureTime = 15.0f;
    // Together with the minimum below, a unit of 200 life takes 60 as its share plus 30 flat, 90
    // in all.
    float meltdownDamagePercent = 0.3f;
    // For any life of zero or more this is also the lowest damage the formula can return, because
    // the share is added to it rather than compared with it.
    float meltdownMinDamage = 30.0f;
    std::string squadronVizPrefabId;
    std::string battleshipRoomLifeSprite;
    std::string battleshipRoomSquadronsSprite;
    std::string battleshipRoomWeaponsSprite;
    std::string freezeFXPrefabId;
    std::string stunFXPrefabId;
    std::string invincibleFXPrefabId;
    std::string teslaDotFXPrefabId;
    std::string regenFXPrefabId;
    std::string poisonFXPrefabId;
    std::string slowFXPrefabId;
    std::string kbDamageBoostFXPrefabId;
    std::string churchDamageBoostFXPrefabId;
    std::string phalanxDamageBoostFXPrefabId;
    std::string phalanxTortoiseBoostFXPrefabId;
    std::string auroraDamageFXPrefabId;
    std::string coreBlasterExplosionPrefabId;
    // The only text member with an initial value. The others get theirs from a visitor.
    std::string hullShieldExplosionPrefabId = "battleship-shield-destruction-effect";
    std::string pathDefaulTexture;
    std::string pathControlledTexture;
    // Qualified for the same reason as the getter's return type: the bare name would find the
    // method.
    Velmora::BossSuperPowerConfiguration bossSuperPowerConfiguration{};

    // The effective repair time behind both healing methods. Any further repair bonus belongs
    // here, because adding it to just one of them would make the predicted time disagree with the
    // life regained each step. The result is computed anew at each call, so a flag that changes
    // during a fight takes effect at the next step.
    float GetDockedSquadronRepairTime(bool _withAuxiliarySystem, bool _withActiveVidizaMutator,
                                      const AuxiliarySystemConfiguration& _auxiliarySystems) const;
};

}  // namespace Velmora
