#pragma once

#include "definitions/GenericDefinition.h"
#include "definitions/StellarObjectAmbianceDefinition.h"
#include "definitions/SunAmbianceDefinition.h"
#include "tools/SeededRandomizer.h"

#include <string_view>
#include <vector>

namespace Velmora::Space {

// The look of a star system: its sky and the suns and planets its points of interest choose
// their own looks from, by named tag filter. The scene fields come with the stellar scene.
class SystemAmbianceDefinition : public GenericDefinition {
public:
    static constexpr std::string_view DEFAULT_SUN_FILTER_ID = "standard-sun";
    static constexpr std::string_view DEFAULT_PLANET_FILTER_ID = "background-planet-any";
    static constexpr std::string_view RANDOM_PLANET_FILTER = "!special";

    std::string_view ClassName() const override { return "SystemAmbianceDefinition"; }

    const std::vector<SunAmbianceDefinition>& SunAmbiances() const { return sunAmbiances; }
    const std::vector<StellarObjectAmbianceDefinition>& PlanetAmbiances() const { return planetAmbiances; }
    std::vector<SunAmbianceDefinition>& MutableSunAmbiances() { return sunAmbiances; }
    std::vector<StellarObjectAmbianceDefinition>& MutablePlanetAmbiances() { return planetAmbiances; }

    // A sun picked with the named filter (DEFAULT_SUN_FILTER_ID when empty); none without the
    // filter.
    const SunAmbianceDefinition* GetRandomSunAmbiance(Tools::SeededRandomizer& _randomizer,
                                                      std::string_view _filterId = {}) const;
    const SunAmbianceDefinition* GetSunDefinitionFromFilterId(std::string_view _filterId,
                                                              Tools::SeededRandomizer& _randomizer) const;
    // A planet picked with the filter "!special".
    const StellarObjectAmbianceDefinition* GetRandomPlanetAmbiance(Tools::SeededRandomizer& _randomizer) const;
    // A planet picked with the named filter; an unknown filter warns and uses
    // DEFAULT_PLANET_FILTER_ID.
    const StellarObjectAmbianceDefinition* GetPlanetDefinitionFromFilterId(std::string_view _filterId,
                                                                           Tools::SeededRandomizer& _randomizer) const;
    // Positions in the two lists, -1 when absent.
    int GetSunAmbianceDefinitionIndex(const StellarObjectAmbianceDefinition* _ambiance) const;
    int GetStellarObjectAmbianceDefinitionIndex(const StellarObjectAmbianceDefinition* _ambiance) const;
    // Out of range reports and gives the first entry (none for an empty list).
    const SunAmbianceDefinition* GetSunAmbianceDefinitionByIndex(int _index) const;
    // None for -1; out of range reports and gives the first planet.
    const StellarObjectAmbianceDefinition* GetStellarObjectAmbianceDefinitionByIndex(int _index) const;

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("sunAmbiances", sunAmbiances);
        _v("planetAmbiances", planetAmbiances);
    }

private:
    std::vector<SunAmbianceDefinition> sunAmbiances;
    std::vector<StellarObjectAmbianceDefinition> planetAmbiances;
};

}  // namespace Velmora::Space
