#pragma once

#include "1_foundation/definitions/NavigationConfiguration.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/navigation/HoleDescriptor.h"
#include "2_rules/save/SerializableNavigationModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Navigation {

class NavigationSystem;
class POI;

// A sector's map of star systems, generated in one constructor call from the navigation tuning, a
// size and a seeded randomizer: the Enter system at the left edge, the Exit system at the right,
// parallel base paths between them, random cross links, holes, removal of long and crossing
// links, placement and population. The same seed and tuning give the same map, link order
// included. The graph owns its systems (others observe them weakly); `systems` holds Enter first,
// the systems of path 0, 1, … and Exit last.
class NavigationGraph {
public:
    static constexpr float STORY_PREMISE_POI_COUNT = 5.0f;
    static constexpr float EXTREMITY_HORIZONTAL_LIBERTY = 2.0f;
    static constexpr int NUMBER_OF_EXITS_OR_ENTRIES = 2;

    NavigationGraph(const NavigationConfiguration& _parms, Engine::Vector2 _size,
                    Tools::SeededRandomizer _randomizer);
    // An empty graph for the save reader.
    explicit NavigationGraph(Engine::Vector2 _size);
    ~NavigationGraph();
    NavigationGraph(const NavigationGraph&) = delete;
    NavigationGraph& operator=(const NavigationGraph&) = delete;

    NavigationSystem* RootSystem() const { return systems.empty() ? nullptr : systems.front().get(); }
    NavigationSystem* EndSystem() const { return systems.empty() ? nullptr : systems.back().get(); }
    int SystemCount() const { return static_cast<int>(systems.size()); }
    const std::vector<std::vector<NavigationSystem*>>& BasePaths() const { return basePaths; }
    const std::optional<NavigationConfiguration>& Parameters() const { return parameters; }
    Tools::SeededRandomizer& Randomizer() { return randomizer; }
    const Tools::SeededRandomizer& Randomizer() const { return randomizer; }
    int Seed() const { return randomizer.Seed(); }
    std::span<const HoleDescriptor> GeneratedHoles() const { return generatedHoles; }
    bool StoryPremisesIsInitialized() const { return storyPremisesIsInitialized; }
    void SetStoryPremisesIsInitialized(bool _value) { storyPremisesIsInitialized = _value; }
    bool ZavozadWasAdded() const { return zavozadWasAdded; }
    bool PhalanxWasAdded() const { return phalanxWasAdded; }
    Engine::Vector2 Size() const { return size; }
    Engine::Rect InnerLimits() const { return innerLimits; }
    // The base forge system: x = index within its path, y = path index.
    std::pair<int, int> OmniForgeSystemIndices() const { return omniForgeSystemIndices; }
    int OmniForgeSystemPoiCount() const { return omniForgeSystemPoiCount; }
    int ParametersSystemCount() const;

    int GetSystemIndex(const NavigationSystem* _system) const;
    NavigationSystem* GetSystemByIndex(int _index) const;
    auto begin() const { return systems.begin(); }
    auto end() const { return systems.end(); }

    // --- Graph queries (not used by the generation)
    bool IsConnected() const;
    int CountStrictlyDifferentRoutes() const;
    bool HasIntersections() const;
    bool CheckMinimalDistance() const;
    bool CheckMaximalDistance() const;
    bool IsPositionValid(Engine::Vector2 _position, const NavigationSystem* _exclude) const;
    int AveragePlanetCountByPath() const;
    int AverageStationCountByPath() const;
    float ThreatPresenceRatio() const;

    // --- Story and factions
    void TryAddZavozad();
    void TryAddPhalanx();
    void OnStoryProgressionChangedCb();
    void RefreshPremisesStoryState(bool _fromSave);
    void RefreshSystemsDistanceFromUser();

    // --- Positions
    Engine::Vector2 NormalizeSystemPosition(const NavigationSystem& _system) const;
    Engine::Vector2 UnnormalizeSystemPosition(Engine::Vector2 _normalizedPosition) const;

    // --- Save
    Serialization::Navigation::SerializableNavigationGraph ToSerializableData() const;
    // The most systems a generated map can hold under the current navigation tuning.
    static int MaxGeneratedSystemCount();
    // The rebuilt graph, or none with `_error` naming the fault of a corrupt record (a system
    // count above MaxGeneratedSystemCount among them).
    static std::unique_ptr<NavigationGraph> CreateFromData(
        const Serialization::Navigation::SerializableNavigationGraph& _serializedGraph, Engine::Vector2 _size,
        bool _battleshipHasVanguard, std::string& _error);

    // Problems of a tuning that the generation cannot honour (empty when fine).
    static std::vector<std::string> ValidateConfiguration(const NavigationConfiguration& _parameters,
                                                          int _forgeDistMinFromEntrance,
                                                          int _forgeSystemPoiCountMin,
                                                          int _forgeSystemPoiCountMax);

    Engine::Event<> OnGraphChanged;

private:
    using GridIndices = std::pair<int, int>;  // (index within path, path)
    using SystemPair = std::pair<NavigationSystem*, NavigationSystem*>;

    // Construction steps, in order.
    void BuildBasePaths();
    void ApplyConnectedness();
    void GenerateHoles();
    void RemoveLongDistanceLinks();
    void RemoveIntersections();
    // Population.
    void PopulateBaseForge();
    void PopulateExpeditions();
    void PopulateShops();
    void PopulatePoi();
    void PopulateThreats();
    void FullyGenerateSystems();
    void BalanceThreatsOnInteractivePOIs();
    void InsertQuestsInProgress();
    // Placement.
    void ComputeSystemsPositions();
    Engine::Vector3 ComputeSystemDefaultPosition(GridIndices _indices, int _length) const;
    Engine::Vector3 ComputeSystemExtremityPosition(GridIndices _indices);
    Engine::Vector3 ComputeSystemPositionFromNeighbour(GridIndices _indices,
                                                       const std::vector<GridIndices>& _top,
                                                       const std::vector<GridIndices>& _right,
                                                       const std::vector<GridIndices>& _bottom,
                                                       const std::vector<GridIndices>& _left);
    Engine::Vector2 GetPosition(GridIndices _indices, int _lengthForVirtual) const;
    Engine::Vector2 ComputeCentroid(const std::vector<GridIndices>& _pointsIndices,
                                    int _lengthForVirtual) const;
    void FillWithNeighbours(GridIndices _indices, std::vector<GridIndices>& _top,
                            std::vector<GridIndices>& _right, std::vector<GridIndices>& _bottom,
                            std::vector<GridIndices>& _left, bool _includeVirtual) const;

    NavigationSystem* ForgeSystem() const;
    const NavigationConfiguration& FactionConfiguration() const;
    NavigationSystem* PickSystemWithCondition(const std::function<bool(const NavigationSystem&)>& _condition);
    NavigationSystem* GetRandomSystemForZavozadEvent(int _minX);
    POI* GetRandomPOIForZavozadEvent();
    POI* AddAdditionalForgePOI();
    NavigationSystem* GetRandomSystemForPhalanx(int _minX);
    NavigationSystem* GetRandomSystemForAdditionalPoi(const POI& _point);
    NavigationSystem* PremisesSystem() const;
    void MarkZavozad(POI* _poi);
    static void RebuildBasePaths(NavigationGraph& _graph);
    static void FindOmniforgeIndices(NavigationGraph& _graph, std::pair<int, int>& _indices);
    static std::vector<SystemPair>& LinksToRemove();

    std::optional<NavigationConfiguration> parameters;
    Engine::Vector2 size;
    Engine::Rect innerLimits;
    std::vector<std::shared_ptr<NavigationSystem>> systems;
    std::vector<std::vector<NavigationSystem*>> basePaths;
    std::pair<int, int> omniForgeSystemIndices{0, 0};
    int omniForgeSystemPoiCount = 0;
    std::vector<HoleDescriptor> generatedHoles;
    Tools::SeededRandomizer randomizerForSystems{0};
    Tools::SeededRandomizer randomizerForPosition{0};
    Tools::SeededRandomizer randomizer{0};
    bool storyPremisesIsInitialized = false;
    bool zavozadWasAdded = false;
    bool phalanxWasAdded = false;
};

}  // namespace Velmora::Navigation
