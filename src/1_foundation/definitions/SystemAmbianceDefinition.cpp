/*
 * Picks the sun and planet looks of a star system from its two lists, by tag filter with a seeded
 * randomizer, by id or by index. The id lookups fall back on the index lookups when a pick is
 * demanded, and those fall back on the first entry. Lookups by id and index return pointers into
 * the lists, so the definition must outlive their use. Any of the pickers can return null, at the
 * least when its list is empty.
 */
#include "1_foundation/definitions/SystemAmbianceDefinition.h"

#include "1_foundation/definitions/GenericDatabase.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/TagFilter.h"

#include <memory>
#include <string>

namespace Velmora::Space {

const SunAmbianceDefinition* SystemAmbianceDefinition::GetRandomSunAmbiance(
    Tools::SeededRandomizer& _randomizer, std::string_view _filterId) const {
    return GetSunDefinitionFromFilterId(_filterId.empty() ? DEFAULT_SUN_FILTER_ID : _filterId, _randomizer);
}

namespace {

// An empty list has nothing to pick: none, reported.
bool ReportEmpty(bool _empty, std::string_view _what, const std::string& _id) {
    // Hands the flag back so that callers can report and leave in one condition.
    if (_empty) Engine::PlatformLog::Assert("No " + std::string(_what) + " ambiance to pick from in " + _id);
    return _empty;
}

}  // namespace

const SunAmbianceDefinition* SystemAmbianceDefinition::GetSunDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer) const {
    if (ReportEmpty(sunAmbiances.empty(), "sun", Id())) return nullptr;
    Tools::TagFilter* filter = Detail::FindNamedTagFilter(_filterId);
    // An unknown sun filter gives no sun, without the default that the planet lookup falls back
    // on.
    if (filter == nullptr) return nullptr;
    return filter->Pick(sunAmbiances, _randomizer);
}

const StellarObjectAmbianceDefinition* SystemAmbianceDefinition::GetRandomPlanetAmbiance(
    Tools::SeededRandomizer& _randomizer) const {
    if (ReportEmpty(planetAmbiances.empty(), "planet", Id())) return nullptr;
    // Parsed once, on the first call that reaches it, and shared by all system ambiances. If
    // parsing gives nothing, that result is kept too and each later call returns none.
    static const std::unique_ptr<Tools::TagFilter> filter =
        Tools::TagFilter::FromString(RANDOM_PLANET_FILTER);
    return filter == nullptr ? nullptr : filter->Pick(planetAmbiances, _randomizer);
}

const StellarObjectAmbianceDefinition* SystemAmbianceDefinition::GetPlanetDefinitionFromFilterId(
    std::string_view _filterId, Tools::SeededRandomizer& _randomizer) const {
    if (ReportEmpty(planetAmbiances.empty(), "planet", Id())) return nullptr;
    Tools::TagFilter* filter = Detail::FindNamedTagFilter(_filterId);
    // An unknown filter is replaced by the default planet filter with a warning; there is no
    // planet only if that one is missing as well.
    if (filter == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "Used a default TagFilter to choose system ambiance planet");
        filter = Detail::FindNamedTagFilter(DEFAULT_PLANET_FILTER_ID);
        if (filter == nullptr) return nullptr;
    }
    return filter->Pick(planetAmbiances, _randomizer);
}

const SunAmbianceDefinition* SystemAmbianceDefinition::GetSunAmbianceDefinitionById(std::string_view _id,
                                                                                    bool _ensurePick) const {
    // With duplicate ids the first entry in the list wins.
    for (const SunAmbianceDefinition& sun : sunAmbiances) {
        if (sun.Id() == _id) return &sun;
    }
    // Without `_ensurePick` a miss is a normal answer and is not reported.
    if (!_ensurePick) return nullptr;
    Engine::PlatformLog::Assert("The requested sun definition was not found " + std::string(_id));
    // Index 0 gives the first sun. With an empty list the index lookup reports a second time and
    // returns null, so even a demanded pick can be null.
    return GetSunAmbianceDefinitionByIndex(0);
}

const StellarObjectAmbianceDefinition* SystemAmbianceDefinition::GetStellarObjectAmbianceDefinitionById(
    std::string_view _id, bool _ensurePick) const {
    for (const StellarObjectAmbianceDefinition& planet : planetAmbiances) {
        if (planet.Id() == _id) return &planet;
    }
    if (!_ensurePick) return nullptr;
    Engine::PlatformLog::Assert("The requested stellar object definition was not found " + std::string(_id));
    // As for suns, this is the first planet, or null when there are none.
    return GetStellarObjectAmbianceDefinitionByIndex(0);
}

// Compares addresses, not ids: the pointer must be to an entry of this very list, and a copy with
// the same id gives -1. Null gives -1 as well.
int SystemAmbianceDefinition::GetSunAmbianceDefinitionIndex(
    const StellarObjectAmbianceDefinition* _ambiance) const {
    for (std::size_t i = 0; i < sunAmbiances.size(); ++i) {
        if (_ambiance != nullptr && &sunAmbiances[i] == _ambiance) return static_cast<int>(i);
    }
    return -1;
}

// The same address comparison over the planets. The -1 it returns for no match is accepted by
// GetStellarObjectAmbianceDefinitionByIndex as meaning none.
int SystemAmbianceDefinition::GetStellarObjectAmbianceDefinitionIndex(
    const StellarObjectAmbianceDefinition* _ambiance) const {
    for (std::size_t i = 0; i < planetAmbiances.size(); ++i) {
        if (_ambiance != nullptr && &planetAmbiances[i] == _ambiance) return static_cast<int>(i);
    }
    return -1;
}

const SunAmbianceDefinition* SystemAmbianceDefinition::GetSunAmbianceDefinitionByIndex(int _index) const {
    const int count = static_cast<int>(sunAmbiances.size());
    // A bad index is reported and replaced by the first sun: index 5 in a list of 3 gives entry 0.
    // Here -1 counts as bad too, unlike in the planet lookup.
    if (_index < 0 || _index >= count) {
        Engine::PlatformLog::Assert("GetSunAmbianceDefinitionByIndex index out of bounds " +
                                    std::to_string(_index) + " max is " + std::to_string(count));
        return sunAmbiances.empty() ? nullptr : &sunAmbiances.front();
    }
    return &sunAmbiances[static_cast<std::size_t>(_index)];
}

const StellarObjectAmbianceDefinition* SystemAmbianceDefinition::GetStellarObjectAmbianceDefinitionByIndex(
    int _index) const {
    // This must come before the range check, which would report -1 and return the first planet
    // instead of none.
    if (_index == -1) return nullptr;
    const int count = static_cast<int>(planetAmbiances.size());
    if (_index < 0 || _index >= count) {
        Engine::PlatformLog::Assert("GetStellarObjectAmbianceDefinitionByIndex index out of bounds " +
                                    std::to_string(_index) + " max is " + std::to_string(count));
        // Other bad indices, such as -2 or the count itself, fall back on the first planet if
        // there is one.
        return planetAmbiances.empty() ? nullptr : &planetAmbiances.front();
    }
    return &planetAmbiances[static_cast<std::size_t>(_index)];
}

}  // namespace Velmora::Space
