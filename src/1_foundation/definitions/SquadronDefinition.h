/*
 * Holds the authored data of one kind of squadron and presents it through the same interface as a
 * squadron in play. Combat figures are forwarded to the HcoDefinition base, while queries about
 * live state answer with constants. The class's own authored fields are filled through Visit and
 * read through getters. The link to a source definition and the life event are left out of Visit,
 * so they exist only in memory.
 */
#pragma once

#include "1_foundation/definitions/HcoDefinition.h"
#include "1_foundation/definitions/IBattleshipProp.h"
#include "1_foundation/definitions/IDefinitionI18n.h"
#include "1_foundation/definitions/ISquadron.h"
#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/definitions/SquadronFormationType.h"
#include "1_foundation/definitions/SquadronType.h"
#include "1_foundation/definitions/WeaponShotCosmetics.h"
#include "1_foundation/tools/IWwiseEventHolder.h"

#include <array>
#include <span>
#include <string>

namespace Velmora::Fight {

// A squadron of small ships launched from a dock, or a unit a battleground places. Its visuals are
// named by template id (Prefabs database). Shown by panels through ISquadron, like a squadron the
// player owns; on a definition nothing is wrecked, healing, boosted, down or deactivated.
class SquadronDefinition : public HcoDefinition,
                           public IDefinitionI18n,
                           public ISquadron,
                           public IBattleshipProp,
                           public PlayerStatus::ITeamed,
                           public Tools::Audio::IWwiseEventHolder {
public:
    // Contexts copies these three into the list that WwiseContexts returns, so a changed text here
    // changes what sound code is given.
    static constexpr std::string_view SKIRMISH_WEAPON_CONTEXT = "skirmishWeapon";
    static constexpr std::string_view RANGED_WEAPON_CONTEXT = "rangedWeapon";
    static constexpr std::string_view DESTRUCTION_CONTEXT = "destruction";
    // The sound moments of a squadron, in that order.
    static std::span<const std::string> Contexts();

    std::string_view ClassName() const override { return "SquadronDefinition"; }

    // --- IDefinitionI18n, IBattleshipProp
    const std::string& Id() const override { return GenericDefinition::Id(); }
    // "velx.definition.squadron." followed by the id.
    std::string I18nNameKey() const override { return "velx.definition.squadron." + Id(); }
    // Translates the key from I18nNameKey, so the text follows the id.
    std::string I18nName() const override;
    // The implicit conversion to the base pointer gives access to this same object; nothing is
    // copied.
    const GenericDefinition* GetGenericDefinition() const override { return this; }

    // --- ISquadron
    Engine::Event<ISquadron&, float>& OnLifeChanged() override { return onLifeChanged.event; }
    SquadronType Type() const override { return type; }
    // Derived from Life on each call, so a squadron with 80 life has 40 as a wreck.
    float WreckedLife() const override { return Life() * 0.5f; }
    // The base is named explicitly here and in the similar getters below: a plain Life() would
    // call this override again and recurse without end.
    float Life() const override { return HcoDefinition::Life(); }
    float LifeMax() const override { return HcoDefinition::LifeMax(); }
    float Speed() const override { return HcoDefinition::Speed(); }
    float SkirmishDamage() const override { return HcoDefinition::SkirmishDamage(); }
    float BaseSpeed() const override { return HcoDefinition::BaseSpeed(); }
    float SkirmishDps() const override { return HcoDefinition::SkirmishDps(); }
    float BaseSkirmishDps() const override { return HcoDefinition::BaseSkirmishDps(); }
    float RangedDps() const override { return HcoDefinition::RangedDps(); }
    float BaseRangedDps() const override { return HcoDefinition::BaseRangedDps(); }
    float RangedDamage() const override { return HcoDefinition::RangedDamage(); }
    bool Wrecked() const override { return false; }
    bool Healing() const override { return false; }
    bool IsBoosted() const override { return false; }
    bool IsDown() const override { return false; }
    bool IsDeactivated() const override { return false; }
    int Tier() const override { return HcoDefinition::Tier(); }
    // Code holding an ISquadron can reach the authored data this way without knowing that it
    // already has the definition.
    const SquadronDefinition* GetDefinition() const override { return this; }
    // Null because a definition has no such object behind it; callers working through ISquadron
    // must allow for that.
    HcoSquadron* GetHcoSquadron() const override { return nullptr; }

    // --- ITeamed, IWwiseEventHolder
    PlayerStatus::Team Team() const override { return PlayerStatus::Team::none; }
    const std::string& AssetPath() const override { return assetPath; }
    // The same list for every definition, whatever its asset path.
    std::span<const std::string> WwiseContexts() const override { return Contexts(); }
    bool AssetOverride() const override { return assetPathOverride; }

    // The definition a forged copy was made from; nothing on authored definitions.
    const SquadronDefinition* SourceDefinition() const { return sourceDefinition; }
    // Keeps a bare pointer without taking ownership, so the source must outlive this object or be
    // cleared with null.
    void SetSourceDefinition(const SquadronDefinition* _source) { sourceDefinition = _source; }
    const std::string& SquadronUIPrefab() const { return squadronUIPrefab; }
    const std::string& SquadronUIHudPrefab() const { return squadronUIHudPrefab; }
    const std::string& SquadronShipVizPrefabId() const { return squadronShipVizPrefabId; }
    int ShipCount() const { return shipCount; }
    int MinAliveShipCount() const { return minAliveShipCount; }
    SquadronFormationType Formation() const { return formation; }
    WeaponShotCosmetics SkirmishFireCosmetics() const { return skirmishFireCosmetics; }
    bool AlwaysUseShortestPath() const { return alwaysUseShortestPath; }
    // Every squadron can be wrecked except one of basic technology.
    bool IsWreckable() const;

    // Nothing to prepare before writing or after reading.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}

    template <class V>
    void Visit(V& _v) {
        // The base's fields go first, then this class's own. The quoted names identify the fields
        // to the visitor, so a renamed one no longer matches data stored under the old name, and a
        // new authored field needs a line here to be carried along.
        VisitDefinition(_v);
        _v("type", type);
        _v("squadronUIPrefab", squadronUIPrefab);
        _v("squadronUIHudPrefab", squadronUIHudPrefab);
        _v("squadronShipVizPrefabId", squadronShipVizPrefabId);
        _v("shipCount", shipCount);
        _v("minAliveShipCount", minAliveShipCount);
        _v("formation", formation);
        _v("skirmishFireCosmetics", skirmishFireCosmetics);
        _v("alwaysUseShortestPath", alwaysUseShortestPath);
        _v("assetPathOverride", assetPathOverride);
        _v("assetPath", assetPath);
    }

private:
    // The life event of a copy starts with no handlers.
    struct LifeChangedEvent {
        // Wrapped so that only the event gets special copy behaviour, which spares the enclosing
        // class a handwritten copy listing every field.
        Engine::Event<ISquadron&, float> event;
        LifeChangedEvent() = default;
        // The argument is ignored and the event is built empty, so handlers attached to the
        // original are not called for the copy.
        LifeChangedEvent(const LifeChangedEvent&) {}
        // Assignment also takes nothing from the other side, but the target keeps the handlers it
        // already had.
        LifeChangedEvent& operator=(const LifeChangedEvent&) { return *this; }
    };

    // OnLifeChanged hands out a reference to the event inside, so it is valid only as long as this
    // definition.
    LifeChangedEvent onLifeChanged;
    // Null until SetSourceDefinition is called. Visit skips it, so a definition read from data has
    // no source.
    const SquadronDefinition* sourceDefinition = nullptr;
    // This and the defaults below are what a definition holds until Visit fills it, so a field the
    // visitor leaves untouched keeps them.
    SquadronType type = SquadronType::unknown;
    std::string squadronUIPrefab;
    std::string squadronUIHudPrefab;
    std::string squadronShipVizPrefabId;
    int shipCount = 0;
    int minAliveShipCount = 0;
    SquadronFormationType formation = SquadronFormationType::allAtCenter;
    WeaponShotCosmetics skirmishFireCosmetics;
    bool alwaysUseShortestPath = false;
    // Returned by AssetOverride, separately from the path: setting assetPath alone does not turn
    // the flag on.
    bool assetPathOverride = false;
    std::string assetPath;
};

}  // namespace Velmora::Fight
