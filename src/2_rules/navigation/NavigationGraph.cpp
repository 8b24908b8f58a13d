/*
 * Builds a sector map in one of two ways: by generation from tuning and a seed, or by restoring a
 * saved record. Generation fills the owning systems vector path by path, places the systems, adds
 * random cross links and then prunes them; basePaths keeps raw pointers into systems as a grid
 * view. Base path links are unbreakable, so the pruning passes thin out the cross links alone.
 * Restoring reads positions and index pairs, works out the grid from the order of the systems and
 * leaves the tuning unset, which several queries allow for.
 */
#include "2_rules/navigation/NavigationGraph.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/Geometry.h"
#include "1_foundation/tools/RandomDistributor.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/NavigationSystemListPool.h"
#include "2_rules/navigation/POI.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Navigation {

namespace {

// Ignores z, so the distance limits apply to the flat map.
float PlaneDistance(const Engine::Vector3& _a, const Engine::Vector3& _b) {
    const float dx = _a.x - _b.x;
    const float dy = _a.y - _b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Left squared because it only serves to compare two lengths, which needs no root.
float SquaredDistance3(const Engine::Vector3& _a, const Engine::Vector3& _b) {
    const float dx = _a.x - _b.x;
    const float dy = _a.y - _b.y;
    const float dz = _a.z - _b.z;
    return dx * dx + dy * dy + dz * dz;
}

bool Crosses(const NavigationSystem& _a, const NavigationSystem& _b, const NavigationSystem& _c,
             const NavigationSystem& _d) {
    return Tools::Geometry::FasterLineSegmentIntersection(
        Engine::Vector2(_a.position.x, _a.position.y), Engine::Vector2(_b.position.x, _b.position.y),
        Engine::Vector2(_c.position.x, _c.position.y), Engine::Vector2(_d.position.x, _d.position.y));
}

void AssertProfileExists() {
    INavigationContext& context = NavigationContext::Get();
    if (!context.HasSaveState())
        Engine::PlatformLog::Assert("CurrentSaveState must not be null when creating NavigationGraph");
    if (!context.HasStoryProgression())
        Engine::PlatformLog::Assert("StoryProgression must not be null when creating NavigationGraph");
}

}  // namespace

// A scratch list shared by RemoveLongDistanceLinks and RemoveIntersections. Both clear it before
// and after use, so no raw pointers into a graph stay behind in the static.
std::vector<NavigationGraph::SystemPair>& NavigationGraph::LinksToRemove() {
    static std::vector<SystemPair> links;
    return links;
}

// Leaves the parameters unset, which marks a graph that was not generated. ParametersSystemCount
// then returns the real count, and the steps that dereference the parameters must not run on it.
NavigationGraph::NavigationGraph(Engine::Vector2 _size) : size(_size) {
    // A margin of 5% stays free on each side: a 200 by 100 map starts at (10, 5) and spans 180 by
    // 90.
    innerLimits = Engine::Rect{size.x * 0.05f, size.y * 0.05f, size.x * 0.9f, size.y * 0.9f};
    AssertProfileExists();
}

NavigationGraph::NavigationGraph(const NavigationConfiguration& _parms, Engine::Vector2 _size,
                                 Tools::SeededRandomizer _randomizer)
    : parameters(_parms), size(_size), randomizer(std::move(_randomizer)) {
    using Tools::Internationalization::i18n;
    INavigationContext& context = NavigationContext::Get();
    // Systems and positions get streams of their own, so a change in how many numbers one of them
    // draws does not shift the other.
    randomizerForSystems = randomizer.CreateChild(0);
    randomizerForPosition = randomizer.CreateChild(1);
    innerLimits = Engine::Rect{size.x * 0.05f, size.y * 0.05f, size.x * 0.9f, size.y * 0.9f};
    // At least two slots are needed, otherwise front and back would be the same element and Exit
    // would overwrite Enter. The slots between them stay null until BuildBasePaths fills them.
    systems.resize(static_cast<std::size_t>(std::max(ParametersSystemCount(), NUMBER_OF_EXITS_OR_ENTRIES)));

    // Both ends fall in the middle third of the height: a draw of 0 gives a third of it, 0.5 gives
    // half and 1 gives two thirds. Enter draws before Exit, and swapping the two lines would
    // change the map of a given seed.
    const Engine::Vector3 enterPosition(0.0f, (randomizer.Value() + 1.0f) * size.y / 3.0f, 0.0f);
    const Engine::Vector3 exitPosition(size.x, size.y / 3.0f * (randomizer.Value() + 1.0f), 0.0f);

    // Child 0 is reserved for the two end systems, since BuildBasePaths numbers its children from
    // 1. Within it, children 0 and 1 serve Enter, 2 and 3 serve Exit.
    Tools::SeededRandomizer child = randomizerForSystems.CreateChild(0);
    const std::string enterName = i18n::t(NavigationSystem::LabelKeyFor(SystemType::Enter, context));
    systems.front() =
        std::make_shared<NavigationSystem>(this, child.CreateChild(0), 0, 0, &enterName, SystemType::Enter);
    {
        Tools::SeededRandomizer nameRandomizer = child.CreateChild(1);
        systems.front()->Sun()->SetName(
            Tools::NameGenerator::GetRandomPOIName(POICategory::Sun, systems.front().get(), nameRandomizer));
    }
    systems.front()->position = enterPosition;

    const std::string exitName = i18n::t(NavigationSystem::LabelKeyFor(SystemType::Exit, context));
    // Puts Exit one column past the average path length rounded up: an average of 4.5 gives column
    // 6.
    const int exitColumn = static_cast<int>(std::ceil(parameters->AverageSystemCountByPath())) + 1;
    systems.back() = std::make_shared<NavigationSystem>(this, child.CreateChild(2), exitColumn, 0, &exitName,
                                                        SystemType::Exit);
    systems.back()->position = exitPosition;
    {
        Tools::SeededRandomizer nameRandomizer = child.CreateChild(3);
        systems.back()->Sun()->SetName(
            Tools::NameGenerator::GetRandomPOIName(POICategory::Sun, systems.back().get(), nameRandomizer));
    }

    // The order matters. BuildBasePaths sets the positions that the distance and crossing passes
    // read, and cross links must exist before holes and pruning can cut them. The first three
    // steps also draw from the shared randomizer, so reordering them changes the map of a seed.
    BuildBasePaths();
    ApplyConnectedness();
    GenerateHoles();
    RemoveLongDistanceLinks();
    RemoveIntersections();
    FullyGenerateSystems();
    BalanceThreatsOnInteractivePOIs();
    InsertQuestsInProgress();
    TryAddZavozad();
    TryAddPhalanx();
    AssertProfileExists();
}

NavigationGraph::~NavigationGraph() = default;

int NavigationGraph::MaxGeneratedSystemCount() {
    static const NavigationConfiguration defaults;
    // Without a loaded configuration the built-in tuning sets the bound, so a save can still be
    // checked.
    const Configuration* configuration = GameConfig::Configuration();
    const NavigationConfiguration& parms =
        configuration != nullptr ? configuration->NavigationConfiguration() : defaults;
    // Every path holds at most the largest average count; the entrance and the exit come on top.
    const long long paths = std::max(parms.pathCount, 0);
    // Taking the larger bound covers a tuning whose minimum exceeds its maximum. The sum is done
    // in long long and capped at the int range, so large tuning values do not wrap. Five paths of
    // at most 6 systems give 5 * 6 + 2 = 32.
    const long long perPath = std::max(parms.maxAverageSystemCountByPath, parms.minAverageSystemCountByPath);
    const long long largest = paths * std::max(perPath, 0LL) + NUMBER_OF_EXITS_OR_ENTRIES;
    return static_cast<int>(std::min<long long>(largest, std::numeric_limits<int>::max()));
}

int NavigationGraph::ParametersSystemCount() const {
    // A restored graph has no tuning, so its actual size is the answer.
    if (!parameters.has_value()) return SystemCount();
    // The 2 stands for Enter and Exit: an average of 4.5 over 5 paths gives 24.5, rounded down to
    // 24.
    return static_cast<int>(std::floor(
        parameters->AverageSystemCountByPath() * static_cast<float>(parameters->pathCount) + 2.0f));
}

// A linear search by address. A null argument matches a slot that is still empty during
// generation; an unknown system gives -1.
int NavigationGraph::GetSystemIndex(const NavigationSystem* _system) const {
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (systems[i].get() == _system) return static_cast<int>(i);
    }
    return -1;
}

NavigationSystem* NavigationGraph::GetSystemByIndex(int _index) const {
    if (_index < 0 || _index >= SystemCount()) return nullptr;
    return systems[static_cast<std::size_t>(_index)].get();
}

// --- Base paths and links

void NavigationGraph::BuildBasePaths() {
    // Requires the tuning, so only the generating constructor may come here.
    const NavigationConfiguration& parms = *parameters;
    const int pathCount = std::max(parms.pathCount, 0);
    basePaths.assign(static_cast<std::size_t>(pathCount), {});
    std::vector<int> lengths(static_cast<std::size_t>(pathCount), 0);
    {
        // The lengths are drawn from a pooled distributor seeded by a single draw of the main
        // randomizer, so the main stream advances by one step whatever the number of paths. The
        // distributor goes back to the pool once the last length is read.
        const int seed = randomizer.IntValue();
        Tools::RandomDistributor* distributor = Tools::RandomDistributor::Request(
            pathCount, std::floor(parms.AverageSystemCountByPath() * static_cast<float>(pathCount)),
            parms.minAverageSystemCountByPath, parms.maxAverageSystemCountByPath, seed);
        for (int i = 0; i < pathCount; ++i) lengths[static_cast<std::size_t>(i)] = distributor->GenerateInt();
        distributor->Release();
    }
    // The longest path moves to the first row and the second longest to the last, leaving the
    // shorter ones inside. Lengths 3, 5, 4, 2 become 5, 3, 4, 2 after this swap and 5, 3, 2, 4
    // after the next.
    if (pathCount > 0) {
        int longest = 0;
        for (int i = 1; i < pathCount; ++i) {
            if (lengths[static_cast<std::size_t>(i)] > lengths[static_cast<std::size_t>(longest)])
                longest = i;
        }
        std::swap(lengths[0], lengths[static_cast<std::size_t>(longest)]);
    }
    if (pathCount >= 2) {
        int second = 1;
        for (int i = 2; i < pathCount; ++i) {
            if (lengths[static_cast<std::size_t>(i)] > lengths[static_cast<std::size_t>(second)]) second = i;
        }
        std::swap(lengths[static_cast<std::size_t>(pathCount - 1)],
                  lengths[static_cast<std::size_t>(second)]);
    }
    // Slots left for path systems once Enter and Exit have theirs. The variable next is the index
    // of the next free slot, so next - 1 slots are already taken.
    const int available = SystemCount() - NUMBER_OF_EXITS_OR_ENTRIES;
    int next = 1;
    for (int p = 0; p < pathCount; ++p) {
        // The clamp keeps the paths from running into the Exit slot at the back. With 5 slots and
        // two lengths of 3, the second path starts at next = 4 and is cut to 2.
        const int length =
            std::clamp(lengths[static_cast<std::size_t>(p)], 0, std::max(available - (next - 1), 0));
        if (length != lengths[static_cast<std::size_t>(p)])
            Engine::PlatformLog::Assert("Path lengths exceed the system count of the map; path " +
                                        std::to_string(p) + " shortened to " + std::to_string(length));
        auto& path = basePaths[static_cast<std::size_t>(p)];
        path.reserve(static_cast<std::size_t>(length));
        NavigationSystem* previous = systems.front().get();
        for (int i = 0; i < length; ++i) {
            // The child number equals the system's index in the vector, so every system has its
            // own stream. Columns start at 1 because Enter holds column 0.
            auto system = std::make_shared<NavigationSystem>(this, randomizerForSystems.CreateChild(next + i),
                                                             i + 1, p, nullptr, SystemType::Normal);
            // Links of a base path are unbreakable, so holes and pruning cannot cut the way from
            // Enter to Exit.
            system->AddConnectedSystem(previous, true);
            previous = system.get();
            // The raw pointer must be taken before the move below, which empties the shared
            // pointer.
            path.push_back(system.get());
            systems[static_cast<std::size_t>(next + i)] = std::move(system);
        }
        // An empty path is skipped here, as previous would still be Enter and the link would join
        // Enter straight to Exit.
        if (length > 0) previous->AddConnectedSystem(systems.back().get(), true);
        next += length;
    }
    // Placement needs the finished paths, since a system's neighbours are found from the lengths
    // of the adjacent rows.
    ComputeSystemsPositions();
    PopulateBaseForge();
    PopulateExpeditions();
    PopulateShops();
    PopulatePoi();
    PopulateThreats();
}

void NavigationGraph::FillWithNeighbours(GridIndices _indices, std::vector<GridIndices>& _top,
                                         std::vector<GridIndices>& _right, std::vector<GridIndices>& _bottom,
                                         std::vector<GridIndices>& _left, bool _includeVirtual) const {
    // Rows differ in length, so neighbours above and below are matched by relative position: the
    // span from x - 1 to x + 1 is scaled to the other row. For x = 2 in a row of 4 the span is
    // 0.25 to 0.75; against rows of 8 that gives columns 2 to 6 above and 2 to 5 below. The row
    // itself must not be empty.
    const auto [x, y] = _indices;
    const int pathCount = static_cast<int>(basePaths.size());
    const int length = static_cast<int>(basePaths[static_cast<std::size_t>(y)].size());
    const int previousLength =
        y > 0 ? static_cast<int>(basePaths[static_cast<std::size_t>(y - 1)].size()) : 0;
    // A length of 0 stands both for a row that does not exist and for an empty path.
    const int nextLength =
        y + 1 < pathCount ? static_cast<int>(basePaths[static_cast<std::size_t>(y + 1)].size()) : 0;
    _top.clear();
    _right.clear();
    _bottom.clear();
    _left.clear();
    // Left and right are not range checked: x - 1 can be -1 and x + 1 can equal the length, one
    // step past either end of the path.
    _left.emplace_back(x - 1, y);
    _right.emplace_back(x + 1, y);
    const float lo = std::max(0.0f, static_cast<float>(x - 1) / static_cast<float>(length));
    const float hi = std::min(1.0f, static_cast<float>(x + 1) / static_cast<float>(length));
    if (previousLength > 0) {
        const float lp = static_cast<float>(previousLength);
        // The loop below includes its upper end, so a span reaching 1 would yield a column past
        // the end of the row. The last system of a path therefore gets no neighbour above.
        if (hi * lp < lp) {
            for (float h = lo * lp; h <= hi * lp; h += 1.0f)
                _top.emplace_back(static_cast<int>(std::floor(h)), y - 1);
        }
    } else if (_includeVirtual) {
        _top.emplace_back(x, -1);
    }
    if (nextLength > 0) {
        const float ln = static_cast<float>(nextLength);
        // Here the upper end is excluded, so a span reaching 1 still stays inside the row.
        for (float h = lo * ln; h < hi * ln; h += 1.0f)
            _bottom.emplace_back(static_cast<int>(std::floor(h)), y + 1);
    } else if (_includeVirtual) {
        _bottom.emplace_back(x, pathCount);
    }
}

void NavigationGraph::ApplyConnectedness() {
    // Works in two passes that must visit the same candidates: the first counts them to size the
    // distributor, the second draws one answer for each. Only the neighbours above are used, so a
    // pair of adjacent rows is handled once, from its lower row.
    const NavigationConfiguration& parms = *parameters;
    const int pathCount = static_cast<int>(basePaths.size());
    std::vector<GridIndices> top, right, bottom, left;
    int count = 0;
    for (int p = 0; p < pathCount; ++p) {
        for (int x = 0; x < static_cast<int>(basePaths[static_cast<std::size_t>(p)].size()); ++x) {
            FillWithNeighbours({x, p}, top, right, bottom, left, false);
            for (const auto& [nx, ny] : top) {
                // The first systems of two rows are already joined through Enter, so no direct
                // link between them is considered.
                if (!(x == 0 && nx == 0)) ++count;
            }
        }
    }
    const int seed = randomizer.IntValue();
    // The target is a share of the candidates: a connectedness of 0.5 over 40 candidates asks for
    // 20 links.
    Tools::RandomDistributor* distributor = Tools::RandomDistributor::Request(
        count, parms.connectedness * static_cast<float>(count), 0.0, 1.0, seed);
    bool equalIndexLink = false;
    for (int p = 0; p < pathCount; ++p) {
        auto& path = basePaths[static_cast<std::size_t>(p)];
        for (int x = 0; x < static_cast<int>(path.size()); ++x) {
            FillWithNeighbours({x, p}, top, right, bottom, left, false);
            for (const auto& [nx, ny] : top) {
                // Must mirror the skip of the counting pass, or the number of draws would no
                // longer match the count given to the distributor.
                if (x == 0 && nx == 0) continue;
                if (!distributor->GenerateBool()) continue;
                if (ny >= pathCount) {
                    Engine::PlatformLog::Assert("path index too high: " + std::to_string(ny));
                    continue;
                }
                if (nx >= static_cast<int>(basePaths[static_cast<std::size_t>(ny)].size())) {
                    Engine::PlatformLog::Assert("path system index too high: " + std::to_string(nx));
                    continue;
                }
                path[static_cast<std::size_t>(x)]->AddConnectedSystem(
                    basePaths[static_cast<std::size_t>(ny)][static_cast<std::size_t>(nx)], false);
                if (nx == x) equalIndexLink = true;
            }
        }
    }
    distributor->Release();
    // If no cross link joined equal columns, the third systems of paths 1 and 2 are linked. That
    // link is unbreakable, so the later passes keep it. It needs three paths, with at least three
    // systems in each of the two.
    if (!equalIndexLink) {
        if (pathCount < 3 || basePaths[1].size() < 3 || basePaths[2].size() < 3) {
            Engine::PlatformLog::Assert("Forced link between paths 1 and 2 skipped: the map has " +
                                        std::to_string(pathCount) + " paths or too short ones");
        } else {
            basePaths[1][2]->AddConnectedSystem(basePaths[2][2], true);
        }
    }
}

void NavigationGraph::GenerateHoles() {
    const NavigationConfiguration& parms = *parameters;
    const int pathCount = static_cast<int>(basePaths.size());
    const int holes = std::max(std::min(pathCount, parms.holeCount), 0);
    // Sized before the early return, so the list matches the hole count of this map; entries that
    // no hole fills keep their default value.
    generatedHoles.assign(static_cast<std::size_t>(holes), HoleDescriptor());
    if (parms.holeCount < 1 || pathCount < 1) return;
    std::vector<SystemPair> collected;
    const int seed = randomizer.IntValue();
    // There are never more holes than paths, so the upper bound comes to 1 and a path gets at most
    // one hole.
    Tools::RandomDistributor* distributor = Tools::RandomDistributor::Request(
        pathCount, holes, 0.0, std::ceil(static_cast<double>(holes) / static_cast<double>(pathCount)), seed);
    std::size_t slot = 0;
    for (int i = 0; i < pathCount; ++i) {
        if (distributor->GenerateInt() < 1) continue;
        const auto& path = basePaths[static_cast<std::size_t>(i)];
        const int length = static_cast<int>(path.size());
        // Limits a hole to about half the path. Halves round to the even number in the default
        // rounding mode: a length of 4 gives 2.5 and so 2, a length of 6 gives 3.5 and so 4.
        const int count =
            randomizer.Range(1, static_cast<int>(std::nearbyint(static_cast<float>(length + 1) * 0.5f)));
        const int start = randomizer.Range(0, length - count);
        // The second condition also keeps an empty path from being indexed.
        for (int s = start; s < start + count && s < length; ++s) {
            NavigationSystem* system = path[static_cast<std::size_t>(s)];
            // A hole keeps its systems and costs them only their breakable links. The links are
            // gathered first and cut after the loop, because cutting one here would change the
            // list being walked.
            for (NavigationSystem* linked : system->ConnectedSystems()) {
                if (!system->IsLinkUnbreakable(linked)) collected.emplace_back(system, linked);
            }
        }
        if (slot < generatedHoles.size()) generatedHoles[slot++] = HoleDescriptor(i, start, count);
    }
    distributor->Release();
    // A link between two holes in adjacent rows is gathered from both ends, so DisconnectFrom can
    // meet a link that is already gone.
    for (auto& [a, b] : collected) a->DisconnectFrom(b);
}

void NavigationGraph::RemoveLongDistanceLinks() {
    auto& links = LinksToRemove();
    links.clear();
    const float maximum = parameters->maximumDistanceBetweenSystems;
    for (const auto& system : systems) {
        for (NavigationSystem* linked : system->ConnectedSystems()) {
            // Base path links stay however long they are, otherwise Exit could become unreachable.
            if (system->IsLinkUnbreakable(linked)) continue;
            if (PlaneDistance(system->position, linked->position) > maximum)
                links.emplace_back(system.get(), linked);
        }
    }
    for (auto& [a, b] : links) a->DisconnectFrom(b);
    links.clear();
}

void NavigationGraph::RemoveIntersections() {
    auto& links = LinksToRemove();
    links.clear();
    // Compares every link with every other one as they stood at the start, since nothing is cut
    // until the end. The outcome so does not depend on cuts made along the way, and a link may go
    // because of another that goes too.
    for (const auto& a : systems) {
        for (NavigationSystem* b : a->ConnectedSystems()) {
            for (const auto& c : systems) {
                // Links that share a system meet there by design, which does not count as a
                // crossing.
                if (c.get() == a.get() || c.get() == b) continue;
                for (NavigationSystem* d : c->ConnectedSystems()) {
                    if (d == a.get() || d == b) continue;
                    if (!Crosses(*a, *b, *c, *d)) continue;
                    const bool abUnbreakable = a->IsLinkUnbreakable(b);
                    const bool cdUnbreakable = c->IsLinkUnbreakable(d);
                    // Two unbreakable links may go on crossing, so HasIntersections can still
                    // return true after this pass. Otherwise the breakable link gives way, and
                    // between two breakable ones the longer.
                    if (abUnbreakable && cdUnbreakable) continue;
                    if (abUnbreakable) {
                        links.emplace_back(c.get(), d);
                    } else if (cdUnbreakable) {
                        links.emplace_back(a.get(), b);
                    } else if (SquaredDistance3(a->position, b->position) >
                               SquaredDistance3(c->position, d->position)) {
                        links.emplace_back(a.get(), b);
                    } else {
                        links.emplace_back(c.get(), d);
                    }
                }
            }
        }
    }
    for (auto& [first, second] : links) first->DisconnectFrom(second);
    links.clear();
}

// --- Queries

bool NavigationGraph::IsConnected() const {
    for (std::size_t i = 0; i < systems.size(); ++i) {
        for (std::size_t j = i + 1; j < systems.size(); ++j) {
            // A fresh list of excluded systems is taken for each pair, so one search does not
            // affect the next. It returns to the pool before the result is tested, so the early
            // exit does not keep it.
            auto excludes = NavigationSystemListPool::Request(SystemCount());
            const bool route = systems[i]->RouteExists(systems[j].get(), *excludes);
            NavigationSystemListPool::Release(std::move(excludes));
            if (!route) return false;
        }
    }
    return true;
}

int NavigationGraph::CountStrictlyDifferentRoutes() const {
    const NavigationSystem* enter = RootSystem();
    const NavigationSystem* exit = EndSystem();
    if (enter == nullptr) return 0;
    // Follows unbreakable links forward from a system, never straight back to where it came from.
    // It takes the first that fits and does not branch, so each link out of Enter adds 0 or 1 to
    // the total.
    std::function<int(const NavigationSystem*, const NavigationSystem*)> routeToEnd =
        [&](const NavigationSystem* _system, const NavigationSystem* _from) -> int {
        for (const NavigationSystem* linked : _system->ConnectedSystems()) {
            if (!_system->IsLinkUnbreakable(linked) || linked == _from) continue;
            return linked == exit ? 1 : routeToEnd(linked, _system);
        }
        return 0;
    };
    int routes = 0;
    for (const NavigationSystem* linked : enter->ConnectedSystems()) routes += routeToEnd(linked, enter);
    return routes;
}

bool NavigationGraph::HasIntersections() const {
    for (const auto& a : systems) {
        for (const NavigationSystem* b : a->ConnectedSystems()) {
            for (const auto& c : systems) {
                // Uses the same exclusions as RemoveIntersections but also reports crossings
                // between two unbreakable links.
                if (c.get() == a.get() || c.get() == b) continue;
                for (const NavigationSystem* d : c->ConnectedSystems()) {
                    if (d == a.get() || d == b) continue;
                    if (Crosses(*a, *b, *c, *d)) return true;
                }
            }
        }
    }
    return false;
}

bool NavigationGraph::CheckMinimalDistance() const {
    // Without tuning the minimum is 0 and the check passes. It covers all pairs of systems, linked
    // or not.
    const float minimum = parameters.has_value() ? parameters->minimumDistanceBetweenSystems : 0.0f;
    for (std::size_t i = 0; i < systems.size(); ++i) {
        for (std::size_t j = i + 1; j < systems.size(); ++j) {
            if (PlaneDistance(systems[i]->position, systems[j]->position) < minimum) return false;
        }
    }
    return true;
}

bool NavigationGraph::CheckMaximalDistance() const {
    const float maximum = parameters.has_value() ? parameters->maximumDistanceBetweenSystems : 0.0f;
    for (const auto& system : systems) {
        for (const NavigationSystem* linked : system->ConnectedSystems()) {
            // Exempts unbreakable links, matching what RemoveLongDistanceLinks leaves in place.
            if (!system->IsLinkUnbreakable(linked) &&
                PlaneDistance(system->position, linked->position) > maximum)
                return false;
        }
    }
    return true;
}

bool NavigationGraph::IsPositionValid(Engine::Vector2 _position, const NavigationSystem* _exclude) const {
    const float minimum = parameters.has_value() ? parameters->minimumDistanceBetweenSystems : 0.0f;
    // Written as a negation so that a NaN minimum also turns the check off.
    if (!(minimum > 0.0f)) return true;
    for (const auto& system : systems) {
        // Slots can be null while the paths are still being built. The excluded system is usually
        // the one being moved, which would otherwise block its own surroundings.
        if (system == nullptr || system.get() == _exclude) continue;
        if (PlaneDistance(system->position, Engine::Vector3(_position.x, _position.y, 0.0f)) < minimum)
            return false;
    }
    return true;
}

namespace {
int CountCategory(const std::vector<std::shared_ptr<NavigationSystem>>& _systems, POICategory _category) {
    int count = 0;
    for (const auto& system : _systems) {
        for (const auto& poi : system->PointsOfInterest()) count += poi->Category() == _category ? 1 : 0;
    }
    return count;
}
}  // namespace

int NavigationGraph::AveragePlanetCountByPath() const {
    // At least 1, so a map without paths does not divide by zero. The count takes in Enter and
    // Exit as well, and halves round to even by default: 5 planets over 2 paths give 2.
    const int paths = std::max(static_cast<int>(basePaths.size()), 1);
    return static_cast<int>(std::nearbyint(static_cast<float>(CountCategory(systems, POICategory::Planet)) /
                                           static_cast<float>(paths)));
}

int NavigationGraph::AverageStationCountByPath() const {
    const int paths = std::max(static_cast<int>(basePaths.size()), 1);
    return static_cast<int>(std::nearbyint(static_cast<float>(CountCategory(systems, POICategory::Station)) /
                                           static_cast<float>(paths)));
}

float NavigationGraph::ThreatPresenceRatio() const {
    int threats = 0;
    int points = 0;
    for (const auto& path : basePaths) {
        for (const NavigationSystem* system : path) {
            // Paths rebuilt from a save are padded with null. Enter and Exit belong to no path and
            // so do not enter the ratio.
            if (system == nullptr) continue;
            threats += system->ThreatCount();
            points += system->POICount();
        }
    }
    return points == 0 ? 0.0f : static_cast<float>(threats) / static_cast<float>(points);
}

// --- Positions

Engine::Vector2 NavigationGraph::NormalizeSystemPosition(const NavigationSystem& _system) const {
    // A flat map gives 0 instead of a division by zero. Clamping loses positions outside the map:
    // on a width of 200, x = 50 gives 0.25, but x = 210 gives 1 and comes back as 200.
    const float x = size.x == 0.0f ? 0.0f : std::clamp(_system.position.x / size.x, 0.0f, 1.0f);
    const float y = size.y == 0.0f ? 0.0f : std::clamp(_system.position.y / size.y, 0.0f, 1.0f);
    return {x, y};
}

Engine::Vector2 NavigationGraph::UnnormalizeSystemPosition(Engine::Vector2 _normalizedPosition) const {
    return {_normalizedPosition.x * size.x, _normalizedPosition.y * size.y};
}

// --- Save

Serialization::Navigation::SerializableNavigationGraph NavigationGraph::ToSerializableData() const {
    Serialization::Navigation::SerializableNavigationGraph record;
    record.systems.reserve(systems.size());
    for (const auto& system : systems)
        record.systems.push_back(system->ToSerializableData(NormalizeSystemPosition(*system)));
    for (std::size_t i = 0; i < systems.size(); ++i) {
        for (const NavigationSystem* linked : systems[i]->ConnectedSystems()) {
            const int j = GetSystemIndex(linked);
            // Links are known to both ends, so writing them from the lower index stores each once.
            // A system outside the graph has index -1 and is dropped by the same test.
            if (static_cast<int>(i) < j) record.systemConnections.push_back({static_cast<int>(i), j});
        }
    }
    // Of the three randomizers only the main one is recorded; the grid and the paths are worked
    // out again on loading.
    record.randomizer = randomizer.ToSerializableData();
    record.zavozadWasAdded = zavozadWasAdded;
    record.phalanxWasAdded = phalanxWasAdded;
    return record;
}

std::unique_ptr<NavigationGraph> NavigationGraph::CreateFromData(
    const Serialization::Navigation::SerializableNavigationGraph& _serializedGraph, Engine::Vector2 _size,
    bool _battleshipHasVanguard, std::string& _error) {
    const auto& record = _serializedGraph;
    const int count = static_cast<int>(record.systems.size());
    if (count < 2) {
        _error = "the map holds " + std::to_string(count) + " systems, at least 2 are needed";
        return nullptr;
    }
    // Rebuilding the grid costs rows x columns x systems: a count that generation cannot make
    // is a corrupt document, not a map to rebuild.
    if (const int largest = MaxGeneratedSystemCount(); count > largest) {
        _error = "the map holds " + std::to_string(count) + " systems, a sector map has at most " +
                 std::to_string(largest);
        return nullptr;
    }
    // Every link is checked before anything is built, as the linking loop further down indexes the
    // systems without a check of its own.
    for (const auto& connection : record.systemConnections) {
        if (connection.fromSystem < 0 || connection.toSystem < 0 || connection.fromSystem >= count ||
            connection.toSystem >= count || connection.fromSystem == connection.toSystem) {
            _error = "link " + std::to_string(connection.fromSystem) + "-" +
                     std::to_string(connection.toSystem) + " names no pair of systems of the map";
            return nullptr;
        }
    }
    auto graph = std::make_unique<NavigationGraph>(_size);
    graph->systems.resize(static_cast<std::size_t>(count));
    int column = 0;
    int row = 0;
    int largestColumn = 0;
    float previousX = 0.0f;
    // Grid places are not read from the record but derived from the order of the systems: a
    // growing x continues the row, an equal or smaller one starts the next row at column 1.
    // Positions 0, 0.2, 0.5, 0.8, 0.3, 0.6, 1 give Enter, columns 1 to 3 of row 0, columns 1 and 2
    // of row 1, then Exit in column 4. This relies on systems being saved path by path.
    for (int i = 0; i < count; ++i) {
        const auto& systemRecord = record.systems[static_cast<std::size_t>(i)];
        int x = 0;
        int y = 0;
        if (i == 0) {
            x = 0;
            y = 0;
        } else if (i == count - 1) {
            x = largestColumn + 1;
            y = 0;
        } else if (systemRecord.normalizedPosition.x > previousX) {
            column += 1;
            x = column;
            y = row;
            largestColumn = std::max(largestColumn, column);
        } else {
            column = 1;
            row += 1;
            x = column;
            y = row;
            largestColumn = std::max(largestColumn, column);
        }
        previousX = systemRecord.normalizedPosition.x;
        auto system =
            NavigationSystem::CreateFromData(graph.get(), systemRecord, x, y, _battleshipHasVanguard, _error);
        if (system == nullptr) {
            // Puts the index in front of the reason set by the system; the partly built graph is
            // freed on return.
            _error = "system " + std::to_string(i) + ": " + _error;
            return nullptr;
        }
        graph->systems[static_cast<std::size_t>(i)] = std::move(system);
    }
    // Links can only be made once all systems exist, since one may point to a later index. The
    // saved pairs carry no unbreakable mark, so each is added with false.
    for (const auto& connection : record.systemConnections) {
        graph->systems[static_cast<std::size_t>(connection.fromSystem)]->AddConnectedSystem(
            graph->systems[static_cast<std::size_t>(connection.toSystem)].get(), false);
    }
    graph->randomizer = record.randomizer.ToSeededRandomizer();
    graph->zavozadWasAdded = record.zavozadWasAdded;
    graph->phalanxWasAdded = record.phalanxWasAdded;
    // Both calls read the grid places of all systems, so they come after the loop that creates
    // them.
    RebuildBasePaths(*graph);
    FindOmniforgeIndices(*graph, graph->omniForgeSystemIndices);
    return graph;
}

void NavigationGraph::RebuildBasePaths(NavigationGraph& _graph) {
    int rows = 0;
    int columns = 0;
    for (const auto& system : _graph.systems) {
        rows = std::max(rows, system->MapGridY());
        columns = std::max(columns, system->MapGridX());
    }
    // The largest column is that of Exit, so each row gets columns - 1 slots, and shorter rows end
    // in null. With Exit in column 4 a row of two systems holds two pointers and a null, whereas a
    // generated path has its exact length.
    _graph.basePaths.assign(
        static_cast<std::size_t>(rows + 1),
        std::vector<NavigationSystem*>(static_cast<std::size_t>(std::max(columns - 1, 0)), nullptr));
    for (int r = 0; r <= rows; ++r) {
        for (int j = 1; j <= columns - 1; ++j) {
            for (const auto& system : _graph.systems) {
                if (system->Type() == SystemType::Normal && system->MapGridX() == j &&
                    system->MapGridY() == r) {
                    _graph.basePaths[static_cast<std::size_t>(r)][static_cast<std::size_t>(j - 1)] =
                        system.get();
                    break;
                }
            }
        }
    }
}

void NavigationGraph::FindOmniforgeIndices(NavigationGraph& _graph, std::pair<int, int>& _indices) {
    // Without a forge the result stays (0, 0), which is also the first system of path 0, so the
    // pair alone does not prove that a forge exists.
    _indices = {0, 0};
    for (const auto& system : _graph.systems) {
        // Columns count from 1 and path indices from 0, hence the - 1. If several systems have a
        // forge, the last one wins.
        if (system->HasForge()) _indices = {system->MapGridX() - 1, system->MapGridY()};
    }
}

std::vector<std::string> NavigationGraph::ValidateConfiguration(const NavigationConfiguration& _parameters,
                                                                int _forgeDistMinFromEntrance,
                                                                int _forgeSystemPoiCountMin,
                                                                int _forgeSystemPoiCountMax) {
    return _parameters.Validate(_forgeDistMinFromEntrance, _forgeSystemPoiCountMin, _forgeSystemPoiCountMax);
}

}  // namespace Velmora::Navigation
