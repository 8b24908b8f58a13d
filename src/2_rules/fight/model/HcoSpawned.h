#pragma once

#include "1_foundation/definitions/HcoSpawnedData.h"
#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/IWithInfo.h"

#include <limits>
#include <string>
#include <vector>

namespace Velmora::Fight {

class IHcoSpawnedSource;

// Something a hit or an environment strike leaves on a cell: a damage-over-time zone, a mine that
// hurts whatever enters, a space instability that throws units to a distant ring of cells, a field
// that sends units back to their dock, a blocking obstacle or an aura of modifiers. It cannot be
// attacked and acts on the units on (or just through) its cell. A newer spawned unit on the same
// cell replaces it; it also ends when its life span runs out (-1: never).
class HcoSpawned : public HexCellObject, public Tools::IWithInfo {
public:
    static constexpr float INFINITE_LIFE_SPAN = -1.0f;
    static constexpr float DOT_DAMAGE = 1.0f;

    HcoSpawned(const HcoSpawnedData& _data, const IHcoSpawnedSource* _source = nullptr,
               PlayerStatus::Team _team = PlayerStatus::Team::all);
    ~HcoSpawned() override;

    static const FightObjectClass& StaticClass();
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }
    HexCellObjectKind Kind() const override { return HexCellObjectKind::Spawned; }

    bool ShouldBeRemoved() const override;
    void Update(float _deltaTime) override;
    void CleanUponRemoval() override;
    bool AllowsPropagation() const override { return isBlocking || isTakingSpace; }
    std::string ToString() const override;

    // IDamageSource.
    bool IsAbleToPierceArmor() const override { return data.isAbleToPierceArmor; }
    bool NoFieldDamage() const override { return false; }
    bool NoBuffer() const override { return data.damagePerSec > 0.0f; }
    float HeatFactor() const override { return 1.0f; }
    float HeatAdditional() const override { return 0.0f; }
    bool ForceShieldBlast() const override { return true; }

    const HcoSpawnedData& Data() const { return data; }
    float LifeSpanDuration() const { return data.hcoLifeSpan; }
    float LifeSpanDurationTimer() const { return lifeSpanDurationTimer; }
    void SetLifeSpanDurationTimer(float _timer) { lifeSpanDurationTimer = _timer; }
    float DamagePerSeconds() const { return data.damagePerSec; }
    // No damage over time at all for a rate of 0 or below.
    bool HasDamageOverTime() const { return data.damagePerSec > 0.0f; }
    float DamageTimer() const { return damageTimer; }
    void SetDamageTimer(float _timer) { damageTimer = _timer; }
    bool HasTeleport() const { return data.teleportDistance > 0; }
    bool HasUnsummon() const { return data.unsummon; }
    bool SourceIsProjectile() const { return sourceIsProjectile; }

    // Info texts and the data's editor label and view keys.
    std::string Name() const override;
    std::string Info() const override;
    static std::string SpawnedHcoVizPrefabKey(const HcoSpawnedData& _data) {
        return KeyToPrefabVizKey(_data.spawnedHcoKey);
    }
    static std::string SpawnedHcoUIPrefabKey(const HcoSpawnedData& _data) {
        return KeyToPrefabUIKey(_data.spawnedHcoKey);
    }
    static std::string EditorLabel(const HcoSpawnedData& _data, const std::string& _previousLabel);

    void RegisterRisks();
    void UnRegisterRisks();
    void AddModifiers();
    void AddModifiersTo(HexCellObject& _unit);
    void RefreshCandidateGabarit();
    void TryTeleport();
    bool TryTeleportHco(HexCellObject& _unit, const std::vector<HexCell*>& _candidates);
    bool HasNewerHcoGenericOnMainCell() const;

protected:
    void RegisterOnMainCell() override;
    void CleanMainCell() override;

private:
    void OnHcoAddedOnMyCellCb(HexCell& _cell, const std::shared_ptr<IHexCellObject>& _unit);
    void Unsummon();

    HcoSpawnedData data;
    std::vector<const HexCellObject*> alreadyNotifiedUnits;
    float lifeSpanDurationTimer;
    float damageTimer = std::numeric_limits<float>::infinity();
    bool sourceIsProjectile;
    std::vector<HexCell*> candidatesCellDest;
    bool shouldTryTeleport = false;
    bool hasUpdatedAtLeastOnce = false;
    HexCell* riskCell = nullptr;
    Engine::Subscription cellSubscription;
};

}  // namespace Velmora::Fight
