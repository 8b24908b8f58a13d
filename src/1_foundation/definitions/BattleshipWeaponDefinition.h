#pragma once

#include "1_foundation/definitions/GenericDefinitionWithIcon.h"
#include "1_foundation/definitions/IBattleshipProp.h"
#include "1_foundation/definitions/IBattleshipWeapon.h"
#include "1_foundation/definitions/IDefinitionI18n.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/definitions/WeaponData.h"
#include "1_foundation/tools/IWwiseEventHolder.h"

#include <span>
#include <string>
#include <string_view>

namespace Velmora::Fight {

// A weapon a battleship can dock: its statistics, visual (by template id) and sound path. Shown by
// panels through IBattleshipWeapon like a weapon owned during a run; it belongs to no side.
class BattleshipWeaponDefinition : public GenericDefinitionWithIcon,
                                   public IDefinitionI18n,
                                   public IBattleshipWeapon,
                                   public IBattleshipProp,
                                   public PlayerStatus::ITeamed,
                                   public Tools::Audio::IWwiseEventHolder {
public:
    static constexpr std::string_view WEAPON_SHOT_CONTEXT = "weapon";
    static constexpr std::string_view WEAPON_IMPACT_CONTEXT = "weapon_impact";
    // The sound moments of a weapon, in that order.
    static std::span<const std::string> Contexts();

    std::string_view ClassName() const override { return "BattleshipWeaponDefinition"; }

    const Fight::WeaponData& WeaponData() const { return weaponData; }
    const std::string& WeaponVizId() const { return weaponVizId; }
    const std::string& AssetPath() const override { return assetPath; }
    std::span<const std::string> WwiseContexts() const override { return Contexts(); }
    bool AssetOverride() const override { return assetPathOverride; }
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::none; }

    const std::string& Id() const override { return GenericDefinition::Id(); }
    // "velx.definition.weapon." followed by the id.
    std::string I18nNameKey() const override { return "velx.definition.weapon." + Id(); }
    std::string I18nName() const override;
    const BattleshipWeaponDefinition* GetDefinition() const override { return this; }
    const GenericDefinition* GetGenericDefinition() const override { return this; }

    // The projectile damage rounded to one decimal.
    std::string GetDamageText() const;
    float DamagePerFire() const;
    float FireBySecond() const override { return weaponData.fireBySeconds; }
    float BaseFireBySecond() const override { return weaponData.fireBySeconds; }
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

    // Nothing to prepare before writing or after reading.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}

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
