/*
 * Holds the tuning values of sector map generation as public fields with defaults, together with a
 * few values derived from them. Visit hands each field to a visitor by name and accepts whatever
 * the visitor writes. Validate is a separate step that looks for conflicts among the path and
 * point-of-interest counts and the two kinds of forge limits supplied by the caller. It has to be
 * called after the last change to the fields, since its result describes only the values present
 * at that moment.
 */
#pragma once

#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/tools/Padding.h"

#include <string>
#include <vector>

namespace Velmora {

// Parameters of the seeded generation of each sector's graph of star systems and of the alert
// that spreads through it turn by turn. The sector graph reads the fields directly.
class NavigationConfiguration {
public:
    int pathCount = 4;
    int holeCount = 2;
    float connectedness = 0.25f;
    int minAverageSystemCountByPath = 3;
    int maxAverageSystemCountByPath = 4;
    float averagePOICountBySystem = 3.0f;
    int maxPOICountBySystem = 4;
    int averageExpeditionCountByPath = 1;
    int maxExpeditionCountBySystem = 1;
    int averageShopCountByPath = 2;
    int maxShopCountBySystem = 1;
    float overallThreatPresenceProbability = 0.5f;
    float relativeThreatPresenceProbabilityInteractivePOI = 0.5f;
    // Despite the word percent in the names, the defaults of these chances are fractions between 0
    // and 1: 0.5 here and 0.2 below, not 50 and 20.
    float zavozadPercentChanceNormalForgeProtected = 0.5f;
    float zavozadPercentChanceAdditionalForge = 0.2f;
    float zavozadAdditionalPercentChanceTwoZavozad = 0.4f;
    float phalanxPercentChanceSystem = 0.5f;
    float maxAttractionFactor = 3.0f;
    float centralSystemZoneAdjustment = 0.6f;
    Padding mapPadding;
    float minimumDistanceBetweenSystems = 0.0f;
    float maximumDistanceBetweenSystems = 0.0f;
    int turnsBeforeHostileAtEntrance = 3;
    int suspiciousPropagationDelay = 2;
    int defaultPropagationDelay = 0;
    // -1 means every sector map takes its own seed.
    int fixedMapSeed = 0;

    // Turns before the alert spreads from a system at `_alertLevel`.
    int GetPropagationDelayFor(Navigation::NavigationAlertLevel _alertLevel) const {
        // Suspicious is the one level with a delay of its own; Allied, Neutral and Hostile share
        // the other field. With the defaults, a Suspicious system gives 2 and a Hostile one gives
        // 0.
        return _alertLevel == Navigation::NavigationAlertLevel::Suspicious ? suspiciousPropagationDelay
                                                                           : defaultPropagationDelay;
    }
    float AverageSystemCountByPath() const {
        // The halving is done in floating point to keep the half: 3 and 4 give 3.5, where integer
        // division would give 3.
        return static_cast<float>(minAverageSystemCountByPath + maxAverageSystemCountByPath) * 0.5f;
    }
    // Zero is a seed like any other, so an untouched configuration counts as having a fixed seed;
    // -1 is the one value that yields false.
    bool HasFixedMapSeed() const { return fixedMapSeed != -1; }
    // What a sector map cannot honour with these values and the forge's placement tuning: empty
    // when the tuning is fine.
    std::vector<std::string> Validate(int _forgeDistMinFromEntrance, int _forgeSystemPoiCountMin,
                                      int _forgeSystemPoiCountMax) const {
        // Problems are collected instead of stopping at the first, so one call reports all of
        // them. The checks are independent and can overlap: a minAverageSystemCountByPath of 0
        // with a forge distance of 0 adds both the "at least 1" message and the path length
        // message.
        std::vector<std::string> problems;
        if (pathCount < 1) problems.push_back("pathCount must be at least 1");
        if (minAverageSystemCountByPath < 1)
            problems.push_back("minAverageSystemCountByPath must be at least 1");
        // Equal bounds are accepted: 3 and 3 simply describe an average of exactly 3.
        if (maxAverageSystemCountByPath < minAverageSystemCountByPath)
            problems.push_back("maxAverageSystemCountByPath must not be below minAverageSystemCountByPath");
        // Equality is already a conflict: with the default minimum of 3, a forge distance of 3 is
        // reported and a distance of 2 passes. Testing the lower bound covers the upper one too,
        // as long as the two are in order.
        if (minAverageSystemCountByPath <= _forgeDistMinFromEntrance)
            problems.push_back(
                "every path must be longer than the forge's minimum distance from the entrance (" +
                std::to_string(_forgeDistMinFromEntrance) + "); minAverageSystemCountByPath is " +
                std::to_string(minAverageSystemCountByPath));
        // One message stands for both conditions. Limits of 2 and 2 pass, while 1 and 4 fail on
        // the minimum and 3 and 2 fail on their order.
        if (_forgeSystemPoiCountMin < 2 || _forgeSystemPoiCountMax < _forgeSystemPoiCountMin)
            problems.push_back(
                "the forge system needs 2 points of interest or more, and a maximum not below its minimum");
        if (maxPOICountBySystem < 1) problems.push_back("maxPOICountBySystem must be at least 1");
        return problems;
    }

    // The fields are ints, floats and a Padding, so the visitor needs a templated call operator or
    // an overload for each type. The strings are the names a visitor sees; renaming a member
    // without its string leaves the outside name unchanged, and changing the string alone breaks
    // whatever looks the field up by it.
    template <class V>
    void Visit(V& _v) {
        _v("pathCount", pathCount);
        _v("holeCount", holeCount);
        _v("connectedness", connectedness);
        _v("minAverageSystemCountByPath", minAverageSystemCountByPath);
        _v("maxAverageSystemCountByPath", maxAverageSystemCountByPath);
        _v("averagePOICountBySystem", averagePOICountBySystem);
        _v("maxPOICountBySystem", maxPOICountBySystem);
        _v("averageExpeditionCountByPath", averageExpeditionCountByPath);
        _v("maxExpeditionCountBySystem", maxExpeditionCountBySystem);
        _v("averageShopCountByPath", averageShopCountByPath);
        _v("maxShopCountBySystem", maxShopCountBySystem);
        _v("overallThreatPresenceProbability", overallThreatPresenceProbability);
        _v("relativeThreatPresenceProbabilityInteractivePOI",
           relativeThreatPresenceProbabilityInteractivePOI);
        _v("zavozadPercentChanceNormalForgeProtected", zavozadPercentChanceNormalForgeProtected);
        _v("zavozadPercentChanceAdditionalForge", zavozadPercentChanceAdditionalForge);
        _v("zavozadAdditionalPercentChanceTwoZavozad", zavozadAdditionalPercentChanceTwoZavozad);
        _v("phalanxPercentChanceSystem", phalanxPercentChanceSystem);
        _v("maxAttractionFactor", maxAttractionFactor);
        _v("centralSystemZoneAdjustment", centralSystemZoneAdjustment);
        _v("mapPadding", mapPadding);
        _v("minimumDistanceBetweenSystems", minimumDistanceBetweenSystems);
        _v("maximumDistanceBetweenSystems", maximumDistanceBetweenSystems);
        _v("turnsBeforeHostileAtEntrance", turnsBeforeHostileAtEntrance);
        _v("suspiciousPropagationDelay", suspiciousPropagationDelay);
        _v("defaultPropagationDelay", defaultPropagationDelay);
        _v("fixedMapSeed", fixedMapSeed);
    }
};

}  // namespace Velmora
