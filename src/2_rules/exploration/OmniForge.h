#pragma once

#include "1_foundation/definitions/SerializableOmniForge.h"
#include "2_rules/exploration/OmniForgeItem.h"

#include "1_foundation/engine/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {
class PrefabDefinition;
namespace Fight {
class SquadronDefinition;
}
namespace PlayerStatus {
class SquadronState;
}
}  // namespace Velmora

namespace Velmora::Exploration {

// The sector's forge: it raises one of the player's squadrons by one tier for fuel, a limited
// number of times (its stock), never twice for the same squadron and only up to the configured
// tier. The next-tier definition of a squadron is picked once per squadron and kept in memory, so
// the forging gives the squadron the preview showed. Every forging saves the run at once.
class OmniForge {
public:
    // Raised after each forging with the forged entry.
    Engine::Event<OmniForgeItem&> OnSquadronForged;

    // A stock of -1 takes the shop configuration's forge stock for the run's sector.
    OmniForge(std::vector<std::string> _forgedSquadrons, int _stock, bool _opened);

    const std::vector<std::string>& ForgedSquadrons() const { return forgedSquadrons; }
    int Stock() const { return stock; }
    bool HasStock() const { return stock > 0; }
    bool Opened() const { return opened; }
    void SetOpened(bool _opened) { opened = _opened; }

    // The seed of the forge's picks, its point's: a squadron's next model then follows from the run's
    // seed and the squadron, whenever and however often the forge is opened. -1 (a forge on its
    // own) draws each pick afresh.
    void SetSeed(int _seed) { seed = _seed; }
    int Seed() const { return seed; }

    std::vector<OmniForgeItem>& OmniForgeItems() { return omniForgeItems; }
    // One entry per squadron of the player's battleship, in the battleship's order.
    void RefreshForgeItems();

    // The squadron's tier is at most the configured highest mark.
    bool SquadronCanBeForged(const PlayerStatus::SquadronState& _squadron) const;
    // The player has the fuel the squadron's tier costs.
    bool CanPayForgeSquadron(const PlayerStatus::SquadronState& _squadron) const;
    bool HasAlreadyForgedSquadron(const PlayerStatus::SquadronState& _squadron) const;
    // Stock left, tier accepted, fuel enough and not forged here before.
    bool CanForgeSquadron(const PlayerStatus::SquadronState& _squadron) const;
    // What the squadron would become: a definition of its model one tier up (a procedural one
    // rolled from the squadron's seed, keeping its first two abilities), or none when the
    // database has no such tier. Picked once per squadron and current definition.
    const Fight::SquadronDefinition* GetForgedSquadronDefinition(
        const PlayerStatus::SquadronState& _squadron);
    // Forges the entry's squadron: refused without a change when it cannot be forged or its model
    // has no next tier.
    bool TryForgeSquadron(OmniForgeItem& _entry);

    // The fuel cost of a tier in the production configuration's tariffs.
    static int ForgeCostForTier(int _tier);
    // The template with the shop configuration's forge id, or none.
    static const PrefabDefinition* PickMiddleObjectPrefab();
    SerializableOmniForge ToSerializableData() const;
    static OmniForge CreateFromData(const SerializableOmniForge& _record);

private:
    struct ForgedPreview {
        std::string squadronGuid;
        const Fight::SquadronDefinition* source = nullptr;
        std::shared_ptr<Fight::SquadronDefinition> definition;
    };

    std::vector<std::string> forgedSquadrons;
    int stock = 0;
    bool opened = false;
    int seed = -1;
    std::vector<OmniForgeItem> omniForgeItems;
    std::vector<ForgedPreview> previews;
};

}  // namespace Velmora::Exploration
