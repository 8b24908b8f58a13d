#pragma once

#include "1_foundation/definitions/GenericDefinitionWithIcon.h"
#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/definitions/ShieldParameters.h"
#include "1_foundation/definitions/WeaponData.h"

#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Fight {

class SquadronDefinition;

// What a battlefield unit is built from: life, speed, armour, shield, its close and long range
// weapons and its abilities. The tier comes from the "tier" tag.
class HcoDefinition : public GenericDefinitionWithIcon {
public:
    std::string_view ClassName() const override { return "HcoDefinition"; }

    virtual float Life() const { return life; }
    virtual float LifeMax() const { return life; }
    virtual float Speed() const { return speed; }
    virtual float BaseSpeed() const { return speed; }
    virtual float SkirmishDps() const { return skirmishWeapon ? skirmishWeapon->GetDps() : 0.0f; }
    virtual float BaseSkirmishDps() const { return SkirmishDps(); }
    virtual float RangedDps() const { return rangedWeapon ? rangedWeapon->GetDps() : 0.0f; }
    virtual float BaseRangedDps() const { return RangedDps(); }
    virtual float RangedDamage() const { return rangedWeapon ? rangedWeapon->projectileData.damages : 0.0f; }
    virtual float SkirmishDamage() const {
        return skirmishWeapon ? skirmishWeapon->projectileData.damages : 0.0f;
    }
    // The value of the "tier" tag; 0 with a report when it is missing or not a number.
    virtual int Tier() const;
    // "I" to "IV" for tiers 1 to 4, "O" for any other.
    std::string TierRoman() const;

    float Armour() const { return armour; }
    ShieldParameters Shield() const { return shield; }
    const std::optional<WeaponData>& SkirmishWeapon() const { return skirmishWeapon; }
    const std::optional<WeaponData>& RangedWeapon() const { return rangedWeapon; }
    const std::string& SpecialIcon() const { return specialIcon; }
    int SpecialRange() const { return specialRange; }
    std::span<const HcoAbilityName> Abilities() const { return abilities; }
    int GenericSeed() const { return genericSeed; }
    void SetGenericSeed(int _seed) { genericSeed = _seed; }

    // Whether this is a template for procedural clones (tag "procedural").
    bool IsProcedural() const;
    // Whether the long range weapon fires at least one projectile.
    bool HasRangedWeapon() const { return rangedWeapon && rangedWeapon->ProjectileCount() > 0; }

    // A procedural clone of this template: the template's fields and tags with one ability drawn
    // from `_seed`, and `GenericSeed` set to the seed. A squadron that shares its battleship with a
    // vanguard cannot draw another one. The draw order is fixed: saved runs keep only the seed.
    std::shared_ptr<SquadronDefinition> CreateRandomSquadronDefinition(int _seed,
                                                                       bool _battleshipHasVanguard) const;
    // The same roll for a squadron joining a battleship (its state, or nothing): the vanguard check
    // asks the battleship whether one of its squadrons already is one.
    template <class Battleship>
    requires requires(const Battleship& _b) {
        { _b.HasVanguard() } -> std::convertible_to<bool>;
    }
    std::shared_ptr<SquadronDefinition> CreateRandomSquadronDefinition(
        int _seed, const Battleship* _battleshipForDupCheck) const {
        return CreateRandomSquadronDefinition(
            _seed, _battleshipForDupCheck != nullptr && _battleshipForDupCheck->HasVanguard());
    }
    // The same roll as saves made before version 3.0.0 knew it, without the vanguard ability.
    std::shared_ptr<SquadronDefinition> CreateRandomSquadronDefinition_PreV300(int _seed) const;
    // Replaces the first and second abilities by those above 0, appending where the list is shorter.
    void SetOverrideAbilityIndex(int _ability1, int _ability2);

    template <class V>
    void VisitDefinition(V& _v) {
        GenericDefinitionWithIcon::VisitDefinition(_v);
        _v("life", life);
        _v("speed", speed);
        _v("armour", armour);
        _v("shield", shield);
        _v("skirmishWeapon", skirmishWeapon);
        _v("rangedWeapon", rangedWeapon);
        _v("specialIcon", specialIcon);
        _v("specialRange", specialRange);
        _v("abilities", abilities);
    }

protected:
    // The shared roll: the candidate list, the removals for the template's type, one uniform pick.
    static std::shared_ptr<SquadronDefinition> RollProcedural(const HcoDefinition& _template, int _seed,
                                                              bool _withVanguard,
                                                              bool _battleshipHasVanguard);

    float life = 0.0f;
    float speed = 0.0f;
    float armour = 0.0f;
    ShieldParameters shield;
    std::optional<WeaponData> skirmishWeapon;
    std::optional<WeaponData> rangedWeapon;
    std::string specialIcon;
    int specialRange = 0;
    std::vector<HcoAbilityName> abilities;
    int genericSeed = 0;
};

}  // namespace Velmora::Fight
