// Population of a sector map: the base forge, expeditions, shops, plain points of interest and
// threats, then quests, the two story factions, the story premises and distances from the player.

#include "2_rules/navigation/NavigationGraph.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SystemAmbianceDatabase.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/Pathfinder.h"
#include "1_foundation/tools/RandomDistributor.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Velmora::Navigation {

namespace {

// Without a loaded configuration the defaults are returned; being static, they stay valid behind
// the returned reference, and callers need no null check.
const Exploration::ShopConfiguration& ShopTuning() {
    static const Exploration::ShopConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ShopConfiguration() : defaults;
}

int RoundHalfEven(float _value) {
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5
    // gives 4, where std::round would give 3 for the first.
    return static_cast<int>(std::nearbyint(_value));
}

}  // namespace

// Gives null when the stored indices point outside the paths. The population steps compare systems
// with this result, so a null forge means that no system is skipped.
NavigationSystem* NavigationGraph::ForgeSystem() const {
    const auto [x, y] = omniForgeSystemIndices;
    if (y < 0 || y >= static_cast<int>(basePaths.size())) return nullptr;
    const auto& path = basePaths[static_cast<std::size_t>(y)];
    if (x < 0 || x >= static_cast<int>(path.size())) return nullptr;
    return path[static_cast<std::size_t>(x)];
}

// Has to run before the other population steps: they read omniForgeSystemIndices to find and skip
// the forge system, and PopulatePoi also reads omniForgeSystemPoiCount.
void NavigationGraph::PopulateBaseForge() {
    const Exploration::ShopConfiguration& shops = ShopTuning();
    const int pathCount = static_cast<int>(basePaths.size());
    const int y = randomizer.Range(0, pathCount);
    const int length = pathCount > 0 ? static_cast<int>(basePaths[static_cast<std::size_t>(y)].size()) : 0;
    int minimum = shops.ForgeDistMinFromEntrance();
    // A path too short for the minimum distance still gets the forge: with a minimum of 3 and 3
    // systems, minimum drops to 2 and the draw gives x = 2, the upper bound being exclusive.
    if (length <= minimum) {
        Engine::PlatformLog::Assert("Forge path " + std::to_string(y) + " holds " + std::to_string(length) +
                                    " systems, not more than the forge's minimum distance " +
                                    std::to_string(minimum) + ": the forge goes to the path's last system");
        minimum = std::max(length - 1, 0);
    }
    const int x = randomizer.Range(minimum, length);
    omniForgeSystemIndices = {std::clamp(x, 0, std::max(length - 1, 0)), y};
    omniForgeSystemPoiCount =
        randomizer.Range(shops.ForgeSystemPoiCountMin(), shops.ForgeSystemPoiCountMax() + 1);
    NavigationSystem* forge = ForgeSystem();
    if (forge == nullptr) return;
    forge->SetPoiCount(omniForgeSystemPoiCount - 2);
    forge->AddForgePOI(true, nullptr);
}

void NavigationGraph::PopulateExpeditions() {
    const NavigationConfiguration& parms = *parameters;
    NavigationSystem* forge = ForgeSystem();
    for (int i = 0; i < static_cast<int>(basePaths.size()); ++i) {
        const auto& path = basePaths[static_cast<std::size_t>(i)];
        const int length = static_cast<int>(path.size());
        // One seed per path feeds a distributor of its own. The number of rolls requested has to
        // match the loop below, which draws once per system but skips the forge, hence length - 1
        // on the forge's path.
        const int seed = randomizer.IntValue();
        Tools::RandomDistributor* distributor = Tools::RandomDistributor::Request(
            i == omniForgeSystemIndices.second ? length - 1 : length, parms.averageExpeditionCountByPath, 0,
            parms.maxExpeditionCountBySystem, seed);
        for (NavigationSystem* system : path) {
            if (system == forge) continue;
            const int count = distributor->GenerateInt();
            for (int n = 0; n < count; ++n) system->AddExpeditionPOI(nullptr);
        }
        distributor->Release();
    }
}

void NavigationGraph::PopulateShops() {
    const NavigationConfiguration& parms = *parameters;
    NavigationSystem* forge = ForgeSystem();
    for (int i = 0; i < static_cast<int>(basePaths.size()); ++i) {
        const auto& path = basePaths[static_cast<std::size_t>(i)];
        const int length = static_cast<int>(path.size());
        const int seed = randomizer.IntValue();
        Tools::RandomDistributor* distributor = Tools::RandomDistributor::Request(
            i == omniForgeSystemIndices.second ? length - 1 : length, parms.averageShopCountByPath, 0,
            parms.maxShopCountBySystem, seed);
        for (NavigationSystem* system : path) {
            if (system == forge) continue;
            const int count = distributor->GenerateInt();
            for (int n = 0; n < count; ++n) system->AddShopPOI(nullptr);
        }
        distributor->Release();
    }
}

void NavigationGraph::PopulatePoi() {
    const NavigationConfiguration& parms = *parameters;
    NavigationSystem* forge = ForgeSystem();
    for (int i = 0; i < static_cast<int>(basePaths.size()); ++i) {
        const auto& path = basePaths[static_cast<std::size_t>(i)];
        const int length = static_cast<int>(path.size());
        int rolls = length;
        int amount = RoundHalfEven(parms.averagePOICountBySystem * static_cast<float>(length));
        // The forge system has its own point count, so both its roll and its points come off the
        // path's share. With an average of 3.5 and 5 systems the amount is 17.5, rounded to 18; a
        // forge count of 4 leaves 14 for the other 4 systems.
        if (i == omniForgeSystemIndices.second) {
            rolls = length - 1;
            amount -= omniForgeSystemPoiCount;
        }
        const int seed = randomizer.IntValue();
        Tools::RandomDistributor* distributor =
            Tools::RandomDistributor::Request(rolls, amount, 1, parms.maxPOICountBySystem, seed);
        for (NavigationSystem* system : path) {
            if (system == forge) continue;
            system->SetPoiCount(distributor->GenerateInt());
        }
        distributor->Release();
    }
}

void NavigationGraph::PopulateThreats() {
    const NavigationConfiguration& parms = *parameters;
    NavigationSystem* forge = ForgeSystem();
    for (const auto& path : basePaths) {
        int total = 0;
        int rolls = 0;
        for (const NavigationSystem* system : path) {
            // total counts the forge's points but rolls doesn't, so the forge's share of threats
            // falls on the rest of the path: 20 points with 4 at the forge and a probability of
            // 0.3 ask for 6 threats over 16 rolls.
            total += system->POICount();
            if (system != forge) rolls += system->POICount();
        }
        if (total == 0) continue;
        const int seed = randomizer.IntValue();
        Tools::RandomDistributor* distributor = Tools::RandomDistributor::Request(
            rolls, RoundHalfEven(parms.overallThreatPresenceProbability * static_cast<float>(total)), 0, 1,
            seed);
        for (NavigationSystem* system : path) {
            if (system == forge || system->Type() != SystemType::Normal) continue;
            int threats = 0;
            // Each roll stands for one point and is bounded to 0 or 1, so a system can't get more
            // threats than points. The point counts must be settled before this runs.
            for (int n = 0; n < system->POICount(); ++n) threats += distributor->GenerateInt();
            system->threatCountAtCreation = threats;
        }
        distributor->Release();
    }
    EndSystem()->threatCountAtCreation = 1;
}

void NavigationGraph::FullyGenerateSystems() {
    for (const auto& system : systems) system->FullyGenerateContent();
}

// Moves threats from points to beacons of the same path. Each move takes one from the giver's
// system and adds one to the taker's, so the path keeps its number of threats.
void NavigationGraph::BalanceThreatsOnInteractivePOIs() {
    const float chance = parameters->relativeThreatPresenceProbabilityInteractivePOI;
    NavigationSystem* forge = ForgeSystem();
    std::vector<POI*> beacons;
    std::vector<POI*> threatened;
    for (const auto& path : basePaths) {
        beacons.clear();
        threatened.clear();
        for (NavigationSystem* system : path) {
            if (system == forge) continue;
            for (const auto& poi : system->PointsOfInterest()) {
                if (poi->HasPotentialThreat())
                    threatened.push_back(poi.get());
                else if (poi->Category() == POICategory::Beacon)
                    beacons.push_back(poi.get());
            }
        }
        for (POI* poi : threatened) {
            // The chance is rolled before the list is tested, so the number of these rolls doesn't
            // depend on how many beacons are left.
            if (!randomizer.TestPercent(chance) || beacons.empty()) continue;
            poi->SetPotentialThreat(false);
            poi->ParentSystem()->threatCountAtCreation -= 1;
            POI* beacon = randomizer.PickFrom(beacons);
            beacon->SetPotentialThreat(true);
            beacon->ParentSystem()->threatCountAtCreation += 1;
            std::erase(beacons, beacon);
        }
    }
}

// Merges the new quest ids into the context's list, places each on a system of its own and leaves
// in the list only those that found no system. Ids without a definition are logged and dropped.
void NavigationGraph::InsertQuestsInProgress() {
    INavigationContext& context = NavigationContext::Get();
    std::vector<std::string>* quests = context.QuestsInProgress();
    if (quests == nullptr) return;
    for (const std::string& id : context.GetQuestIdsToInsert()) {
        if (std::find(quests->begin(), quests->end(), id) == quests->end()) quests->push_back(id);
    }
    // Only systems with a point besides their sun can take a quest.
    std::vector<NavigationSystem*> candidates;
    for (const auto& system : systems) {
        if (system->Type() != SystemType::Normal) continue;
        if (system->POICount() < 2) continue;
        candidates.push_back(system.get());
    }
    std::vector<std::string> unplaced;
    const Definitions* definitions = GameConfig::Definitions();
    const Events::EventDatabase* events = definitions != nullptr ? definitions->Events() : nullptr;
    for (const std::string& id : *quests) {
        const Events::EventDefinition* definition =
            events != nullptr && events->IdExists(id) ? events->Item(id) : nullptr;
        if (definition == nullptr) {
            Engine::PlatformLog::Assert("Quest should exist. faulty id: " + id);
            continue;
        }
        if (!definition->IsQuest())
            Engine::PlatformLog::Assert("Quest event definition should have the right tag");
        if (candidates.empty()) {
            unplaced.push_back(id);
            continue;
        }
        // Picking and erasing limits each system to one quest from this call. Using
        // randomizerForSystems keeps these draws out of randomizer's sequence.
        NavigationSystem* system = randomizerForSystems.PickFrom(candidates);
        std::erase(candidates, system);
        // Index 0 is the sun, so the draw starts at 1; with 4 points it gives 1, 2 or 3. The
        // candidate filter guarantees at least one such index.
        const int index = randomizerForSystems.Range(1, system->POICount());
        POI* poi = system->PointsOfInterest()[static_cast<std::size_t>(index)].get();
        poi->SetPotentialThreat(false);
        poi->SetEventId(id, definition);
    }
    if (!unplaced.empty())
        Engine::PlatformLog::Write(
            Engine::LogType::Warning,
            std::to_string(unplaced.size()) + " quest(s) kept for the next sector: no system left");
    *quests = std::move(unplaced);
}

// --- Factions

const NavigationConfiguration& NavigationGraph::FactionConfiguration() const {
    // The graph's own parameters win, then the global configuration, then static defaults, so
    // TryAddZavozad also works on a graph whose parameters are empty.
    static const NavigationConfiguration defaults;
    if (parameters.has_value()) return *parameters;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->NavigationConfiguration() : defaults;
}

NavigationSystem* NavigationGraph::PickSystemWithCondition(
    const std::function<bool(const NavigationSystem&)>& _condition) {
    const int count = SystemCount();
    if (count == 0) return nullptr;
    if (count == 1) return _condition(*systems.front()) ? systems.front().get() : nullptr;
    // The scan starts at a random system and wraps round, so it finds a match whenever there is
    // one, with a single draw. The choice isn't uniform: with 5 systems of which only 1 and 2
    // match, starts 0, 1, 3 and 4 all end at 1 and only start 2 gives 2.
    const int start = randomizer.Range(0, count);
    for (int n = 0; n < count; ++n) {
        NavigationSystem* system = systems[static_cast<std::size_t>((start + n) % count)].get();
        if (_condition(*system)) return system;
    }
    return nullptr;
}

NavigationSystem* NavigationGraph::GetRandomSystemForZavozadEvent(int _minX) {
    return PickSystemWithCondition([_minX](const NavigationSystem& _system) {
        return !_system.HasZavozadEvent() && !_system.HasForge() && !_system.HasVisibleQuest() &&
               _system.Type() == SystemType::Normal && _system.MapGridX() >= _minX && _system.POICount() < 5;
    });
}

POI* NavigationGraph::GetRandomPOIForZavozadEvent() {
    NavigationSystem* system = GetRandomSystemForZavozadEvent(1);
    return system != nullptr ? system->Sun() : nullptr;
}

// Creates the forge it returns, so a call changes the map before the point is marked. Sector 1
// asks for a MapGridX of at least 2, other sectors for at least 1.
POI* NavigationGraph::AddAdditionalForgePOI() {
    NavigationSystem* system =
        GetRandomSystemForZavozadEvent(NavigationContext::Get().SectorNumber() == 1 ? 2 : 1);
    return system != nullptr ? system->AddForgePOI(false, nullptr) : nullptr;
}

void NavigationGraph::MarkZavozad(POI* _poi) {
    if (_poi == nullptr) return;
    _poi->SetHasZavozadEvent(true);
    // Visibility is forced only until the context records a first addition, which is why
    // TryAddZavozad sets that record after its last mark.
    _poi->SetForceZavozadVisibility(!NavigationContext::Get().ZavozadAddedToMapAtLeastOnce());
}

void NavigationGraph::TryAddZavozad() {
    INavigationContext& context = NavigationContext::Get();
    // Past this test the work is done once per graph: zavozadWasAdded is set further down even if
    // no system qualified for a mark.
    if (!context.IsZavozadEnabled() || zavozadWasAdded) return;
    const NavigationConfiguration& parms = FactionConfiguration();
    bool isProtected = randomizer.TestPercent(parms.zavozadPercentChanceNormalForgeProtected);
    if (isProtected) {
        const auto found =
            std::find_if(systems.begin(), systems.end(),
                         [](const std::shared_ptr<NavigationSystem>& _s) { return _s->HasForge(); });
        if (found != systems.end()) {
            // A forge system with a visible quest doesn't take the mark. Clearing isProtected lets
            // the branches below choose another point instead.
            if ((*found)->HasVisibleQuest())
                isProtected = false;
            else
                MarkZavozad((*found)->OmniForgePOI());
        }
    }
    const bool additional = randomizer.TestPercent(parms.zavozadPercentChanceAdditionalForge);
    if (additional)
        MarkZavozad(AddAdditionalForgePOI());
    else if (!isProtected)
        MarkZavozad(GetRandomPOIForZavozadEvent());
    // At most two points get marked. A protected forge and an additional one already use up both,
    // so the extra chance is not even rolled then.
    if (!(isProtected && additional) &&
        randomizer.TestPercent(parms.zavozadAdditionalPercentChanceTwoZavozad))
        MarkZavozad(GetRandomPOIForZavozadEvent());
    zavozadWasAdded = true;
    if (!context.ZavozadAddedToMapAtLeastOnce()) {
        Tools::SeededRandomizer child = randomizer.CreateChild(-1);
        context.UpdateSeenWithNewEvents("faction=pragmah && !special", child);
        context.SetZavozadAddedToMapAtLeastOnce();
    }
    OnGraphChanged.Raise();
}

// Systems with a Zavozad event are left out, so the order in OnStoryProgressionChangedCb matters:
// TryAddZavozad chooses first and this pick works round it.
NavigationSystem* NavigationGraph::GetRandomSystemForPhalanx(int _minX) {
    return PickSystemWithCondition([_minX](const NavigationSystem& _system) {
        return !_system.HasVisibleQuest() && _system.Type() == SystemType::Normal &&
               _system.MapGridX() >= _minX && !_system.IsPhalanxSystem() && !_system.HasZavozadEvent();
    });
}

// A receiver holds at most 3 points before the move and so at most 4 after it, and doesn't get a
// second shop, expedition or forge. The limit also rules out the giving system, which still has at
// least 4 points while one of its surplus waits; IsPhalanxSystem can't do that, as SetPhalanx
// comes after the moves.
NavigationSystem* NavigationGraph::GetRandomSystemForAdditionalPoi(const POI& _point) {
    return PickSystemWithCondition([&_point](const NavigationSystem& _system) {
        return !_system.HasVisibleQuest() && _system.Type() == SystemType::Normal &&
               _system.POICount() <= 3 && !_system.IsPhalanxSystem() && !_system.HasZavozadEvent() &&
               !(_point.HasShopFlag() && _system.HasShop()) &&
               !(_point.HasExpedition() && _system.HasExpedition()) &&
               !(_point.HasForge() && _system.HasForge()) &&
               !(_point.HasQuest() && _system.HasVisibleQuest());
    });
}

void NavigationGraph::TryAddPhalanx() {
    INavigationContext& context = NavigationContext::Get();
    bool chance = false;
    if (context.IsPhalanxEnabled()) {
        const Configuration* configuration = GameConfig::Configuration();
        static const NavigationConfiguration defaults;
        const NavigationConfiguration& root =
            configuration != nullptr ? configuration->NavigationConfiguration() : defaults;
        // Rolled before phalanxWasAdded is tested, so each call with the faction enabled uses up a
        // draw, even after the addition. The chance comes from the global configuration, not from
        // the graph's parameters.
        chance = randomizer.TestPercent(root.phalanxPercentChanceSystem);
    }
    if (!chance || phalanxWasAdded) return;
    NavigationSystem* phalanx = GetRandomSystemForPhalanx(2);
    // phalanxWasAdded stays false here, so a later call can try again.
    if (phalanx == nullptr) return;
    // Points from index 3 on are to move. The pointers are copied first because RemovePOI changes
    // the list being read, and min keeps the start within it for systems with fewer than 3 points.
    std::vector<std::shared_ptr<POI>> moving(
        phalanx->PointsOfInterest().begin() + std::min(3, phalanx->POICount()),
        phalanx->PointsOfInterest().end());
    for (const std::shared_ptr<POI>& point : moving) {
        NavigationSystem* receiver = GetRandomSystemForAdditionalPoi(*point);
        // A point no system can take stays where it is.
        if (receiver == nullptr) continue;
        std::shared_ptr<POI> removed = phalanx->RemovePOI(point.get());
        removed->SubscribeToSystem(receiver);
        receiver->AddPointOfInterest(std::move(removed));
    }
    phalanx->SetPhalanx();
    phalanxWasAdded = true;
    OnGraphChanged.Raise();
    if (!context.PhalanxAddedToMapAtLeastOnce()) {
        Tools::SeededRandomizer child = randomizer.CreateChild(-1);
        context.UpdateSeenWithNewEvents("faction=phalanx && !special", child);
        context.SetPhalanxAddedToMapAtLeastOnce();
    }
}

void NavigationGraph::OnStoryProgressionChangedCb() {
    RefreshPremisesStoryState(false);
    TryAddZavozad();
    TryAddPhalanx();
}

// --- Story premises

NavigationSystem* NavigationGraph::PremisesSystem() const {
    // The premises are the last but one system connected to the root: with 3 connections, index 1.
    // Fewer than 2 connections give null, and RefreshPremisesStoryState then does nothing.
    const NavigationSystem* enter = RootSystem();
    if (enter == nullptr || enter->ConnectedSystemsCount() < 2) return nullptr;
    return enter->ConnectedSystems()[static_cast<std::size_t>(enter->ConnectedSystemsCount() - 2)];
}

// While the context is in the premises, this sets the system up once and then on each call turns
// story progress into locks on its points; after leaving, it undoes the hiding and locking. During
// setup, _fromSave keeps the existing points instead of rebuilding them.
void NavigationGraph::RefreshPremisesStoryState(bool _fromSave) {
    INavigationContext& context = NavigationContext::Get();
    NavigationSystem* premises = PremisesSystem();
    if (premises == nullptr) return;
    if (context.IsInStoryPremises()) {
        if (!storyPremisesIsInitialized) {
            const Definitions* definitions = GameConfig::Definitions();
            if (definitions != nullptr && definitions->SystemAmbiances() != nullptr) {
                const auto* ambiance = definitions->SystemAmbiances()->GetDefinitionFromFilterId(
                    premises->Randomizer(), "story-premises");
                if (ambiance != nullptr) premises->systemAmbiance = ambiance;
            }
            // Everything is hidden first, then the two usable systems are shown again; the reverse
            // order would hide them too.
            for (const auto& system : systems) system->SetHiddenForTuto(true);
            premises->SetHiddenForTuto(false);
            RootSystem()->SetHiddenForTuto(false);
            // Must be read before ResetPointsOfInterest, since ChangeCurrentPOI below uses it to
            // find the player's place among the rebuilt points.
            int index = -1;
            if (context.CurrentSystem() == premises && context.CurrentPOI() != nullptr)
                index = context.CurrentPOI()->IndexInSystem();
            if (!_fromSave) {
                premises->ResetPointsOfInterest();
                premises->Sun()->forcedFuelToGenerate = 1;
                auto add = [premises](POICategory _category, bool _expedition) {
                    auto poi = std::make_shared<POI>(
                        _category, premises, premises->Randomizer().CreateChild(-1), nullptr, _expedition);
                    POI* raw = poi.get();
                    premises->AddPointOfInterest(std::move(poi));
                    return raw;
                };
                // The order of these calls matters, as story progress below addresses the points
                // by index.
                add(POICategory::Beacon, false);
                add(POICategory::Station, false);
                add(POICategory::Beacon, false)->SetPotentialThreat(true);
                add(POICategory::Planet, true);
            }
            if (context.IsContinuingGame() && context.CurrentSystem() == premises && index >= 0 &&
                index < premises->POICount())
                context.ChangeCurrentPOI(premises->PointsOfInterest()[static_cast<std::size_t>(index)].get());
            storyPremisesIsInitialized = true;
        }
        if (premises->POICount() != static_cast<int>(STORY_PREMISE_POI_COUNT))
            Engine::PlatformLog::Assert("Story premise system doesn't have the expected poir count");
        // With 3 events ended k is 2: points 0 and 1 are marked as done, point 2 is unlocked and
        // the rest stay locked. With 0 or 1 ended, k is -1 or 0 and no point is unlocked.
        const int k = context.EndedStoryEventsCount() - 1;
        const auto& points = premises->PointsOfInterest();
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            POI& poi = *points[static_cast<std::size_t>(i)];
            poi.GeneratePOIContent();
            if (i < k) {
                poi.EventProcessed();
                poi.FightOccured();
            }
            poi.lockedForTuto = true;
        }
        if (k > 0 && k < static_cast<int>(points.size()))
            points[static_cast<std::size_t>(k)]->lockedForTuto = false;
    } else if (storyPremisesIsInitialized || _fromSave) {
        // With _fromSave this runs even if the flag isn't set on this graph. Clearing the flag
        // afterwards lets a later entry set the premises up again.
        for (const auto& system : systems) system->SetHiddenForTuto(false);
        for (const auto& poi : premises->PointsOfInterest()) poi->lockedForTuto = false;
        storyPremisesIsInitialized = false;
    }
}

// Without player state, a current system or a matching graph, the old distances stay as they are.
void NavigationGraph::RefreshSystemsDistanceFromUser() {
    INavigationContext& context = NavigationContext::Get();
    if (!context.HasPlayerState()) return;
    NavigationSystem* player = context.CurrentSystem();
    if (player == nullptr) return;
    if (player->Graph() != this) {
        Engine::PlatformLog::Assert("Graph and player current system are not on the same graph !");
        return;
    }
    std::vector<Tools::IPathItem*> path;
    for (const auto& system : systems) {
        Tools::Pathfinder::FillWithPath(path, system.get(), player, INT_MAX);
        // The path includes both ends, so 4 systems on it mean a distance of 3. An empty path
        // gives -1, which keeps it apart from distance 0.
        system->SetDistanceFromPlayer(path.empty() ? -1 : static_cast<int>(path.size()) - 1);
    }
}

}  // namespace Velmora::Navigation
