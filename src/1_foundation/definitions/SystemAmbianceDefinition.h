#pragma once

#include "1_foundation/definitions/GenericDefinition.h"
#include "1_foundation/definitions/JsonColor.h"
#include "1_foundation/definitions/JsonVector3.h"
#include "1_foundation/definitions/StellarObjectAmbianceDefinition.h"
#include "1_foundation/definitions/SunAmbianceDefinition.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <string_view>
#include <vector>

namespace Velmora::Space {

// One flat layer drawn over a system's sky (a nebula, a dust band), drifting against the pointer.
struct AmbianceBackgroundLayer {
    std::string name;
    std::string layerSprite;
    JsonVector3 startPosition;  // x, y used
    JsonVector3 size;           // x, y used
    float rotation = 0.0f;
    JsonColor layerColor{{1.0f, 1.0f, 1.0f, 1.0f}};
    std::string layerMaterial;
    float parallaxStrength = 0.5f;

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("layerSprite", layerSprite);
        _v("startPosition", startPosition);
        _v("size", size);
        _v("rotation", rotation);
        _v("layerColor", layerColor);
        _v("layerMaterial", layerMaterial);
        _v("parallaxStrength", parallaxStrength);
    }
};

// The look of a star system: its sky, lights and background layers, and the suns and planets its
// points of interest choose their own looks from, by named tag filter.
class SystemAmbianceDefinition : public GenericDefinition {
public:
    static constexpr std::string_view DEFAULT_SUN_FILTER_ID = "standard-sun";
    static constexpr std::string_view DEFAULT_PLANET_FILTER_ID = "background-planet-any";
    static constexpr std::string_view RANDOM_PLANET_FILTER = "!special";

    static constexpr std::string_view BLUE_SYSTEM_ID = "Blue System B";

    std::string_view ClassName() const override { return "SystemAmbianceDefinition"; }

    const std::string& SkyboxMaterial() const { return skyboxMaterial; }
    Engine::Color SkyboxTint() const { return skyboxTint.value; }
    Engine::Color AmbianceLightColor() const { return ambianceLightColor.value; }
    Engine::Color StellarObjectBackLightColor() const { return stellarObjecBacktLightColor.value; }
    float InfluenceTowardsAmbianceLight() const { return influenceTowardsAmbianceLight; }
    Engine::Vector3 SunLightRotation() const { return sunlightRotation.value; }
    float SunLightIntensity() const { return sunLightIntensity; }
    Engine::Vector3 BackLightRotation() const { return backlightRotation.value; }
    float BackLightIntensity() const { return backLightIntensity; }
    const std::vector<AmbianceBackgroundLayer>& BackgroundLayers() const { return backgroundLayers; }

    // The first sun (planet) whose id is `_id`; with `_ensurePick` a miss reports and gives the
    // first of the list.
    const SunAmbianceDefinition* GetSunAmbianceDefinitionById(std::string_view _id,
                                                              bool _ensurePick = true) const;
    const StellarObjectAmbianceDefinition* GetStellarObjectAmbianceDefinitionById(
        std::string_view _id, bool _ensurePick = true) const;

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
    const StellarObjectAmbianceDefinition* GetRandomPlanetAmbiance(
        Tools::SeededRandomizer& _randomizer) const;
    // A planet picked with the named filter; an unknown filter warns and uses
    // DEFAULT_PLANET_FILTER_ID.
    const StellarObjectAmbianceDefinition* GetPlanetDefinitionFromFilterId(
        std::string_view _filterId, Tools::SeededRandomizer& _randomizer) const;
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
        _v("skyboxMaterial", skyboxMaterial);
        _v("skyboxTint", skyboxTint);
        _v("ambianceLightColor", ambianceLightColor);
        _v("stellarObjecBacktLightColor", stellarObjecBacktLightColor);
        _v("influenceTowardsAmbianceLight", influenceTowardsAmbianceLight);
        _v("sunlightRotation", sunlightRotation);
        _v("sunLightIntensity", sunLightIntensity);
        _v("backlightRotation", backlightRotation);
        _v("backLightIntensity", backLightIntensity);
        _v("backgroundLayers", backgroundLayers);
        _v("sunAmbiances", sunAmbiances);
        _v("planetAmbiances", planetAmbiances);
    }

private:
    std::string skyboxMaterial;
    JsonColor skyboxTint;
    JsonColor ambianceLightColor{{1.0f, 1.0f, 1.0f, 1.0f}};
    JsonColor stellarObjecBacktLightColor;
    float influenceTowardsAmbianceLight = 0.0f;
    JsonVector3 sunlightRotation{{170.0f, -65.0f, -110.0f}};
    float sunLightIntensity = 0.0f;
    JsonVector3 backlightRotation{{170.0f, -65.0f, -110.0f}};
    float backLightIntensity = 0.0f;
    std::vector<AmbianceBackgroundLayer> backgroundLayers;
    std::vector<SunAmbianceDefinition> sunAmbiances;
    std::vector<StellarObjectAmbianceDefinition> planetAmbiances;
};

}  // namespace Velmora::Space
