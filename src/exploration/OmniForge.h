#pragma once

#include <string>
#include <vector>

namespace Velmora {
class PrefabDefinition;
}

namespace Velmora::Exploration {

// The saved form of an omni-forge.
struct SerializableOmniForge {
    bool opened = false;
    int stock = 0;
    std::vector<std::string> forgedSquadrons;

    template <class V>
    void Visit(V& _v) {
        _v("opened", opened);
        _v("stock", stock);
        _v("forgedSquadrons", forgedSquadrons);
    }
    bool operator==(const SerializableOmniForge&) const = default;
};

// The forge of a point of interest: the squadrons forged there, the stock left and whether the
// player has opened it. Forging itself comes with the forge screen.
class OmniForge {
public:
    // A stock of -1 takes the shop configuration's forge stock for the run's sector.
    OmniForge(std::vector<std::string> _forgedSquadrons, int _stock, bool _opened);

    const std::vector<std::string>& ForgedSquadrons() const { return forgedSquadrons; }
    int Stock() const { return stock; }
    bool Opened() const { return opened; }
    // The template with the shop configuration's forge id, or none.
    static const PrefabDefinition* PickMiddleObjectPrefab();
    SerializableOmniForge ToSerializableData() const;
    static OmniForge CreateFromData(const SerializableOmniForge& _record);

private:
    std::vector<std::string> forgedSquadrons;
    int stock = 0;
    bool opened = false;
};

}  // namespace Velmora::Exploration
