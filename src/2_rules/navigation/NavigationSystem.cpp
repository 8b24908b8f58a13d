/*
 * Holds one system of the sector map: its points of interest, its links to other systems, what the
 * player can see of it and its alert level. Content is planned at construction and generated when
 * SetVisibility moves the system to a level other than Hidden. Alert changes go through a pending
 * level, which the spread methods write and CommitAlertLevel applies. The visible getters filter
 * the real content by the visibility last acknowledged and by the alert level. Save records
 * restore fields directly, so loading neither generates content nor goes through the visibility
 * setter.
 */
#include "2_rules/navigation/NavigationSystem.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/definitions/SystemAmbianceDatabase.h"
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/RandomDistributor.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationThreatLevelExtensions.h"
#include "2_rules/navigation/POI.h"

#include <algorithm>

namespace Velmora::Navigation {

namespace {

const NavigationConfiguration& RootNavigationConfiguration() {
    // Static because a reference to it is returned, so it has to outlive the call.
    static const NavigationConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->NavigationConfiguration() : defaults;
}

const Space::SystemAmbianceDatabase* Ambiances() {
    const Definitions* definitions = GameConfig::Definitions();
    return definitions == nullptr ? nullptr : definitions->SystemAmbiances();
}

std::string_view TypeName(SystemType _type) {
    switch (_type) {
        case SystemType::Normal:
            return "Normal";
        case SystemType::Enter:
            return "Enter";
        case SystemType::Exit:
            return "Exit";
    }
    // Reached by a value outside the enumeration, which a switch without a default lets through.
    return "Unknown";
}

}  // namespace

// Leaves the system without points or a name; CreateFromData uses it and fills in the rest from
// the record.
NavigationSystem::NavigationSystem(NavigationGraph* _graph, int _mapGridX, int _mapGridY)
    : graph(_graph), mapGridX(_mapGridX), mapGridY(_mapGridY) {}

NavigationSystem::NavigationSystem(std::string _name) : name(std::move(_name)) {}

// Builds a new system with its Sun as first point. The randomizer is consumed in a fixed order,
// ambiance first and children after, so the same seed leads to the same system.
NavigationSystem::NavigationSystem(NavigationGraph* _graph, Tools::SeededRandomizer _randomizer,
                                   int _mapGridX, int _mapGridY, const std::string* _name,
                                   SystemType _systemType)
    : graph(_graph),
      randomizer(std::move(_randomizer)),
      type(_systemType),
      mapGridX(_mapGridX),
      mapGridY(_mapGridY) {
    INavigationContext& context = NavigationContext::Get();
    const Space::SystemAmbianceDatabase* ambiances = Ambiances();
    if (type == SystemType::Exit && context.IsLastSectorOfChapter()) {
        // The exit of a chapter's last sector takes a fixed ambiance instead of a drawn one, with
        // its own id in chapter 6. If the content lacks that id, the ambiance stays null.
        const std::string_view id =
            context.ChapterNumber() == 6 ? STELLAR_SYSTEM_ID_FOR_LAST_BOSS : STELLAR_SYSTEM_ID_FOR_BOSSES;
        systemAmbiance = ambiances != nullptr && ambiances->IdExists(id) ? ambiances->Item(id) : nullptr;
        // Stands in for the draw that GetRandomDefinition makes in the other branch, so later
        // values don't depend on which branch ran.
        randomizer.FastForward(1);
    } else if (ambiances != nullptr && ambiances->Count() > 0) {
        systemAmbiance = ambiances->GetRandomDefinition(randomizer);
    } else {
        // Keep the draw count of the system's randomizer whatever the content holds.
        randomizer.FastForward(1);
    }
    // Child numbers 1 to 3 are taken here. Later points use POICount() + 3, so the first one added
    // after the Sun gets 1 + 3 = 4 and doesn't share a stream with these.
    systemVisualizationRandomizer = randomizer.CreateChild(1);
    localNavigationSystemVisualizationRandomizer = randomizer.CreateChild(2);
    AddPointOfInterest(
        std::make_shared<POI>(POICategory::Sun, this, randomizer.CreateChild(3), _name, false));
    // Both fields are set directly: going through SetVisibility would generate the content before
    // the other points and the threats have been set up.
    lastVisibilitySeen = SystemVisibilityType::Distant;
    visibility = SystemVisibilityType::Distant;
    // Read back from the Sun because _name is passed on as a pointer and may be null; system and
    // Sun then share one name.
    name = Sun()->Name();
    // Entrances from sector 2 onwards ask for a shop on their Sun; the entrance of sector 1
    // doesn't.
    if (type == SystemType::Enter && context.SectorNumber() > 1) {
        const std::string shopId = "SectorEntranceShop";
        Sun()->GenerateShopOnPOIIfNeeded(&shopId);
    }
}

NavigationSystem::~NavigationSystem() = default;

// --- Points of interest

void NavigationSystem::SubscribeToPOI(POI& _poi) {
    // The callbacks capture this system's address, so the system must not move in memory while
    // subscribed. The handles are kept beside the point's address, which is how UnsubscribeFromPOI
    // finds them again.
    POISubscriptions entry;
    entry.poi = &_poi;
    entry.threat = _poi.OnThreatChange.Subscribe([this](POI*) { OnThreatCountChanged.Raise(this); });
    entry.expedition =
        _poi.OnHasExpeditionChanged.Subscribe([this](POI*) { OnHasExpeditionChanged.Raise(this); });
    poiSubscriptions.push_back(std::move(entry));
}

void NavigationSystem::UnsubscribeFromPOI(const POI& _poi) {
    std::erase_if(poiSubscriptions, [&_poi](const POISubscriptions& _entry) { return _entry.poi == &_poi; });
}

// Restores the rule that indexInSystem equals the position in the vector, which an erase breaks
// for the points behind the gap.
void NavigationSystem::ReindexPointsOfInterest() {
    for (std::size_t i = 0; i < pointsOfInterest.size(); ++i)
        pointsOfInterest[i]->indexInSystem = static_cast<int>(i);
}

// The common way in for new points: it sets the index, reports a changed threat count and connects
// the events. A null point is ignored.
void NavigationSystem::AddPointOfInterest(std::shared_ptr<POI> _poi) {
    if (_poi == nullptr) return;
    const int threatsBefore = ThreatCount();
    _poi->indexInSystem = POICount();
    // Taken before the move, after which _poi is empty.
    POI& poi = *_poi;
    pointsOfInterest.push_back(std::move(_poi));
    // Until the content is generated, ThreatCount() returns the planned number, so adding a point
    // then raises nothing here.
    if (ThreatCount() != threatsBefore) OnThreatCountChanged.Raise(this);
    SubscribeToPOI(poi);
    // Points added after SetPhalanx get the event too, so the order of the two calls doesn't
    // matter.
    if (isPhalanxSystem) poi.SetHasPhalanxEvent(true);
}

// Returns a plain pointer for convenience; the system keeps shared ownership of the point.
POI* NavigationSystem::AddExpeditionPOI(const std::string* _name) {
    auto poi =
        std::make_shared<POI>(POICategory::Planet, this, randomizer.CreateChild(POICount() + 3), _name, true);
    POI* raw = poi.get();
    AddPointOfInterest(std::move(poi));
    return raw;
}

POI* NavigationSystem::AddShopPOI(const std::string* _name) {
    auto poi = std::make_shared<POI>(POICategory::Station, this, randomizer.CreateChild(POICount() + 3),
                                     _name, false);
    // Set before the point is added, so listeners that react to the addition already find the
    // shop.
    poi->hasShop = true;
    POI* raw = poi.get();
    AddPointOfInterest(std::move(poi));
    return raw;
}

POI* NavigationSystem::AddForgePOI(bool _visible, const std::string* _name) {
    // Uses child number -1 rather than one based on POICount(), so the forge's stream doesn't
    // depend on how many points were added before it.
    auto poi = std::make_shared<POI>(POICategory::Beacon, this, randomizer.CreateChild(-1), _name, false);
    poi->forge.emplace(std::vector<std::string>{}, -1, false);
    // The forge takes its seed from its own point's randomizer, tying its content to that point.
    poi->forge->SetSeed(poi->Randomizer().Seed());
    poi->forgeIsVisible = _visible;
    POI* raw = poi.get();
    AddPointOfInterest(std::move(poi));
    return raw;
}

// Tops the system up with beacons. _count leaves out the Sun: a count of 3 stops at 4 points.
// Points beyond the count are kept, since nothing is removed here.
void NavigationSystem::SetPoiCount(int _count) {
    while (POICount() < _count + 1) {
        AddPointOfInterest(std::make_shared<POI>(POICategory::Beacon, this,
                                                 randomizer.CreateChild(POICount() + 3), nullptr, false));
    }
}

// Hands the point over to the caller, or returns null if it isn't in this system.
std::shared_ptr<POI> NavigationSystem::RemovePOI(POI* _poi) {
    const auto found =
        std::find_if(pointsOfInterest.begin(), pointsOfInterest.end(),
                     [_poi](const std::shared_ptr<POI>& _entry) { return _entry.get() == _poi; });
    if (found == pointsOfInterest.end()) return nullptr;
    const int threatsBefore = ThreatCount();
    // Copied before the erase, which invalidates the iterator and could otherwise destroy the
    // point that is still needed for unsubscribing.
    std::shared_ptr<POI> removed = *found;
    pointsOfInterest.erase(found);
    ReindexPointsOfInterest();
    // Raised after reindexing, so listeners see the vector and the indices in agreement.
    if (ThreatCount() != threatsBefore) OnThreatCountChanged.Raise(this);
    UnsubscribeFromPOI(*removed);
    return removed;
}

void NavigationSystem::ResetPointsOfInterest() {
    // Subscriptions go first, while the points they refer to still exist.
    poiSubscriptions.clear();
    pointsOfInterest.clear();
    // The new Sun is given the current name, so the system keeps its name through the reset. Being
    // first in an empty vector, it gets index 0, where Sun() looks for it.
    AddPointOfInterest(
        std::make_shared<POI>(POICategory::Sun, this, randomizer.CreateChild(-1), &name, false));
    SetVisibility(SystemVisibilityType::Distant);
    // Raised without comparing counts, because the points were cleared outside RemovePOI and
    // listeners have had no other notice.
    OnThreatCountChanged.Raise(this);
    OnHasExpeditionChanged.Raise(this);
}

void NavigationSystem::SetPhalanx() {
    // The flag covers points added later, through AddPointOfInterest; the loop covers those
    // already here.
    isPhalanxSystem = true;
    for (const auto& poi : pointsOfInterest) poi->SetHasPhalanxEvent(true);
}

// Runs once: later calls return at the status check. Points first generate their own content, then
// the planned threats are dealt out among them.
void NavigationSystem::FullyGenerateContent() {
    if (generationStatus == GenerationStatus::FullyGenerated) return;
    for (const auto& poi : pointsOfInterest) {
        if (poi->GetGenerationStatus() == GenerationStatus::PartiallyGenerated) poi->GeneratePOIContent();
    }
    SpreadThreatsAmongstPOI();
    // Set last, so that ThreatCount() keeps returning the planned number while the flags are being
    // dealt and switches to counting flagged points afterwards.
    generationStatus = GenerationStatus::FullyGenerated;
}

// Deals the planned threats over the points with one yes or no draw for each. The distributor is
// seeded from the system's randomizer, which makes the deal repeatable, and must be released after
// the last draw.
void NavigationSystem::SpreadThreatsAmongstPOI() {
    const int seed = randomizer.IntValue();
    Tools::RandomDistributor* distributor =
        Tools::RandomDistributor::Request(POICount(), threatCountAtCreation, 0.0, 1.0, seed);
    for (const auto& poi : pointsOfInterest) poi->SetPotentialThreat(distributor->GenerateBool());
    distributor->Release();
}

// Relies on the Sun being added before any other point; null when there are no points.
POI* NavigationSystem::Sun() const {
    return pointsOfInterest.empty() ? nullptr : pointsOfInterest.front().get();
}

POI* NavigationSystem::OmniForgePOI() const {
    for (const auto& poi : pointsOfInterest) {
        if (poi->HasForge()) return poi.get();
    }
    return nullptr;
}

bool NavigationSystem::HasShop() const {
    return std::any_of(pointsOfInterest.begin(), pointsOfInterest.end(),
                       [](const std::shared_ptr<POI>& _poi) { return _poi->hasShop; });
}

bool NavigationSystem::HasExpedition() const {
    return std::any_of(pointsOfInterest.begin(), pointsOfInterest.end(),
                       [](const std::shared_ptr<POI>& _poi) { return _poi->HasExpedition(); });
}

bool NavigationSystem::HasZavozadEvent() const {
    return std::any_of(pointsOfInterest.begin(), pointsOfInterest.end(),
                       [](const std::shared_ptr<POI>& _poi) { return _poi->HasZavozadEvent(); });
}

// Has two sources: the number planned at creation while the content is only partially generated,
// and the points flagged as threats after that. With 2 planned, it returns 2 before any point
// carries a flag.
int NavigationSystem::ThreatCount() const {
    if (generationStatus == GenerationStatus::PartiallyGenerated) return threatCountAtCreation;
    return static_cast<int>(
        std::count_if(pointsOfInterest.begin(), pointsOfInterest.end(),
                      [](const std::shared_ptr<POI>& _poi) { return _poi->HasPotentialThreat(); }));
}

// Answers from the first point with a quest and looks no further. If that point has no event id,
// the problem is logged as an assertion and the caller gets no id.
std::optional<std::string> NavigationSystem::QuestId() const {
    for (const auto& poi : pointsOfInterest) {
        if (!poi->HasQuest()) continue;
        if (!poi->EventId().has_value() || poi->EventId()->empty()) {
            Engine::PlatformLog::Assert(
                "Quest event id should never be null if the poi includes a quest on : " + poi->Name());
            return std::nullopt;
        }
        return poi->EventId();
    }
    return std::nullopt;
}

// Goes by finished events rather than by the points' visited flag; a system without points counts
// as fully visited.
bool NavigationSystem::AllPOIVisited() const {
    return std::all_of(pointsOfInterest.begin(), pointsOfInterest.end(),
                       [](const std::shared_ptr<POI>& _poi) { return _poi->EventWasDone(); });
}

// --- Links

bool NavigationSystem::IsConnectedTo(const NavigationSystem* _system) const {
    // A system is never its own neighbour, which also keeps AddConnectedSystem from linking it to
    // itself.
    if (_system == this) return false;
    return std::find(connectedSystems.begin(), connectedSystems.end(), _system) != connectedSystems.end();
}

// Keeps unbreakable links together at the front of the list, ending at lastUnbreakableIndex. With
// links A, B, C and index 0, adding an unbreakable D gives A, D, B, C and index 1; a breakable D
// would go to the end and leave the index at 0.
void NavigationSystem::AddConnectedSystemOneSide(NavigationSystem* _from, NavigationSystem* _to,
                                                 bool _unbreakable) {
    if (_from == _to) return;
    if (_unbreakable) {
        _from->connectedSystems.insert(_from->connectedSystems.begin() + (_from->lastUnbreakableIndex + 1),
                                       _to);
        ++_from->lastUnbreakableIndex;
    } else {
        _from->connectedSystems.push_back(_to);
    }
}

// Links are mutual, so both sides are written. An existing link is left as it is, even when
// _unbreakable differs from how it was made.
void NavigationSystem::AddConnectedSystem(NavigationSystem* _system, bool _unbreakable) {
    if (_system == nullptr || _system == this || IsConnectedTo(_system)) return;
    AddConnectedSystemOneSide(this, _system, _unbreakable);
    AddConnectedSystemOneSide(_system, this, _unbreakable);
}

void NavigationSystem::DisconnectFrom(NavigationSystem* _system) {
    // Keeps each side's unbreakable block consistent: removing one of its links shrinks it.
    auto removeOneSide = [](NavigationSystem* _from, const NavigationSystem* _to) {
        const auto found = std::find(_from->connectedSystems.begin(), _from->connectedSystems.end(), _to);
        if (found == _from->connectedSystems.end()) return;
        const int index = static_cast<int>(found - _from->connectedSystems.begin());
        _from->connectedSystems.erase(found);
        // With A, D, B and index 1, removing A leaves D, B and must lower the index to 0, or B
        // would pass for unbreakable. Removing B leaves the index alone.
        if (index <= _from->lastUnbreakableIndex) --_from->lastUnbreakableIndex;
    };
    if (_system == nullptr) return;
    // Unbreakable links are removed as well; a caller that must respect them has to ask
    // IsLinkUnbreakable first.
    removeOneSide(this, _system);
    removeOneSide(_system, this);
}

bool NavigationSystem::IsLinkUnbreakable(const NavigationSystem* _system) const {
    const auto found = std::find(connectedSystems.begin(), connectedSystems.end(), _system);
    if (found == connectedSystems.end()) return false;
    // Position alone decides, thanks to the block at the front of the list.
    return static_cast<int>(found - connectedSystems.begin()) <= lastUnbreakableIndex;
}

// Searches depth first. _excludes is shared by the whole recursion and collects the systems
// visited, so loops in the graph end; a caller can also fill it beforehand to bar systems from the
// route. It comes back changed, so a new search needs a fresh list.
bool NavigationSystem::RouteExists(NavigationSystem* _to, std::vector<NavigationSystem*>& _excludes) {
    // Checked before the exclusions, so a directly linked destination is found even if it's in the
    // list.
    if (IsConnectedTo(_to)) return true;
    _excludes.push_back(this);
    for (NavigationSystem* linked : connectedSystems) {
        if (std::find(_excludes.begin(), _excludes.end(), linked) != _excludes.end()) continue;
        if (linked->RouteExists(_to, _excludes)) return true;
    }
    return false;
}

void NavigationSystem::FillWithNeighbours(std::vector<Tools::IPathItem*>& _neighbours) const {
    // Appends to the list without clearing it first.
    for (NavigationSystem* linked : connectedSystems) _neighbours.push_back(linked);
}

// --- Visibility

void NavigationSystem::SetVisibility(SystemVisibilityType _visibility) {
    if (_visibility == visibility) return;
    visibility = _visibility;
    // Content is generated before the event, so listeners that query the system find it complete.
    if (visibility != SystemVisibilityType::Hidden) FullyGenerateContent();
    OnVisibilityChanged.Raise(this);
}

// Brings the level shown to the player up to the real one. The event is raised again because most
// visible getters depend on lastVisibilitySeen, which changes here and not in SetVisibility.
void NavigationSystem::VisibilityAcknowledged() {
    lastVisibilitySeen = visibility;
    OnVisibilityChanged.Raise(this);
}

void NavigationSystem::SetVisited() {
    isVisited = true;
    SetVisibility(SystemVisibilityType::Known);
}

int NavigationSystem::DistanceFromPlayer() {
    // A distance of -1 means not computed yet; the graph is then asked to refresh the distances.
    // Without a graph, -1 is returned.
    if (distanceFromPlayer == -1 && graph != nullptr) graph->RefreshSystemsDistanceFromUser();
    return distanceFromPlayer;
}

void NavigationSystem::SetDistanceFromPlayer(int _distance) {
    distanceFromPlayer = _distance;
    // Visibility depends on the distance, so it's updated before listeners hear of the new
    // distance.
    RefreshSystemVisibility();
    OnDistFromPlayerChanged.Raise(this);
}

void NavigationSystem::RefreshSystemVisibility() {
    INavigationContext& context = NavigationContext::Get();
    // Without a player state the scanner counts as level 0.
    const int level = context.HasPlayerState() ? context.LongRangeScannerLevel() : 0;
    const Configuration* configuration = GameConfig::Configuration();
    static const UpgradeConfiguration defaults;
    const UpgradeConfiguration& upgrades =
        configuration != nullptr ? configuration->UpgradeConfiguration() : defaults;
    const SystemVisibilityType target = upgrades.GetSystemVisibility(level, distanceFromPlayer);
    // Visibility can only rise here: a system once seen better isn't forgotten when the player
    // moves away.
    if (visibility < target) SetVisibility(target);
}

void NavigationSystem::SetHiddenForTuto(bool _hidden) {
    hiddenForTuto = _hidden;
    OnHiddenForTutoChanged.Raise(this);
}

bool NavigationSystem::HasVisibleName() const {
    // Entrances and exits show their label whatever the visibility; normal systems must have been
    // acknowledged as Known.
    return lastVisibilitySeen == SystemVisibilityType::Known || type != SystemType::Normal;
}

std::string NavigationSystem::VisibleName() const {
    using Tools::Internationalization::i18n;
    // The entry and exit are labels of the sector in progress (the run shown is the one registered),
    // not the text saved with the map, which is in the language it was made in.
    if (type != SystemType::Normal) return i18n::t(LabelKeyFor(type, NavigationContext::Get()));
    return HasVisibleName() ? NameInLanguage() : i18n::t("velx.navigation.system.name.unknown");
}

std::string NavigationSystem::NameInLanguage() const {
    // The stored name is the fallback when the generator can't read it again.
    return Tools::NameGenerator::ReadNameAgain(POICategory::Sun, name).value_or(name);
}

// Returns the translation key for an entrance or exit; a normal system gets an empty key, so
// callers check the type first.
std::string NavigationSystem::LabelKeyFor(SystemType _type, const INavigationContext& _context) {
    if (_type == SystemType::Enter)
        return _context.SectorNumber() == 1 ? "velx.navigation.system.entry.sector.1"
                                            : "velx.navigation.system.entry";
    if (_type == SystemType::Exit)
        return _context.IsLastSectorOfChapter() ? "velx.navigation.system.exit.sector.4"
                                                : "velx.navigation.system.exit";
    return {};
}

// Like the visible getters below, reads the acknowledged visibility rather than the current one,
// so a newly revealed system shows nothing more until VisibilityAcknowledged. A hostile alert
// hides the information again.
bool NavigationSystem::HasVisiblePOICount() const {
    return lastVisibilitySeen != SystemVisibilityType::Hidden && type == SystemType::Normal &&
           AlertLevel() != NavigationAlertLevel::Hostile;
}

bool NavigationSystem::HasVisibleShop() const {
    return lastVisibilitySeen != SystemVisibilityType::Hidden && type == SystemType::Normal &&
           AlertLevel() != NavigationAlertLevel::Hostile && HasShop();
}

bool NavigationSystem::HasVisibleExpedition() const {
    return lastVisibilitySeen != SystemVisibilityType::Hidden && type == SystemType::Normal &&
           AlertLevel() != NavigationAlertLevel::Hostile && HasExpedition();
}

int NavigationSystem::VisibleThreatCount() const {
    const bool visible = lastVisibilitySeen != SystemVisibilityType::Hidden && type == SystemType::Normal &&
                         AlertLevel() != NavigationAlertLevel::Hostile;
    return visible ? ThreatCount() : 0;
}

// Stricter than the shop and expedition checks: a distant view isn't enough, the system must be
// acknowledged as Known.
bool NavigationSystem::HasVisibleForge() const {
    if (lastVisibilitySeen != SystemVisibilityType::Known || type != SystemType::Normal ||
        AlertLevel() == NavigationAlertLevel::Hostile)
        return false;
    const POI* forge = OmniForgePOI();
    return forge != nullptr && forge->HasVisibleForge();
}

// Unlike its neighbours, works from the current visibility, and a scanner of level 1 or more can
// replace it. Points already visited don't count, and a point that forces its visibility shows
// even in a hostile system or an exit.
bool NavigationSystem::HasVisibleZavozadEvent() const {
    INavigationContext& context = NavigationContext::Get();
    const bool scanned = visibility == SystemVisibilityType::Known ||
                         (context.HasBattleship() && context.LongRangeScannerLevel() >= 1);
    const bool plain = type == SystemType::Normal && AlertLevel() != NavigationAlertLevel::Hostile && scanned;
    for (const auto& poi : pointsOfInterest) {
        if (!poi->HasZavozadEvent() || poi->visited) continue;
        if (plain || poi->ForceZavozadVisibility()) return true;
    }
    return false;
}

// --- Alert

int NavigationSystem::TurnsBeforeSpreading() const {
    const int delay = RootNavigationConfiguration().GetPropagationDelayFor(AlertLevel());
    // With a delay of 2 and 1 turn elapsed, 1 turn remains; at 3 elapsed the result is held at 0
    // rather than going to -1.
    return std::max(delay - elapsedTurnSinceAlertChange, 0);
}

bool NavigationSystem::ShouldSpreadAlert() const {
    return AlertLevel() == NavigationAlertLevel::Hostile && TurnsBeforeSpreading() == 0;
}

// Shields the system directly to the right of the player from alerts arriving from its left. With
// the player at (2,1), a source at (2,0) can't spread to (3,1), but one at (4,1) can. Without a
// current system nothing is shielded.
bool NavigationSystem::ShouldSpreadTo(const NavigationSystem& _otherSystem) const {
    const NavigationSystem* player = NavigationContext::Get().CurrentSystem();
    if (player == nullptr) return true;
    return !(_otherSystem.mapGridY == player->mapGridY && _otherSystem.mapGridX == player->mapGridX + 1 &&
             mapGridX < _otherSystem.mapGridX);
}

// Forecasts a change without preparing one. Exits, allied and hostile systems are ruled out first;
// after that, one neighbour whose level propagates here and isn't held back by ShouldSpreadTo is
// enough.
bool NavigationSystem::AlertWillChange() const {
    if (type == SystemType::Exit || AlertLevel() == NavigationAlertLevel::Allied ||
        AlertLevel() == NavigationAlertLevel::Hostile ||
        NavigationContext::Get().AlertChangesRegistered() < 0)
        return false;
    for (const NavigationSystem* linked : connectedSystems) {
        if (NavigationThreatLevelExtensions::WillPropagateTo(linked->AlertLevel(), AlertLevel()) &&
            linked->ShouldSpreadTo(*this))
            return true;
    }
    return false;
}

void NavigationSystem::SpreadAlertLevel() {
    if (ShouldSpreadAlert()) {
        for (NavigationSystem* linked : connectedSystems) {
            // Writes to the neighbours' pending level and not to the level itself, so the result
            // doesn't depend on the order in which systems are visited.
            if (ShouldSpreadTo(*linked)) linked->PrepareAlertLevelIncrease(AlertLevel());
        }
    }
    // Counted after the check: with a delay of 2, a system that has just turned hostile waits
    // through two passes and spreads on the third.
    ++elapsedTurnSinceAlertChange;
    OnTurnChanged.Raise(this);
}

void NavigationSystem::PrepareAlertLevelIncrease(NavigationAlertLevel _contaminatingThreatLevel) {
    if (AlertLevel() == NavigationAlertLevel::Allied || AlertLevel() == NavigationAlertLevel::Hostile) return;
    // When several neighbours spread in the same turn, the highest level wins, whatever their
    // order.
    nextTurnAlertLevel = std::max(NextTurnAlertLevel(), _contaminatingThreatLevel);
}

void NavigationSystem::CommitAlertLevel() {
    if (!nextTurnAlertLevel.has_value()) return;
    const NavigationAlertLevel old = AlertLevel();
    const NavigationAlertLevel next = *nextTurnAlertLevel;
    // Cleared before the state changes and events go out, so a level prepared by a listener isn't
    // wiped afterwards.
    nextTurnAlertLevel.reset();
    ChangeState(next);
    // The turn counter restarts only on a real change; committing the level already held must not
    // delay the next spread.
    if (old != next) {
        ResetTurnCounter();
        NotifyAlertChange();
    }
}

void NavigationSystem::NewTurn() {
    // Goes by index and reads the size each time, so the loop stays valid if a point's new turn
    // adds points to the vector.
    for (std::size_t i = 0; i < pointsOfInterest.size(); ++i) pointsOfInterest[i]->NewTurn();
}

// Takes effect at once, replacing any pending level. If the level is already the requested one, it
// returns early and a pending level stays in place.
void NavigationSystem::ForceAlertLevel(NavigationAlertLevel _threatLevel) {
    if (AlertLevel() == _threatLevel) return;
    nextTurnAlertLevel = _threatLevel;
    CommitAlertLevel();
}

void NavigationSystem::DecreaseAlertLevel() {
    // Only a suspicious system calms down, and not until the next CommitAlertLevel.
    if (AlertLevel() == NavigationAlertLevel::Suspicious) nextTurnAlertLevel = NavigationAlertLevel::Neutral;
}

void NavigationSystem::SetAllied() {
    nextTurnAlertLevel = NavigationAlertLevel::Allied;
}

void NavigationSystem::IncreaseAlertLevelWhenVisitingSystem() {
    // Depends on isVisited at the time of the call: before SetVisited, a first visit leaves the
    // level alone; after it, the same visit raises the alert.
    if (AlertLevel() == NavigationAlertLevel::Neutral && isVisited)
        ForceAlertLevel(NavigationAlertLevel::Suspicious);
}

void NavigationSystem::ResetTurnCounter() {
    elapsedTurnSinceAlertChange = 0;
    OnTurnChanged.Raise(this);
}

void NavigationSystem::NotifyAlertChange() {
    OnAlertChanged.Raise(this);
}

// --- Save

Serialization::Navigation::SerializableNavigationSystem NavigationSystem::ToSerializableData(
    Engine::Vector2 _normalizedPosition) const {
    // The position comes from the caller, already normalized. The pending alert level, the
    // acknowledged visibility and the links aren't part of this record.
    Serialization::Navigation::SerializableNavigationSystem record;
    record.normalizedPosition = {_normalizedPosition.x, _normalizedPosition.y};
    record.name = name;
    record.systemAmbianceDefinitionId = systemAmbiance != nullptr ? systemAmbiance->Id() : std::string();
    record.pointsOfInterest.reserve(pointsOfInterest.size());
    for (const auto& poi : pointsOfInterest) record.pointsOfInterest.push_back(poi->ToSerializableData());
    record.threatCountAtCreation = threatCountAtCreation;
    record.elapsedTurnSinceAlertChange = elapsedTurnSinceAlertChange;
    record.alertLevel = static_cast<int>(AlertLevel());
    record.generationStatus = static_cast<int>(generationStatus);
    record.isPhalanxSystem = isPhalanxSystem;
    record.randomizer = randomizer.ToSerializableData();
    record.systemVisualizationRandomizer = systemVisualizationRandomizer.ToSerializableData();
    record.localNavigationSystemVisualizationRandomizer =
        localNavigationSystemVisualizationRandomizer.ToSerializableData();
    record.type = static_cast<int>(type);
    record.isVisited = isVisited;
    record.visibility = static_cast<int>(visibility);
    return record;
}

// Rebuilds a system, or returns null with the reason in _error. Numbers are checked before they
// are cast to enumerations, since a cast would accept any value.
std::unique_ptr<NavigationSystem> NavigationSystem::CreateFromData(
    NavigationGraph* _graph, const Serialization::Navigation::SerializableNavigationSystem& _serializedSystem,
    int _x, int _y, bool _battleshipHasVanguard, std::string& _error) {
    const auto& record = _serializedSystem;
    if (record.alertLevel < -1 || record.alertLevel > 2) {
        _error =
            "system '" + record.name + "' has an unknown alert level " + std::to_string(record.alertLevel);
        return nullptr;
    }
    if (record.type < 0 || record.type > 2 || record.visibility < 0 || record.visibility > 2 ||
        record.generationStatus < 0 || record.generationStatus > 1) {
        _error = "system '" + record.name + "' has an unknown type, visibility or generation status";
        return nullptr;
    }
    // Sun() relies on a first point, so a record without any is refused.
    if (record.pointsOfInterest.empty()) {
        _error = "system '" + record.name + "' has no point of interest";
        return nullptr;
    }
    // The pointer handed to the points and captured by their subscriptions stays valid, because
    // the system lives on the heap and only its owner changes.
    std::unique_ptr<NavigationSystem> system(new NavigationSystem(_graph, _x, _y));
    system->position = Engine::Vector3(record.normalizedPosition.x, record.normalizedPosition.y, 0.0f);
    if (_graph != nullptr) {
        const Engine::Vector2 unnormalized = _graph->UnnormalizeSystemPosition(
            Engine::Vector2(record.normalizedPosition.x, record.normalizedPosition.y));
        system->position = Engine::Vector3(unnormalized.x, unnormalized.y, 0.0f);
    }
    system->name = record.name;
    system->randomizer = record.randomizer.ToSeededRandomizer();
    const Space::SystemAmbianceDatabase* ambiances = Ambiances();
    bool ambianceSubstituted = false;
    if (ambiances != nullptr && ambiances->IdExists(record.systemAmbianceDefinitionId)) {
        system->systemAmbiance = ambiances->Item(record.systemAmbianceDefinitionId);
    } else if (ambiances != nullptr && ambiances->Count() > 0) {
        ambianceSubstituted = true;
        // An ambiance that the content no longer knows: a look drawn from the system's own seed.
        Tools::SeededRandomizer fallback = system->randomizer.GetReseted();
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "Unknown system ambiance '" + record.systemAmbianceDefinitionId +
                                       "' in save for " + record.name + ", picking another one");
        system->systemAmbiance = ambiances->GetRandomDefinition(fallback);
    }
    // Restores the level without passing through CommitAlertLevel, which would restart the turn
    // counter and raise events.
    system->SetStateSilently(static_cast<NavigationAlertLevel>(record.alertLevel));
    system->pointsOfInterest.reserve(record.pointsOfInterest.size());
    for (std::size_t i = 0; i < record.pointsOfInterest.size(); ++i) {
        std::shared_ptr<POI> poi =
            POI::CreateFromData(record.pointsOfInterest[i], system.get(), static_cast<int>(i),
                                _battleshipHasVanguard, _error, ambianceSubstituted);
        if (poi == nullptr) {
            // Puts the system and the index in front of the point's own message, so a nested error
            // can be located.
            _error = "system '" + record.name + "', point of interest " + std::to_string(i) + ": " + _error;
            return nullptr;
        }
        // Added directly, as AddPointOfInterest would compare threat counts and raise events for a
        // system still being restored.
        system->pointsOfInterest.push_back(poi);
        // Restored points relay their threat and expedition changes like generated ones.
        system->SubscribeToPOI(*poi);
    }
    system->threatCountAtCreation = record.threatCountAtCreation;
    system->elapsedTurnSinceAlertChange = record.elapsedTurnSinceAlertChange;
    system->generationStatus = static_cast<GenerationStatus>(record.generationStatus);
    system->systemVisualizationRandomizer = record.systemVisualizationRandomizer.ToSeededRandomizer();
    system->localNavigationSystemVisualizationRandomizer =
        record.localNavigationSystemVisualizationRandomizer.ToSeededRandomizer();
    // Needs the points to be in place already, as it marks each of them.
    if (record.isPhalanxSystem) system->SetPhalanx();
    system->type = static_cast<SystemType>(record.type);
    system->isVisited = record.isVisited;
    // The record holds one visibility, used for both fields, so a loaded system has nothing left
    // to acknowledge.
    system->lastVisibilitySeen = static_cast<SystemVisibilityType>(record.visibility);
    system->visibility = static_cast<SystemVisibilityType>(record.visibility);
    return system;
}

std::string NavigationSystem::ToString() const {
    return name + "-" + std::string(TypeName(type)) + " - !" + std::to_string(ThreatCount()) + "!-[" +
           std::to_string(mapGridX) + "," + std::to_string(mapGridY) + "]";
}

}  // namespace Velmora::Navigation
