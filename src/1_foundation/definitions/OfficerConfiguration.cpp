#include "1_foundation/definitions/OfficerConfiguration.h"

#include "1_foundation/tools/ListExtensions.h"

#include <string_view>

namespace Velmora {

namespace {

// The entry at `_tier`, clamped into the list with a report when outside it; the empty value,
// also reported, when the list has no entry at all.
template <class T>
T GetClampedForTier(const std::vector<T>& _values, int _tier, std::string_view _name) {
    return Tools::ListExtensions::GetClamped(_values, _tier, _name, [_name](int _clamped) {
        return std::string(_name) + " got invalid tier value " + std::to_string(_clamped);
    });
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
