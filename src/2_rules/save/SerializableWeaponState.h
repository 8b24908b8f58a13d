#pragma once

#include <optional>
#include <string>

namespace Velmora::Serialization {

// A battleship weapon aboard the player's battleship as the run document keeps it; dockIndex is -1
// when no weapon dock holds it.
struct SerializableWeaponState {
    std::optional<std::string> weaponKey;
    int dockIndex = 0;

    bool operator==(const SerializableWeaponState&) const = default;

    template <class V>
    void Visit(V& _v) {
        _v("weaponKey", weaponKey);
        _v("dockIndex", dockIndex);
    }
};

}  // namespace Velmora::Serialization
