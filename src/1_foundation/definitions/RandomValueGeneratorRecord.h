/*
 * Carries a random value's settings from content to the run-time generator: Visit names the
 * fields, and ToGenerator turns them into a Tools::RandomValueGenerator.
 */
#pragma once

#include "1_foundation/definitions/DistributionCurve.h"

#include "1_foundation/tools/RandomValueGenerator.h"

#include <string>

namespace Velmora {

// A curve-shaped random value as content writes it: {"editorName", "minValue", "maxValue",
// "distributionCurve": {"keys": [...]}}.
struct RandomValueGeneratorRecord {
    std::string editorName;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    DistributionCurve distributionCurve;

    Tools::RandomValueGenerator ToGenerator() const {
        // The values are matched by position, so their order must follow the generator's; minValue
        // and maxValue pass through as they are.
        return Tools::RandomValueGenerator{editorName, minValue, maxValue, distributionCurve.Curve()};
    }

    template <class V>
    void Visit(V& _v) {
        _v("editorName", editorName);
        _v("minValue", minValue);
        _v("maxValue", maxValue);
        _v("distributionCurve", distributionCurve);
    }
};

}  // namespace Velmora
