/*
 * Raises squadrons of the player's battleship by one tier in exchange for fuel, and works out
 * beforehand what each would become. A preview is picked from the squadron database with a seed,
 * kept in a list, and handed to the squadron when it is forged. Costs and the tier limit come from
 * the production configuration, while the default stock and the prefab id come from
 * GameConfig::Configuration(). SetSeed has to run before the first preview, because a cached
 * preview is not drawn again when the seed changes.
 */
#include "2_rules/exploration/OmniForge.h"

#include "1_foundation/definitions/ShopConfiguration.h"
#include "2_rules/exploration/IExplorationRun.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeContext.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Fnv1a.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/IPlayerResources.h"
#include "2_rules/playerstatus/IPlayerRun.h"
#include "2_rules/playerstatus/SquadronState.h"

#include <algorithm>
#include <cstdint>

namespace Velmora::Exploration {

namespace {

// Falls back to a default-built ShopConfiguration when there is no production configuration. It is
// static because callers receive a reference that must outlive the call.
const ShopConfiguration& ProdTariffs() {
    static const ShopConfiguration defaults;
    const Velmora::Configuration* configuration = GameConfig::ProdConfiguration();
    return configuration != nullptr ? configuration->ShopConfiguration() : defaults;
}

PlayerStatus::IPlayerResources* CurrentPlayer() {
    PlayerStatus::IPlayerRun* run = PlayerStatus::IPlayerRun::Get();
    return run != nullptr ? run->CurrentPlayerState() : nullptr;
}

// The seed of one squadron's pick at a forge of seed `_forgeSeed`: the forge's seed mixed with the
// squadron's current model and generic seed (FNV-1a), so the pick is the same in every play of the
// run; -1 draws afresh.
int PickSeed(int _forgeSeed, const Fight::SquadronDefinition& _current) {
    if (_forgeSeed == -1) return -1;
    Engine::Fnv1a hash;
    hash.Add(_current.Id());
    hash.AddWord(static_cast<std::uint32_t>(_forgeSeed));
    hash.AddWord(static_cast<std::uint32_t>(_current.GenericSeed()));
    // Clearing the top bit keeps the result between 0 and 2147483647, so a mixed seed can never
    // turn into the -1 that means a fresh draw: 0xffffffff becomes 2147483647.
    return static_cast<int>(hash.Value() & 0x7fffffffu);
}

}  // namespace

OmniForge::OmniForge(std::vector<std::string> _forgedSquadrons, int _stock, bool _opened)
    : forgedSquadrons(std::move(_forgedSquadrons)), stock(_stock), opened(_opened) {
    // Only -1 asks for the configured stock; a stock of 0 stays 0. Outside a run the sector counts
    // as 1, and without a configuration the stock is 0.
    if (stock == -1) {
        const Velmora::Configuration* configuration = GameConfig::Configuration();
        const int sector = CurrentRun::HasCurrentRun() ? CurrentRun::Get()->SectorNumber() : 1;
        stock = configuration == nullptr ? 0 : configuration->ShopConfiguration().ForgeStock(sector);
    }
}

// Rebuilds the list from nothing, so references to earlier entries become invalid; without a
// player or battleship it stays empty. Each entry holds a raw pointer to this forge, so the
// entries must be refreshed after the forge is copied or moved.
void OmniForge::RefreshForgeItems() {
    omniForgeItems.clear();
    PlayerStatus::IPlayerResources* player = CurrentPlayer();
    const auto battleship = player != nullptr ? player->Battleship() : nullptr;
    if (battleship == nullptr) return;
    for (const std::shared_ptr<PlayerStatus::SquadronState>& squadron : battleship->Squadrons())
        omniForgeItems.emplace_back(squadron, this);
}

bool OmniForge::SquadronCanBeForged(const PlayerStatus::SquadronState& _squadron) const {
    return _squadron.Tier() <= ProdTariffs().ForgeMaxMark();
}

bool OmniForge::CanPayForgeSquadron(const PlayerStatus::SquadronState& _squadron) const {
    const PlayerStatus::IPlayerResources* player = CurrentPlayer();
    return player != nullptr && player->Fuel() >= ProdTariffs().GetForgeCostForTier(_squadron.Tier());
}

// The guid is matched, not the definition, so another squadron of the same model can still be
// forged.
bool OmniForge::HasAlreadyForgedSquadron(const PlayerStatus::SquadronState& _squadron) const {
    const std::string guid = _squadron.Guid().ToString();
    return std::find(forgedSquadrons.begin(), forgedSquadrons.end(), guid) != forgedSquadrons.end();
}

bool OmniForge::CanForgeSquadron(const PlayerStatus::SquadronState& _squadron) const {
    return stock >= 1 && SquadronCanBeForged(_squadron) && CanPayForgeSquadron(_squadron) &&
           !HasAlreadyForgedSquadron(_squadron);
}

const Fight::SquadronDefinition* OmniForge::GetForgedSquadronDefinition(
    const PlayerStatus::SquadronState& _squadron) {
    const Fight::SquadronDefinition* current = _squadron.GetDefinition();
    if (current == nullptr) return nullptr;
    const std::string guid = _squadron.Guid().ToString();
    // Guid and current definition must both match, so a squadron whose definition has changed gets
    // a new pick. A stored null also counts as a hit, which spares a squadron without a next tier
    // a second search.
    for (const ForgedPreview& preview : previews)
        if (preview.squadronGuid == guid && preview.source == current) return preview.definition.get();

    // A squadron of no model (a beacon, a battleground unit) has no next tier.
    const std::optional<std::string> model = current->GetTagValue(Tools::Tag("model"));
    // Model X at tier 2 gives "model=X && tier=3". Without a model the text is still built, but
    // the filter stays null and no search is made.
    const std::string filterText =
        "model=" + model.value_or(std::string()) + " && tier=" + std::to_string(_squadron.Tier() + 1);
    const std::unique_ptr<Tools::TagFilter> filter =
        model.has_value() && !model->empty() ? Tools::TagFilter::FromString(filterText) : nullptr;
    Tools::SeededRandomizer randomizer(PickSeed(seed, *current));
    const auto* picked = filter == nullptr ? nullptr
                                           : GameConfig::GetDefinitionFromFilter<Fight::SquadronDefinition>(
                                                 DatabaseType::Squadrons, filter.get(), randomizer);
    std::shared_ptr<Fight::SquadronDefinition> forged;
    if (picked != nullptr && picked->IsProcedural()) {
        // The roll reuses the squadron's own generic seed, then its abilities are put back by
        // override. A squadron with a single ability of index 4 gives 4 and -1.
        forged = picked->CreateRandomSquadronDefinition(current->GenericSeed(), false);
        const auto abilities = current->Abilities();
        forged->SetOverrideAbilityIndex(abilities.size() > 0 ? static_cast<int>(abilities[0]) : -1,
                                        abilities.size() > 1 ? static_cast<int>(abilities[1]) : -1);
    } else if (picked != nullptr) {
        // Copied so that the source set below is written to the forge's own object and not to the
        // database's definition.
        forged = std::make_shared<Fight::SquadronDefinition>(*picked);
    }
    if (forged != nullptr) forged->SetSourceDefinition(current);
    // Drops a preview made from an older definition, leaving at most one per guid.
    // TryForgeSquadron searches by guid alone and relies on this.
    std::erase_if(previews, [&guid](const ForgedPreview& _preview) { return _preview.squadronGuid == guid; });
    previews.push_back({guid, current, forged});
    return forged.get();
}

bool OmniForge::TryForgeSquadron(OmniForgeItem& _entry) {
    PlayerStatus::SquadronState* squadron = _entry.SquadronState();
    if (squadron == nullptr || !CanForgeSquadron(*squadron)) return false;
    // The price is that of the tier being left: going from 2 to 3 pays the cost of tier 2. It is
    // read before SetDefinition changes the squadron.
    const int cost = ProdTariffs().GetForgeCostForTier(squadron->Tier());
    const Fight::SquadronDefinition* next = GetForgedSquadronDefinition(*squadron);
    if (next == nullptr) return false;
    const std::string guid = squadron->Guid().ToString();
    auto found = std::find_if(previews.begin(), previews.end(), [&guid](const ForgedPreview& _preview) {
        return _preview.squadronGuid == guid;
    });
    // A non-null pick means the preview is in the list, so the search has found it. The shared
    // pointer is copied first because erasing the entry ends the list's ownership.
    std::shared_ptr<Fight::SquadronDefinition> forged = found->definition;
    previews.erase(found);
    forged->SetSourceDefinition(nullptr);
    PlayerStatus::IPlayerResources* player = CurrentPlayer();
    // The battleship gets shared ownership first, since the squadron is only given a reference and
    // the local pointer ends with this call.
    if (const auto battleship = player != nullptr ? player->Battleship() : nullptr)
        battleship->KeepGeneratedDefinition(forged);
    squadron->SetDefinition(*forged);

    // The guid, the stock and the fuel all change before the save is requested, and listeners are
    // told last, once the forging is complete.
    forgedSquadrons.push_back(guid);
    --stock;
    if (PlayerStatus::IPlayerRun* run = PlayerStatus::IPlayerRun::Get())
        run->CreateSimpleOutcomeAndApply(Outcomes::OutcomeContext::MoveBetweenPoi,
                                         Outcomes::OutcomeItemType::Fuel, -cost);
    if (IExplorationRun* run = IExplorationRun::Get()) run->ImmediateSave();
    OnSquadronForged.Raise(_entry);
    return true;
}

int OmniForge::ForgeCostForTier(int _tier) {
    return ProdTariffs().GetForgeCostForTier(_tier);
}

const PrefabDefinition* OmniForge::PickMiddleObjectPrefab() {
    const Velmora::Configuration* configuration = GameConfig::Configuration();
    // An empty forge id counts as no prefab, so the database is not searched for it.
    if (configuration == nullptr || configuration->ShopConfiguration().ForgeId().empty()) return nullptr;
    return GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs,
                                                       configuration->ShopConfiguration().ForgeId());
}

// Seed, entries and previews are not written. A restored forge has seed -1 and no entries until
// SetSeed and RefreshForgeItems are called.
SerializableOmniForge OmniForge::ToSerializableData() const {
    return {opened, stock, forgedSquadrons};
}

OmniForge OmniForge::CreateFromData(const SerializableOmniForge& _record) {
    // A negative stock becomes 0 here, because passing -1 on would make the constructor refill the
    // forge from the configuration.
    return OmniForge(_record.forgedSquadrons, _record.stock < 0 ? 0 : _record.stock, _record.opened);
}

}  // namespace Velmora::Exploration
