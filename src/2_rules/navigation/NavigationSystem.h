#pragma once

#include "1_foundation/core/ModelState.h"
#include "1_foundation/definitions/INamedSystem.h"
#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/definitions/SystemVisibilityType.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/IPathItem.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/navigation/GenerationStatus.h"
#include "2_rules/navigation/SystemType.h"
#include "2_rules/save/SerializableNavigationSystem.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Space {
class SystemAmbianceDefinition;
}

namespace Velmora::Navigation {

class INavigationContext;
class NavigationGraph;
class POI;

// A star system of the sector map: grid place and map position, name, type, links to its
// neighbours (unbreakable links first), its points of interest (the sun first), the visibility the
// player has of it, its alert level with the turn bookkeeping, and three seeded randomizers. The
// graph owns its systems; links are plain pointers between systems of one graph, and whatever
// outlives a frame (the player's position) observes a system weakly.
class NavigationSystem : public Core::ModelState<NavigationAlertLevel>,
                         public Tools::IPathItem,
                         public INamedSystem,
                         public std::enable_shared_from_this<NavigationSystem> {
public:
    static constexpr int NUMBER_OF_GENERATION_AFTER_CONSTRUCTOR = 3;
    static constexpr std::string_view STELLAR_SYSTEM_ID_FOR_BOSSES = "Red System A";
    static constexpr std::string_view STELLAR_SYSTEM_ID_FOR_LAST_BOSS = "Red System B";

    // A new system; a null name gives the sun, and so the system, a generated name.
    NavigationSystem(NavigationGraph* _graph, Tools::SeededRandomizer _randomizer, int _mapGridX,
                     int _mapGridY, const std::string* _name, SystemType _systemType);
    // A detached system that only carries a name (naming helpers and their tests).
    explicit NavigationSystem(std::string _name);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // --- Points of interest
    void AddPointOfInterest(std::shared_ptr<POI> _poi);
    POI* AddExpeditionPOI(const std::string* _name);
    POI* AddShopPOI(const std::string* _name);
    POI* AddForgePOI(bool _visible, const std::string* _name);
    void SetPoiCount(int _count);
    // Removes the point and gives it back to the caller.
    std::shared_ptr<POI> RemovePOI(POI* _poi);
    void ResetPointsOfInterest();
    void SetPhalanx();
    void FullyGenerateContent();
    void SpreadThreatsAmongstPOI();

    const std::vector<std::shared_ptr<POI>>& PointsOfInterest() const { return pointsOfInterest; }
    int POICount() const { return static_cast<int>(pointsOfInterest.size()); }
    POI* Sun() const;
    POI* OmniForgePOI() const;
    bool HasForge() const { return OmniForgePOI() != nullptr; }
    bool HasShop() const;
    bool HasExpedition() const;
    bool HasZavozadEvent() const;
    int ThreatCount() const;
    // The event id of the first point holding a quest not yet done; none when none.
    std::optional<std::string> QuestId() const;
    bool HasVisibleQuest() const { return QuestId().has_value(); }
    bool AllPOIVisited() const;

    // --- Links
    void AddConnectedSystem(NavigationSystem* _system, bool _unbreakable);
    void DisconnectFrom(NavigationSystem* _system);
    bool IsLinkUnbreakable(const NavigationSystem* _system) const;
    bool IsConnectedTo(const NavigationSystem* _system) const;
    bool RouteExists(NavigationSystem* _to, std::vector<NavigationSystem*>& _excludes);
    const std::vector<NavigationSystem*>& ConnectedSystems() const { return connectedSystems; }
    int ConnectedSystemsCount() const { return static_cast<int>(connectedSystems.size()); }
    float Weight() const override { return 1.0f; }
    void FillWithNeighbours(std::vector<Tools::IPathItem*>& _neighbours) const override;

    // --- Visibility and position
    SystemVisibilityType Visibility() const { return visibility; }
    void SetVisibility(SystemVisibilityType _visibility);
    SystemVisibilityType LastVisibilitySeen() const { return lastVisibilitySeen; }
    void VisibilityAcknowledged();
    int DistanceFromPlayer();
    void SetDistanceFromPlayer(int _distance);
    void SetVisited();
    bool HiddenForTuto() const { return hiddenForTuto; }
    void SetHiddenForTuto(bool _hidden);

    bool HasVisibleName() const;
    // The name the map shows: the sector's entry and exit are labels in the language of the moment,
    // a star system's generated name is said again in it (NameInLanguage).
    std::string VisibleName() const;
    // The generated name, saved in the language it was made in, in the language in use; a name
    // given otherwise as it was given.
    std::string NameInLanguage() const;
    bool HasVisiblePOICount() const;
    bool HasVisibleShop() const;
    bool HasVisibleExpedition() const;
    int VisibleThreatCount() const;
    bool HasVisibleForge() const;
    bool HasVisibleZavozadEvent() const;

    const std::string& Name() const override { return name; }
    void SetName(std::string _name) { name = std::move(_name); }
    // The label key of an entry or exit in the sector the context plays; none for a star system.
    static std::string LabelKeyFor(SystemType _type, const INavigationContext& _context);
    SystemType Type() const { return type; }
    void SetType(SystemType _type) { type = _type; }
    int MapGridX() const { return mapGridX; }
    int MapGridY() const { return mapGridY; }
    bool IsVisited() const { return isVisited; }
    void SetIsVisited(bool _visited) { isVisited = _visited; }
    bool IsPhalanxSystem() const { return isPhalanxSystem; }
    GenerationStatus GetGenerationStatus() const { return generationStatus; }
    NavigationGraph* Graph() const { return graph; }
    Tools::SeededRandomizer& Randomizer() { return randomizer; }
    const Tools::SeededRandomizer& Randomizer() const { return randomizer; }
    const Tools::SeededRandomizer& SystemVisualizationRandomizer() const {
        return systemVisualizationRandomizer;
    }
    const Tools::SeededRandomizer& LocalNavigationSystemVisualizationRandomizer() const {
        return localNavigationSystemVisualizationRandomizer;
    }

    // --- Alert (one turn: spread, commit, new turn)
    NavigationAlertLevel AlertLevel() const { return State(); }
    NavigationAlertLevel NextTurnAlertLevel() const { return nextTurnAlertLevel.value_or(State()); }
    bool HasPendingAlertLevel() const { return nextTurnAlertLevel.has_value(); }
    int ElapsedTurnSinceAlertChange() const { return elapsedTurnSinceAlertChange; }
    int TurnsBeforeSpreading() const;
    bool ShouldSpreadAlert() const;
    bool AlertWillChange() const;
    void SpreadAlertLevel();
    void CommitAlertLevel();
    void NewTurn();
    bool ShouldSpreadTo(const NavigationSystem& _otherSystem) const;
    void PrepareAlertLevelIncrease(NavigationAlertLevel _contaminatingThreatLevel);
    void ForceAlertLevel(NavigationAlertLevel _threatLevel);
    void DecreaseAlertLevel();
    void SetAllied();
    void IncreaseAlertLevelWhenVisitingSystem();
    void ResetTurnCounter();

    // --- Save
    Serialization::Navigation::SerializableNavigationSystem ToSerializableData(
        Engine::Vector2 _normalizedPosition) const;
    // The restored system, or none with `_error` set when the record is unusable.
    static std::unique_ptr<NavigationSystem> CreateFromData(
        NavigationGraph* _graph,
        const Serialization::Navigation::SerializableNavigationSystem& _serializedSystem, int _x, int _y,
        bool _battleshipHasVanguard, std::string& _error);

    std::string ToString() const override;

    Engine::Event<NavigationSystem*> OnHiddenForTutoChanged;
    Engine::Event<NavigationSystem*> OnVisibilityChanged;
    Engine::Event<NavigationSystem*> OnThreatCountChanged;
    Engine::Event<NavigationSystem*> OnHasExpeditionChanged;
    Engine::Event<NavigationSystem*> OnDistFromPlayerChanged;
    Engine::Event<NavigationSystem*> OnTurnChanged;
    Engine::Event<NavigationSystem*> OnAlertChanged;

    // Position on the map plane (z only for the view's depth).
    Engine::Vector3 position;
    int threatCountAtCreation = 0;
    const Space::SystemAmbianceDefinition* systemAmbiance = nullptr;

private:
    NavigationSystem(NavigationGraph* _graph, int _mapGridX, int _mapGridY);

    void SubscribeToPOI(POI& _poi);
    void UnsubscribeFromPOI(const POI& _poi);
    void ReindexPointsOfInterest();
    void RefreshSystemVisibility();
    void NotifyAlertChange();
    static void AddConnectedSystemOneSide(NavigationSystem* _from, NavigationSystem* _to, bool _unbreakable);
    static std::string GeneratedName(const std::string* _name);

    struct POISubscriptions {
        const POI* poi = nullptr;
        Engine::Subscription threat;
        Engine::Subscription expedition;
    };

    NavigationGraph* graph = nullptr;
    std::vector<NavigationSystem*> connectedSystems;
    int lastUnbreakableIndex = -1;
    std::string name;
    std::vector<std::shared_ptr<POI>> pointsOfInterest;
    std::vector<POISubscriptions> poiSubscriptions;
    bool hiddenForTuto = false;
    bool isPhalanxSystem = false;
    GenerationStatus generationStatus = GenerationStatus::PartiallyGenerated;
    int distanceFromPlayer = -1;
    Tools::SeededRandomizer randomizer{0};
    Tools::SeededRandomizer systemVisualizationRandomizer{0};
    Tools::SeededRandomizer localNavigationSystemVisualizationRandomizer{0};
    SystemType type = SystemType::Normal;
    int mapGridX = 0;
    int mapGridY = 0;
    bool isVisited = false;
    SystemVisibilityType visibility = SystemVisibilityType::Distant;
    SystemVisibilityType lastVisibilitySeen = SystemVisibilityType::Distant;
    std::optional<NavigationAlertLevel> nextTurnAlertLevel;
    int elapsedTurnSinceAlertChange = 0;

    friend class POI;
};

}  // namespace Velmora::Navigation
