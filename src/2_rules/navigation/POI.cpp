/*
 * Builds and keeps one point of interest of a star system: its name, event, shop, forge,
 * expedition, threat marks and scenery. A new point is generated from a seeded randomizer, while a
 * saved one is filled from its record. Afterwards the system's alert changes and the turns reach
 * it through OnAlertLevelChanged and NewTurn, which clear marks and events. A change of event goes
 * through SetEventId, which picks foreground, middle object and background again. The shop and the
 * event definition are made or looked up late, so some plain queries do work on first use.
 */
#include "2_rules/navigation/POI.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/ExpeditionConfiguration.h"
#include "1_foundation/definitions/ExpeditionModifierDatabase.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/definitions/PrefabDatabase.h"
#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/StringTools.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopDatabase.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POICategoryExtensions.h"

#include <algorithm>

namespace Velmora::Navigation {

namespace {

std::string_view ThreatStatusName(PotentialThreatStatus _status) {
    switch (_status) {
        case PotentialThreatStatus::Present:
            return "Present";
        case PotentialThreatStatus::Overcome:
            return "Overcome";
        case PotentialThreatStatus::Absent:
            return "Absent";
    }
    // Reached when the value matches none of the cases, such as an integer cast to the
    // enumeration.
    return "Unknown";
}

std::string_view GenerationStatusName(GenerationStatus _status) {
    return _status == GenerationStatus::FullyGenerated ? "FullyGenerated" : "PartiallyGenerated";
}

// Counterpart of PrefabId: the save holds the id, and loading looks the definition up again. An
// absent or empty id gives null without a lookup.
const PrefabDefinition* FindPrefab(const std::optional<std::string>& _id) {
    if (!_id.has_value() || _id->empty()) return nullptr;
    return GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, *_id);
}

std::optional<std::string> PrefabId(const PrefabDefinition* _prefab) {
    if (_prefab == nullptr) return std::nullopt;
    return _prefab->Id();
}

}  // namespace

// Used by CreateFromData, which fills in the other fields afterwards; nothing is generated here.
POI::POI(NavigationSystem* _parentSystem) : parentSystem(_parentSystem) {
    SubscribeToSystem(_parentSystem);
}

// The order matters: the name is set before GeneratePOIContent, which may log it, and so are the
// status and hasExpedition, which that method reads. Scenery comes last because it depends on the
// category and on whether an expedition was really made.
POI::POI(POICategory _category, NavigationSystem* _parentSystem, Tools::SeededRandomizer _randomizer,
         const std::string* _name, bool _withExpedition)
    : randomizer(std::move(_randomizer)), parentSystem(_parentSystem), category(_category) {
    foregroundRandomizer = randomizer.CreateChild(-1);
    name = _name != nullptr ? *_name
                            : Tools::NameGenerator::GetRandomPOIName(_category, _parentSystem, randomizer);
    SubscribeToSystem(_parentSystem);
    generationStatus = GenerationStatus::PartiallyGenerated;
    visited = false;
    hasExpedition = _withExpedition;
    // -1 marks that no fuel has been generated yet; GenerateFuel replaces it.
    generatedFuel = -1;
    GeneratePOIContent();
    ResetCategorySpecifics(_category);
}

void POI::SubscribeToSystem(NavigationSystem* _system) {
    parentSystem = _system;
    // The old handle is cleared before the null check, so a null system leaves no subscription
    // held. The callback captures this, which is why the handle is kept as a member of the point.
    alertSubscription = {};
    if (_system != nullptr) {
        alertSubscription = _system->OnAlertChanged.Subscribe(
            [this](NavigationSystem* _changed) { OnAlertLevelChanged(_changed); });
    }
}

// --- Queries

std::string POI::NameInLanguage() const {
    // A generated name is saved as it was made, in the language of that moment: it is read back to
    // its parts and said again in the language in use.
    if (category == POICategory::Beacon) {
        // A beacon names its system as the map shows it: the entry and exit by their labels.
        const std::string starName = parentSystem == nullptr ? std::string()
                                     : parentSystem->Type() != SystemType::Normal
                                         ? parentSystem->VisibleName()
                                         : parentSystem->NameInLanguage();
        return Tools::NameGenerator::ReadBeaconNameAgain(name, starName).value_or(name);
    }
    // A name that cannot be read back to its parts is shown exactly as stored.
    return Tools::NameGenerator::ReadNameAgain(category, name).value_or(name);
}

// Tests the visibility last seen, whereas the HasVisible queries further down test the current
// one, so a system that has just become Known can show its marks before its names. Points without
// a system, or in an entry or exit, show their name at once.
std::string POI::VisibleName() const {
    if (parentSystem == nullptr || parentSystem->LastVisibilitySeen() == SystemVisibilityType::Known ||
        parentSystem->Type() != SystemType::Normal)
        return NameInLanguage();
    return Tools::Internationalization::i18n::t("velx.navigation.poi.name.unknown");
}

// The name comes from a tag on an event not yet done: a "force-poi-name" value of "x" gives the
// key "velx.imperialname.x". Without event, definition or tag there is none.
std::optional<std::string> POI::ImperialName() const {
    if (eventWasDone || !eventId.has_value()) return std::nullopt;
    const Events::EventDefinition* definition = EventDefinition();
    if (definition == nullptr) return std::nullopt;
    const auto value = definition->GetTagValue(Tools::Tag("force-poi-name"));
    if (!value.has_value()) return std::nullopt;
    return Tools::Internationalization::i18n::t("velx.imperialname." + *value);
}

// Looks the definition up on first use and caches it, even though the method is const. A failed
// lookup leaves the cache null and is tried again on the next call. Loading relies on this, as it
// restores the id alone.
const Events::EventDefinition* POI::EventDefinition() const {
    if (eventDefinition == nullptr && eventId.has_value()) {
        eventDefinition = GameConfig::GetDefinition<Events::EventDefinition>(DatabaseType::Events, *eventId);
    }
    return eventDefinition;
}

bool POI::HasQuest() const {
    const Events::EventDefinition* definition = EventDefinition();
    return definition != nullptr && definition->IsQuest() && !eventWasDone;
}

PotentialThreatStatus POI::ThreatStatus() const {
    // Presence is tested first, so a leftover overcome flag on a point without a threat still
    // reports Absent.
    if (!threatIsPresent) return PotentialThreatStatus::Absent;
    return threatWasOvercome ? PotentialThreatStatus::Overcome : PotentialThreatStatus::Present;
}

NavigationAlertLevel POI::AlertLevel() const {
    return parentSystem != nullptr ? parentSystem->AlertLevel() : NavigationAlertLevel::Neutral;
}

// Suns of entry and exit systems are excluded, as is a point without a system.
bool POI::CanGenerateFuel() const {
    return category == POICategory::Sun && parentSystem != nullptr &&
           parentSystem->Type() == SystemType::Normal;
}

namespace {
bool SystemKnown(const NavigationSystem* _system) {
    return _system != nullptr && _system->Visibility() == SystemVisibilityType::Known;
}
}  // namespace

bool POI::HasVisibleThreat() const {
    return SystemKnown(parentSystem) && HasPotentialThreat();
}
bool POI::HasVisibleExpedition() const {
    return SystemKnown(parentSystem) && hasExpedition;
}
bool POI::HasVisibleShop() const {
    return SystemKnown(parentSystem) && hasShop;
}
// Having a forge is not enough: forgeIsVisible must be set too, so a forge can exist while the map
// keeps it hidden.
bool POI::HasVisibleForge() const {
    return SystemKnown(parentSystem) && forgeIsVisible && forge.has_value();
}
// The mark goes away once the point is visited, even though the event flag itself stays set.
bool POI::HasVisibleZavozadEvent() const {
    return SystemKnown(parentSystem) && hasZavozadEvent && !visited;
}

// The text may stand anywhere in the prefab id, not just at its start.
bool POI::ForegroundItemIsBattleship() const {
    return foregroundItemPrefabDef != nullptr &&
           foregroundItemPrefabDef->Id().find(FOREGROUND_BATTLESHIP_PREFIX) != std::string::npos;
}

// Asking for the shop can create it, so the call may draw from the randomizer and change the
// middle object. The result is null when the point has no shop or no definition was found.
Shop* POI::GetShop() {
    GenerateShopOnPOIIfNeeded(nullptr);
    return shop.get();
}

// --- Content

namespace {

// Whether the expedition modifiers hold an artefact of that id.
bool KnownArtefact(const std::string& _id) {
    // CreateFromData passes an absent expedition type as empty text, which the first test turns
    // down without a lookup.
    return !_id.empty() && GameConfig::GetDefinition<Expedition::ExpeditionModifierDefinition>(
                               DatabaseType::ExpeditionModifiers, _id) != nullptr;
}

}  // namespace

// The status guard makes this run once per point; a second call returns at once and keeps the
// first expedition.
void POI::GeneratePOIContent() {
    if (generationStatus != GenerationStatus::PartiallyGenerated) return;
    if (hasExpedition) {
        // The artefact and the expedition model draw from children of a separate expedition
        // randomizer, not directly from the point's own.
        Tools::SeededRandomizer expeditionRandomizer = randomizer.CreateChild(-1);
        Tools::SeededRandomizer modifierRandomizer = expeditionRandomizer.CreateChild(-1);
        std::string key = ExpeditionConfiguration::GetExpeditionArtefactModifierId(modifierRandomizer);
        const Configuration* configuration = GameConfig::Configuration();
        const int minimum =
            configuration != nullptr ? configuration->ExpeditionConfiguration().MinExpeditionTeamSize() : 0;
        if (KnownArtefact(key)) {
            expedition.emplace(minimum, expeditionRandomizer.CreateChild(-1), std::move(key), -1);
        } else {
            // No expedition is built around a missing artefact: the point offers none.
            Engine::PlatformLog::Assert("No expedition artefact could be found for " + name);
            hasExpedition = false;
        }
    }
    // Set even when the expedition was dropped, so a missing artefact is not tried again.
    generationStatus = GenerationStatus::FullyGenerated;
}

// Under the test configuration the category alone is stored. Otherwise both refreshes draw from
// the same randomizer, so swapping them could give other scenery for the same seed.
void POI::ResetCategorySpecifics(POICategory _category) {
    category = _category;
    if (GameConfig::IsUsingTestConfiguration()) return;
    RefreshPOIAmbiance();
    RefreshMiddleObjectPrefab();
}

// With a null id this keeps an existing shop and makes one if hasShop is set. A non-null id makes
// a shop even where none was planned and replaces the one present; if that id is empty, the
// definition is chosen by the player's position instead.
void POI::GenerateShopOnPOIIfNeeded(const std::string* _shopId) {
    if (shop != nullptr) {
        if (_shopId == nullptr) return;
    } else if (_shopId == nullptr && !hasShop) {
        return;
    }
    INavigationContext& context = NavigationContext::Get();
    const Shop* definition = nullptr;
    if (_shopId != nullptr && !_shopId->empty()) {
        definition = GameConfig::GetDefinition<Shop>(DatabaseType::Shops, *_shopId);
    } else if (const NavigationSystem* player = context.CurrentSystem();
               player != nullptr && parentSystem != nullptr) {
        // Compares map columns. With the player in column 3, a shop in column 5 takes the
        // context's next shop. One in column 3 or 2 does so if its system is linked to the
        // player's and AlertWillChange is false; otherwise it is drawn from the "shop" filter.
        if (player->MapGridX() < parentSystem->MapGridX()) {
            definition = context.GetNextShop(randomizer);
        } else if (!parentSystem->IsConnectedTo(player) || parentSystem->AlertWillChange()) {
            definition = GameConfig::GetDefinitionFromFilterId<Shop>(DatabaseType::Shops, "shop", randomizer);
        } else {
            definition = context.GetNextShop(randomizer);
        }
    } else {
        definition = context.GetNextShop(randomizer);
    }
    // Leaves shop and hasShop untouched, so a planned shop that could not be made is tried again
    // at the next request.
    if (definition == nullptr) {
        Engine::PlatformLog::Assert("Unable to find a shop definition for " + name);
        return;
    }
    // The point holds its own copy, because the shop is marked and filled later while the
    // definition is shared through the database.
    shop = Shop::Copy(*definition);
    // This compares by the order of the enumeration, so moving or inserting a level there changes
    // which systems count.
    if (AlertLevel() > NavigationAlertLevel::Neutral) shop->SetInSuspiciousSystem();
    hasShop = true;
    // RefreshMiddleObjectPrefab calls back into this method. The loop ends because shop is already
    // set, so the inner call returns at its first test; assigning shop after this line would make
    // it endless.
    RefreshMiddleObjectPrefab();
}

void POI::GenerateShopContentOnPOIIfNeeded() {
    if (!hasShop) return;
    // hasShop can be true before the shop object exists, so it is created here before its content
    // is filled.
    GenerateShopOnPOIIfNeeded(nullptr);
    if (shop == nullptr) return;
    shop->GenerateContent(randomizer, 0);
    if (!shop->ContentIsFullyGenerated())
        Engine::PlatformLog::Assert("GenerateShopContentOnPOIIfNeeded did not fully generate shop content");
}

// Three sources in falling priority: an amount forced on this point, a refuel forced by the
// context, then the ordinary draw, the one case that uses the randomizer.
int POI::GenerateFuel() {
    INavigationContext& context = NavigationContext::Get();
    int baseFuel = 0;
    int additionalFuel = 0;
    if (forcedFuelToGenerate.has_value()) {
        generatedFuel = *forcedFuelToGenerate;
        fuelGeneratedByUpgrade = 0;
    } else if (context.ShouldForceSunRefuel(baseFuel, additionalFuel)) {
        // The total includes the upgrade's share, which is also kept apart: base 10 and additional
        // 5 store 15 and 5.
        generatedFuel = baseFuel + additionalFuel;
        fuelGeneratedByUpgrade = additionalFuel;
    } else {
        int byUpgrade = 0;
        generatedFuel = context.GenerateFuel(randomizer, byUpgrade);
        fuelGeneratedByUpgrade = byUpgrade;
    }
    return generatedFuel;
}

// --- Threats and marks

void POI::SetPotentialThreat(bool _hasPotentialThreat) {
    // Setting the value it already has does nothing, so a threat already overcome is not revived
    // by marking it present again. A real change clears the overcome flag and tells the listeners.
    if (threatIsPresent == _hasPotentialThreat) return;
    threatIsPresent = _hasPotentialThreat;
    threatWasOvercome = false;
    OnThreatChange.Raise(this);
}

void POI::MarkThreatAsOvercome() {
    // Presence is left as it is, so ThreatStatus turns to Overcome if a threat was there and
    // otherwise stays Absent.
    threatWasOvercome = true;
    OnThreatChange.Raise(this);
}

void POI::MarkExpeditionAsDone() {
    // hasExpedition stays set, so a finished expedition still counts as one in
    // HasVisibleExpedition and in the scenery.
    expeditionIsDone = true;
    OnHasExpeditionChanged.Raise(this);
}

void POI::SetHasZavozadEvent(bool _value) {
    // The threat is dropped whatever _value is, and without raising OnThreatChange; callers that
    // need listeners to know must raise it themselves.
    threatIsPresent = false;
    if (hasPhalanxEvent)
        Engine::PlatformLog::Assert("No phalanx event should be present when setting a pragmah event");
    hasZavozadEvent = _value;
}

void POI::SetHasPhalanxEvent(bool _value) {
    // As in SetHasZavozadEvent, the threat goes silently, even when the flag is being cleared.
    threatIsPresent = false;
    if (hasZavozadEvent)
        Engine::PlatformLog::Assert("No pragmah event should be present when setting a phalanx event");
    hasPhalanxEvent = _value;
}

void POI::FightOccured() {
    // The flag must be set before the refresh, which reads it and then leaves the foreground
    // empty.
    fightDidOccurHere = true;
    RefreshForegroundPrefab();
}

void POI::OnAlertLevelChanged(NavigationSystem* _system) {
    const NavigationAlertLevel level = _system != nullptr ? _system->AlertLevel() : AlertLevel();
    // A return to Neutral or Allied restores nothing: a threat removed earlier stays removed, and
    // the shop's mark is not lifted here.
    if (level == NavigationAlertLevel::Allied || level == NavigationAlertLevel::Neutral) return;
    if (shop != nullptr) shop->SetInSuspiciousSystem();
    SetHasZavozadEvent(false);
    SetPotentialThreat(false);
    // This raise is needed: SetHasZavozadEvent has already cleared threatIsPresent silently, so
    // SetPotentialThreat(false) sees no change and returns without telling anyone.
    OnThreatChange.Raise(this);
}

void POI::NewTurn() {
    const NavigationAlertLevel level = AlertLevel();
    const bool isCurrent = NavigationContext::Get().CurrentPOI() == this;
    // On a Hostile level every point loses its event; on a Suspicious one the point the player is
    // at keeps it.
    const bool act =
        level == NavigationAlertLevel::Hostile || (level == NavigationAlertLevel::Suspicious && !isCurrent);
    if (!act) return;
    SetEventId(std::nullopt, nullptr);
    fightDidOccurHere = false;
    eventWasDone = false;
    // Of the two levels that act, only Hostile gets here with the current point, which then has
    // its event refreshed at once because the player is already there.
    if (isCurrent) RefreshEvent(false);
}

void POI::SetEventId(const std::optional<std::string>& _eventId,
                     const Events::EventDefinition* _eventDefinition) {
    // Compares ids alone, so passing the same id with another definition changes nothing, and the
    // scenery is not drawn again.
    if (_eventId == eventId) return;
    eventId = _eventId;
    // Clearing the event leaves the done flag as it was; NewTurn resets it itself.
    if (eventId.has_value()) eventWasDone = false;
    // Must be replaced before the refreshes, which read it. Null is allowed with an id:
    // EventDefinition then looks it up on demand.
    eventDefinition = _eventDefinition;
    RefreshForegroundPrefab();
    RefreshMiddleObjectPrefab();
    RefreshPOIAmbiance();
    eventType = EventType::None;
}

// --- Scenery

const Events::EventDefinition* POI::SceneryEvent() const {
    // Once done, an event no longer shapes the background or middle object. The foreground reads
    // EventDefinition directly and so still follows a done event.
    if (!eventId.has_value() || eventWasDone) return nullptr;
    return EventDefinition();
}

void POI::RefreshPOIAmbiance() {
    stellarAmbiance = nullptr;
    if (GameConfig::IsUsingTestConfiguration()) return;
    const Space::SystemAmbianceDefinition* systemAmbiance =
        parentSystem != nullptr ? parentSystem->systemAmbiance : nullptr;
    INavigationContext& context = NavigationContext::Get();
    const Events::EventDefinition* event = SceneryEvent();
    // Turned off in one case: a point other than a sun whose event wants an empty background.
    // There a null ambiance is the intended result and must not raise the assertion below.
    bool reachesFallback = true;
    if (event != nullptr) {
        if (event->ForceNothingAtBackground() && category != POICategory::Sun) {
            reachesFallback = false;
        } else if (event->ForceNothingAtBackground()) {
            // A sun without background still shows a plain sun (step below).
        } else if (category == POICategory::Sun) {
            const bool enterOfFirstSector = parentSystem != nullptr &&
                                            parentSystem->Type() == SystemType::Enter &&
                                            context.IsFirstSectorOfChapter();
            const NavigationSystem* player = context.CurrentSystem();
            // Looks at the system the player is in, not at the one this point belongs to, so the
            // outcome depends on where the player is when the refresh runs.
            const bool lastSystemOfRun =
                context.IsLastSectorOfChapter() && player != nullptr && player->Type() == SystemType::Exit;
            if ((enterOfFirstSector || lastSystemOfRun) && !context.IsOpeningSector()) {
                if (systemAmbiance != nullptr)
                    stellarAmbiance = systemAmbiance->GetSunDefinitionFromFilterId(
                        Space::SunAmbianceDefinition::FOLDER_TAG, randomizer);
            } else {
                stellarAmbiance = event->GetSunAmbianceDefinition(randomizer, systemAmbiance);
            }
        } else if (forge.has_value()) {
            // A forge takes precedence over the event's own planet, and its planet filter comes
            // from the shop configuration.
            const Configuration* configuration = GameConfig::Configuration();
            if (systemAmbiance != nullptr && configuration != nullptr)
                stellarAmbiance = systemAmbiance->GetPlanetDefinitionFromFilterId(
                    configuration->ShopConfiguration().ForgePlanetFilterId(), randomizer);
        } else {
            stellarAmbiance = event->GetPlanetAmbianceDefinition(randomizer, systemAmbiance);
            // The event's planet wins; the expedition planet is used when the event offers none.
            if (stellarAmbiance == nullptr && hasExpedition && systemAmbiance != nullptr)
                stellarAmbiance = systemAmbiance->GetPlanetDefinitionFromFilterId(
                    "background-planet-expedition", randomizer);
        }
    } else if (hasExpedition) {
        if (systemAmbiance != nullptr)
            stellarAmbiance =
                systemAmbiance->GetPlanetDefinitionFromFilterId("background-planet-expedition", randomizer);
    } else {
        stellarAmbiance = POICategoryExtensions::PickStellarAmbiance(category, systemAmbiance, randomizer);
    }
    // Catches the sun whose event forces no background, a filter without a match and a missing
    // system ambiance, so that a plain pick for the category is tried before asserting.
    if (reachesFallback && stellarAmbiance == nullptr) {
        stellarAmbiance = POICategoryExtensions::PickStellarAmbiance(category, systemAmbiance, randomizer);
        if (stellarAmbiance == nullptr)
            Engine::PlatformLog::Assert("StellarObjectAmbianceDefinition should not be null");
    }
}

void POI::RefreshMiddleObjectPrefab() {
    if (GameConfig::IsUsingTestConfiguration()) return;
    // The second slot is filled again below only when an event adds an object beside a forced one.
    middleObjectPrefabDef2 = nullptr;
    const SystemType systemType = parentSystem != nullptr ? parentSystem->Type() : SystemType::Normal;
    const PrefabDefinition* forced = nullptr;
    if (hasShop) {
        // hasShop may be set before the shop exists, and the shop decides the prefab, so it is
        // created first. If that fails, forced stays null.
        GenerateShopOnPOIIfNeeded(nullptr);
        forced = shop != nullptr ? shop->PickMiddleObjectPrefab() : nullptr;
    } else if (forge.has_value()) {
        forced = Exploration::OmniForge::PickMiddleObjectPrefab();
    } else {
        forced = POICategoryExtensions::PickForcedMiddleObjectPrefab(category, systemType, randomizer);
    }
    middleObjectPrefabDef = forced;
    const PrefabDefinition* result = forced;
    if (const Events::EventDefinition* event = SceneryEvent(); event != nullptr) {
        // Returning here keeps the shop, forge or category prefab stored just above; the event's
        // object and the default pick are what is skipped.
        if (event->ForceNothingAtMiddleGround()) return;
        const PrefabDefinition* eventPrefab = event->GetSpaceMiddleObjectPrefab(randomizer);
        if (forced == nullptr) {
            middleObjectPrefabDef = eventPrefab;
            result = eventPrefab;
        } else if (forced->HasTag(Tools::Tag("station")) && eventPrefab != nullptr) {
            // Two stations do not share the scene. A shop station with an event station shows the
            // event's alone; a shop station with an event satellite keeps the station first and
            // puts the satellite in the second slot.
            if (eventPrefab->HasTag(Tools::Tag("station"))) {
                middleObjectPrefabDef = eventPrefab;
                middleObjectPrefabDef2 = nullptr;
                result = eventPrefab;
            } else {
                middleObjectPrefabDef2 = eventPrefab;
                result = forced;
            }
        } else {
            middleObjectPrefabDef2 = eventPrefab;
            result = forced;
        }
    }
    // Neither a forced nor an event prefab was found. A point whose planned shop could not be made
    // falls through to the forge or category pick.
    if (result == nullptr) {
        if (hasShop && shop != nullptr)
            middleObjectPrefabDef = shop->PickMiddleObjectPrefab();
        else if (forge.has_value())
            middleObjectPrefabDef = Exploration::OmniForge::PickMiddleObjectPrefab();
        else
            middleObjectPrefabDef =
                POICategoryExtensions::PickMiddleObjectPrefab(category, systemType, randomizer);
    }
}

void POI::RefreshForegroundPrefab() {
    // Cleared before the tests, so each early return leaves an empty foreground and no damaged
    // battleship.
    foregroundItemPrefabDef = nullptr;
    foregroundBattleshipIsDamaged = false;
    const Events::EventDefinition* event = EventDefinition();
    if (event == nullptr || event->ForceNothingAtForeground() || GameConfig::IsUsingTestConfiguration() ||
        !eventId.has_value() || fightDidOccurHere)
        return;
    foregroundItemPrefabDef = event->GetSpaceFrontObjectPrefab(randomizer);
    foregroundBattleshipIsDamaged = event->NeedDamagedBattleship();
}

void POI::ForceFolderAmbiance() {
    const Space::SystemAmbianceDefinition* systemAmbiance =
        parentSystem != nullptr ? parentSystem->systemAmbiance : nullptr;
    // Applies to any category and holds until the next RefreshPOIAmbiance, which starts again from
    // null. Without a system ambiance the present one is kept.
    if (systemAmbiance != nullptr)
        stellarAmbiance = systemAmbiance->GetSunDefinitionFromFilterId(
            Space::SunAmbianceDefinition::FOLDER_TAG, randomizer);
}

POIMiddleGroundType POI::MiddleGroundTypeOf(const PrefabDefinition* _prefab) const {
    // Comes before the prefab test: without an event the answer is undiscovered, even if a shop or
    // forge prefab is in place.
    if (!eventId.has_value()) return POIMiddleGroundType::undiscovered;
    if (_prefab == nullptr) return POIMiddleGroundType::none;
    const auto value = _prefab->GetTagValue(Tools::Tag("type"));
    if (!value.has_value()) {
        Engine::PlatformLog::Assert("Missing middleObjectPrefab ID: " + _prefab->Id());
        return POIMiddleGroundType::unknown;
    }
    static constexpr std::pair<std::string_view, POIMiddleGroundType> NAMES[] = {
        {"undiscovered", POIMiddleGroundType::undiscovered},
        {"unknown", POIMiddleGroundType::unknown},
        {"none", POIMiddleGroundType::none},
        {"satellite", POIMiddleGroundType::satellite},
        {"beacon", POIMiddleGroundType::beacon},
        {"containers", POIMiddleGroundType::containers},
        {"escapePod", POIMiddleGroundType::escapePod},
        {"station", POIMiddleGroundType::station},
        {"omniforge", POIMiddleGroundType::omniforge}};
    for (const auto& [text, type] : NAMES) {
        // Case is ignored, so a tag value of "EscapePod" still finds escapePod.
        if (Engine::AsciiText::EqualsIgnoreCase(text, *value)) return type;
    }
    Engine::PlatformLog::Assert("Invalid middle ground type: " + _prefab->Id() + " (type=" + *value + ")");
    return POIMiddleGroundType::unknown;
}

POIMiddleGroundType POI::GetMiddleGroundType() const {
    return MiddleGroundTypeOf(middleObjectPrefabDef);
}

POIMiddleGroundType POI::GetMiddleGroundType2() const {
    // With an event but an empty second slot this answers none.
    return MiddleGroundTypeOf(middleObjectPrefabDef2);
}

// --- Save

Serialization::Navigation::SerializablePOI POI::ToSerializableData() const {
    // Enumerations are written as integers and prefabs as ids, which CreateFromData checks or
    // looks up again; changing the numeric value of an enumerator would change the meaning of
    // existing saves.
    Serialization::Navigation::SerializablePOI record;
    record.name = name;
    record.randomizer = randomizer.ToSerializableData();
    record.foregroundRandomizer = foregroundRandomizer.ToSerializableData();
    record.eventType = static_cast<int>(eventType);
    record.eventId = eventId;
    record.eventWasDone = eventWasDone;
    record.hasShop = hasShop;
    if (shop != nullptr) record.shop = shop->ToSerializableData();
    // The index counts within the sun or planet list of the system's ambiance, so it can be read
    // back only with the same category and ambiance.
    record.stellarAmbianceDefinitionIndex = POICategoryExtensions::GetStellarAmbianceIndex(
        category, parentSystem != nullptr ? parentSystem->systemAmbiance : nullptr, stellarAmbiance);
    record.category = static_cast<int>(category);
    record.threatIsPresent = threatIsPresent;
    record.threatWasOvercome = threatWasOvercome;
    record.hasZavozadEvent = hasZavozadEvent;
    record.forceZavozadVisibility = forceZavozadVisibility;
    record.forgeIsVisible = forgeIsVisible;
    record.visited = visited;
    record.generationStatus = static_cast<int>(generationStatus);
    if (expedition.has_value()) record.expeditionModel = expedition->ToSerializableData();
    record.expeditionIsDone = expeditionIsDone;
    record.hasExpedition = hasExpedition;
    if (forge.has_value()) record.omniforge = forge->ToSerializableData();
    record.generatedFuel = generatedFuel;
    record.fuelGeneratedByUpgrade = fuelGeneratedByUpgrade;
    record.middleObjectPrefabDefId = PrefabId(middleObjectPrefabDef);
    record.middleObjectPrefabDefId2 = PrefabId(middleObjectPrefabDef2);
    record.foregroundItemPrefabDefId = PrefabId(foregroundItemPrefabDef);
    record.fightDidOccurHere = fightDidOccurHere;
    record.foregroundBattleshipIsDamaged = foregroundBattleshipIsDamaged;
    return record;
}

std::shared_ptr<POI> POI::CreateFromData(const Serialization::Navigation::SerializablePOI& _serializedPOI,
                                         NavigationSystem* _parentSystem, int _indexInSystem,
                                         bool _battleshipHasVanguard, std::string& _error,
                                         bool _ambianceSubstituted) {
    const auto& record = _serializedPOI;
    // The checks come before the casts and before a point exists, so a bad record gives null with
    // _error set. The bounds are literal numbers and must grow with the enumerations.
    if (record.category < 0 || record.category > 3) {
        _error = "unknown category " + std::to_string(record.category);
        return nullptr;
    }
    if (record.eventType < 0 || record.eventType > 5 || record.generationStatus < 0 ||
        record.generationStatus > 1) {
        _error = "unknown event type or generation status";
        return nullptr;
    }
    const auto category = static_cast<POICategory>(record.category);
    const Space::SystemAmbianceDefinition* systemAmbiance =
        _parentSystem != nullptr ? _parentSystem->systemAmbiance : nullptr;
    int ambianceIndex = record.stellarAmbianceDefinitionIndex;
    const int ambianceCount = systemAmbiance == nullptr ? 0
                              : category == POICategory::Sun
                                  ? static_cast<int>(systemAmbiance->SunAmbiances().size())
                                  : static_cast<int>(systemAmbiance->PlanetAmbiances().size());
    // -1 stands for no ambiance and passes; anything lower is refused. An index past the list is
    // refused too, unless the system's ambiance had to be substituted.
    if (ambianceIndex < -1 || (!_ambianceSubstituted && ambianceIndex >= ambianceCount)) {
        _error = "ambiance index " + std::to_string(ambianceIndex) + " out of range";
        return nullptr;
    }
    if (ambianceIndex >= ambianceCount) {
        // Any index was fine for the lost ambiance; the substitute's lists may be shorter.
        const int clamped = ambianceCount - 1;
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "Saved ambiance index " + std::to_string(ambianceIndex) + " of " +
                                       record.name + " is past the " + std::to_string(ambianceCount) +
                                       " entries of its substitute system ambiance, using " +
                                       std::to_string(clamped));
        // Falls back to the last entry: index 7 with 4 entries becomes 3. With no entries it
        // becomes -1, and the point loads without an ambiance.
        ambianceIndex = clamped;
    }
    std::shared_ptr<POI> poi(new POI(_parentSystem));
    poi->name = record.name;
    poi->indexInSystem = _indexInSystem;
    poi->randomizer = record.randomizer.ToSeededRandomizer();
    poi->foregroundRandomizer = record.foregroundRandomizer.ToSeededRandomizer();
    poi->eventType = static_cast<EventType>(record.eventType);
    poi->eventId = record.eventId;
    poi->eventWasDone = record.eventWasDone;
    // Has to run before threatIsPresent is restored further down, because this setter clears that
    // flag; the other way round, saved threats would be lost.
    poi->SetHasZavozadEvent(record.hasZavozadEvent);
    poi->forceZavozadVisibility = record.forceZavozadVisibility;
    poi->hasShop = record.hasShop;
    if (record.shop.has_value()) {
        poi->shop = Shop::CreateFromData(*record.shop, _battleshipHasVanguard);
        if (poi->shop == nullptr) {
            // A shop the content no longer has: the point makes a new one when it is next needed.
            Engine::PlatformLog::Write(
                Engine::LogType::Warning,
                "Unknown shop '" + record.shop->definitionId + "' in save for " + record.name);
        } else if (poi->AlertLevel() > NavigationAlertLevel::Neutral) {
            // The parent system must already hold its saved alert level when its points are
            // created, or this test would not see it.
            poi->shop->SetInSuspiciousSystem();
        }
    }
    if (ambianceIndex >= 0)
        poi->stellarAmbiance =
            POICategoryExtensions::GetStellarAmbianceByIndex(category, systemAmbiance, ambianceIndex);
    poi->category = category;
    poi->threatIsPresent = record.threatIsPresent;
    poi->threatWasOvercome = record.threatWasOvercome;
    poi->visited = record.visited;
    poi->generationStatus = static_cast<GenerationStatus>(record.generationStatus);
    poi->hasExpedition = record.hasExpedition;
    poi->expeditionIsDone = record.expeditionIsDone;
    if (record.expeditionModel.has_value() &&
        !KnownArtefact(record.expeditionModel->expeditionType.value_or(std::string()))) {
        // The content no longer has the expedition's artefact: the point offers no expedition.
        Engine::PlatformLog::Write(Engine::LogType::Error,
                                   "Unknown expedition artefact '" +
                                       record.expeditionModel->expeditionType.value_or(std::string()) +
                                       "' in save for " + record.name + "; the expedition is dropped");
        // Overrides the flag copied from the record just before, so that copy must stay above this
        // check.
        poi->hasExpedition = false;
    } else if (record.expeditionModel.has_value()) {
        const Configuration* configuration = GameConfig::Configuration();
        // The minimum team size comes from the present configuration, not from the save.
        const int minimum =
            configuration != nullptr ? configuration->ExpeditionConfiguration().MinExpeditionTeamSize() : 0;
        poi->expedition.emplace(
            Expedition::ExpeditionModel::CreateFromData(*record.expeditionModel, minimum));
    }
    if (record.omniforge.has_value()) {
        poi->forge.emplace(Exploration::OmniForge::CreateFromData(*record.omniforge));
        // The forge is seeded from the point's randomizer, which therefore has to be restored
        // earlier.
        poi->forge->SetSeed(poi->randomizer.Seed());
    }
    poi->forgeIsVisible = record.forgeIsVisible;
    poi->generatedFuel = record.generatedFuel;
    poi->fuelGeneratedByUpgrade = record.fuelGeneratedByUpgrade;
    // Saved scenery is looked up, not drawn again, so loading does not spend the randomizer on it.
    poi->middleObjectPrefabDef = FindPrefab(record.middleObjectPrefabDefId);
    poi->middleObjectPrefabDef2 = FindPrefab(record.middleObjectPrefabDefId2);
    poi->foregroundItemPrefabDef = FindPrefab(record.foregroundItemPrefabDefId);
    poi->fightDidOccurHere = record.fightDidOccurHere;
    poi->foregroundBattleshipIsDamaged = record.foregroundBattleshipIsDamaged;
    return poi;
}

std::string POI::ToString() const {
    // The closing True or False tells whether the point has a shop.
    return "POI: " + name + " - threat: " + std::string(ThreatStatusName(ThreatStatus())) + " - " +
           std::string(GenerationStatusName(generationStatus)) + " - " + (hasShop ? "True" : "False");
}

}  // namespace Velmora::Navigation
