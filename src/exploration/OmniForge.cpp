/*
 * Keeps a forge's squadrons, stock and opened state, and converts them to and from the saved
 * record. The shop configuration supplies the stock of a new forge and the id of its prefab.
 */
#include "exploration/OmniForge.h"

#include "definitions/Configuration.h"
#include "definitions/CurrentRun.h"
#include "definitions/GameConfig.h"
#include "definitions/PrefabDatabase.h"

namespace Velmora::Exploration {

OmniForge::OmniForge(std::vector<std::string> _forgedSquadrons, int _stock, bool _opened)
    : forgedSquadrons(std::move(_forgedSquadrons)), stock(_stock), opened(_opened) {
    // Without a current run, sector 1 sets the stock; without a configuration it is 0.
    if (stock == -1) {
        const Velmora::Configuration* configuration = GameConfig::Configuration();
        const int sector = CurrentRun::HasCurrentRun() ? CurrentRun::Get()->SectorNumber() : 1;
        stock = configuration == nullptr ? 0 : configuration->ShopConfiguration().ForgeStock(sector);
    }
}

const PrefabDefinition* OmniForge::PickMiddleObjectPrefab() {
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    if (configuration == nullptr || configuration->ShopConfiguration().ForgeId().empty())
        return nullptr;
    return GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs,
                                                       configuration->ShopConfiguration().ForgeId());
}

SerializableOmniForge OmniForge::ToSerializableData() const {
    // The values follow the field order of SerializableOmniForge, which must stay in step.
    return {opened, stock, forgedSquadrons};
}

OmniForge OmniForge::CreateFromData(const SerializableOmniForge& _record) {
    // A negative saved stock becomes 0; otherwise a saved -1 would make the constructor refill the
    // forge from the configuration.
    return OmniForge(_record.forgedSquadrons, _record.stock < 0 ? 0 : _record.stock, _record.opened);
}

}  // namespace Velmora::Exploration
