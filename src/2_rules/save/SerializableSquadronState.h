#pragma once

#include <optional>
#include <string>

namespace Velmora::Serialization {

// A squadron aboard the player's battleship as the run document keeps it. A generated squadron
// keeps its definition's generic seed and its two abilities (as ability numbers, 0 or less for
// none); dockIndex is -1 when no squadron dock holds it; guid is the unit id in its 36-character
// text form.
struct SerializableSquadronState {
    std::optional<std::string> squadronKey;
    bool isWrecked = false;
    int dockIndex = 0;
    int seed = 0;
    std::optional<std::string> guid;
    int ability1OverrideIndex = 0;
    int ability2OverrideIndex = 0;

    bool operator==(const SerializableSquadronState&) const = default;

    template <class V>
    void Visit(V& _v) {
        _v("squadronKey", squadronKey);
        _v("isWrecked", isWrecked);
        _v("dockIndex", dockIndex);
        _v("seed", seed);
        _v("guid", guid);
        _v("ability1OverrideIndex", ability1OverrideIndex);
        _v("ability2OverrideIndex", ability2OverrideIndex);
    }
};

}  // namespace Velmora::Serialization
