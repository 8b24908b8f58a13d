#pragma once

#include "1_foundation/definitions/FactionName.h"

#include <string>

namespace Velmora {

// The vector icon of one faction.
struct FactionIcon {
    Velmora::FactionName FactionName = Velmora::FactionName::church;
    std::string Icon;

    template <class V>
    void Visit(V& _v) {
        _v("FactionName", FactionName);
        _v("Icon", Icon);
    }
};

}  // namespace Velmora
