#pragma once

#include <string>

namespace Velmora::PlayerStatus {

// The saved form of one auxiliary system in the run document: the system's id (its type's name)
// and its one parameter.
struct SerializableAuxSysState {
    std::string auxSysKey;
    int paramInt1 = 0;

    bool operator==(const SerializableAuxSysState&) const = default;

    template <class V>
    void Visit(V& _v) {
        _v("auxSysKey", auxSysKey);
        _v("paramInt1", paramInt1);
    }
};

}  // namespace Velmora::PlayerStatus
