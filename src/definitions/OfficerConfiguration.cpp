#include "definitions/OfficerConfiguration.h"

#include "engine/PlatformLog.h"

#include <algorithm>
#include <string_view>

namespace Velmora {

namespace {

// The entry at `_tier`, clamped into the list with a report when outside it; the empty value,
// also reported, when the list has no entry at all.
template <class T>
T GetClampedForTier(const std::vector<T>& _values, int _tier, std::string_view _name) {
    if (_values.empty()) {
        Engine::PlatformLog::Assert(std::string(_name) + " is empty and should not");
        return T{};
    }
    const int last = static_cast<int>(_values.size()) - 1;
    if (_tier < 0 || _tier > last) {
        _tier = std::clamp(_tier, 0, last);
        Engine::PlatformLog::Assert(std::string(_name) + " got invalid tier value " + std::to_string(_tier));
    }
    return _values[static_cast<std::size_t>(_tier)];
}

}  // namespace

int OfficerConfiguration::GetRecycledLife(int _tier) const {
    return GetClampedForTier(recylerLifePerTier, _tier, "GetRecycledLife");
}

int OfficerConfiguration::GetRecycledCount(int _tier) const {
    return GetClampedForTier(recylerCountPerTier, _tier, "GetRecycledCount");
}

std::string OfficerConfiguration::GetRecycledSquadronId(int _tier) const {
    return GetClampedForTier(recycledSquadronId, _tier, "GetRecycledSquadronId");
}

}  // namespace Velmora
