#pragma once

#include <string>

namespace Velmora::PlayerStatus {

// The saved form of one unlocked key: the key and its unlock moment as ISO 8601 text with seven
// fractional digits and a zone designator ("2021-03-04T05:06:07.1234567Z").
struct SerializableUnlockItemData {
    std::string unlockKey;
    std::string unlockedAt;

    template <class V>
    void Visit(V& _v) {
        _v("unlockKey", unlockKey);
        _v("unlockedAt", unlockedAt);
    }
};

}  // namespace Velmora::PlayerStatus
