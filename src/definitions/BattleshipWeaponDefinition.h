#pragma once

#include "definitions/GenericDefinitionWithIcon.h"
#include "fight/model/WeaponData.h"
#include "playerstatus/Team.h"

#include <string>

namespace Velmora::Fight {

// A weapon a battleship can dock: its statistics, visual (by template id) and sound path.
class BattleshipWeaponDefinition : public GenericDefinitionWithIcon {
public:
    std::string_view ClassName() const override { return "BattleshipWeaponDefinition"; }

    const Fight::WeaponData& WeaponData() const { return weaponData; }
    const std::string& WeaponVizId() const { return weaponVizId; }
    const std::string& AssetPath() const { return assetPath; }
    bool AssetOverride() const { return assetPathOverride; }
    PlayerStatus::Team Team() const { return PlayerStatus::Team::none; }

    // "velx.definition.weapon." followed by the id.
    std::string I18nNameKey() const { return "velx.definition.weapon." + Id(); }
    float DamagePerFire() const;
    float FireBySecond() const { return weaponData.fireBySeconds; }
    float BaseFireBySecond() const { return weaponData.fireBySeconds; }
    // The cells a shot damages: the flak impact's when it has one, else the projectile's shape's.
    int GabaritDamagedCellCount() const;
    bool IsDoingDamage() const;
    bool HasMultipleTargets() const;
    bool IsMultipleTargetDamageWeapon() const { return IsDoingDamage() && HasMultipleTargets(); }
    bool IsNoDamageSpecialEffectWeapon() const;
    bool IsAbleToDamageBattleship() const;
    bool IsAbleToDamageUnits() const;
    float GabaritDamage() const { return DamagePerFire() * static_cast<float>(GabaritDamagedCellCount()); }
    // The value of the "tier" tag; 0 with a report when it is missing or not a number.
    int Tier() const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("weaponData", weaponData);
        _v("weaponVizId", weaponVizId);
        _v("assetPathOverride", assetPathOverride);
        _v("assetPath", assetPath);
    }

private:
    Fight::WeaponData weaponData;
    std::string weaponVizId;
    bool assetPathOverride = false;
    std::string assetPath;
};

}  // namespace Velmora::Fight
