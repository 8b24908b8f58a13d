#pragma once

#include "1_foundation/tools/IWeighted.h"

#include <cstddef>
#include <string>

namespace Velmora::Fight {

class SquadronDefinition;

// One weighted choice of a squadron slot: a squadron id, its weight in the slot's roll, and
// whether it appears as a wreck.
struct SquadronConfigurationData : public Tools::IWeighted {
    // Display text, rebuilt from the other fields on demand.
    mutable std::string name;
    std::string squadronKey;
    float weight = 0.0f;
    bool isWrecked = false;

    SquadronConfigurationData() = default;
    SquadronConfigurationData(std::string _key, float _weight, bool _isWrecked)
        : squadronKey(std::move(_key)), weight(_weight), isWrecked(_isWrecked) {}
    SquadronConfigurationData(const SquadronConfigurationData&) = default;
    SquadronConfigurationData& operator=(const SquadronConfigurationData&) = default;

    float Weight() const override { return weight; }
    // Equal by key, weight and wreck flag; the name does not count.
    friend bool operator==(const SquadronConfigurationData& _a, const SquadronConfigurationData& _b) {
        return _a.squadronKey == _b.squadronKey && _a.weight == _b.weight && _a.isWrecked == _b.isWrecked;
    }
    // Hash of the key, the weight and the wreck flag, so equal entries hash alike.
    std::size_t Hash() const;

    // "#" for a wreck, the key, then "[weight]" when the weight is above 0.
    void UpdateName() const;
    // Rebuilds the name and returns it.
    const std::string& ToString() const {
        UpdateName();
        return name;
    }
    // The squadron of that key, or nothing when the key names none.
    const SquadronDefinition* GetDefinition() const;

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("squadronKey", squadronKey);
        _v("weight", weight);
        _v("isWrecked", isWrecked);
    }
};

}  // namespace Velmora::Fight
