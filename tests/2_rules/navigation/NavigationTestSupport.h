#pragma once

#include "1_foundation/definitions/DefinitionsTestSupport.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/NameGenerator.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/RandomDistributor.h"
#include "2_rules/navigation/INavigationContext.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Velmora::Navigation::TestSupport {

// Reads the whole file into memory before parsing. A file that cannot be opened leaves the text
// empty, so the trouble appears in the parse and not here.
inline Engine::Json ReadTestJson(const std::string& _name) {
    std::ifstream file(std::string(VELMORA_TEST_DATA_DIR) + "/" + _name);
    std::stringstream text;
    text << file.rdbuf();
    return Engine::Json::parse(text.str());
}

// The profile, run and player as the sector map sees them, with every value settable; registered
// while it lives.
class FakeNavigationContext : public INavigationContext {
public:
    // Registers this object's own address, so it has to outlive the navigation code that asks for
    // the context.
    FakeNavigationContext() { NavigationContext::Set(this); }
    ~FakeNavigationContext() override { NavigationContext::Reset(); }
    // A copy would not be the registered object, yet its destructor would reset the registration
    // while the original is still in use.
    FakeNavigationContext(const FakeNavigationContext&) = delete;
    FakeNavigationContext& operator=(const FakeNavigationContext&) = delete;

    bool zavozadEnabled = false;
    bool phalanxEnabled = false;
    bool zavozadAddedOnce = false;
    bool phalanxAddedOnce = false;
    std::vector<std::string> seenFilters;
    std::map<std::string, int> seenDistances;
    // The largest count there is, so a rule that waits for some number of finished anomalies is
    // satisfied unless a test lowers it.
    int anomalyEventDoneCount = INT_MAX;
    int unlockedOfficers = 1;
    bool hasDied = true;
    int profileChapter = 1;
    bool inPremises = false;
    int endedStoryEvents = 0;
    std::vector<std::string> questIdsToInsert;
    int sector = 2;
    int chapter = 1;
    bool lastSector = false;
    FactionName mainFaction = FactionName::scrapper;
    std::vector<std::string> quests;
    int eventsSinceNegative = 0;
    int anomaliesSinceNegative = 0;
    int eligibleBeforeInvisibility = 1;
    int alertChanges = 0;
    // Enough for three moves at one unit each. The amount spent is counted separately, so a test
    // can check the cost without knowing the starting amount.
    int fuel = 3;
    int fuelSpent = 0;
    bool hasPlayer = true;
    // Not owned. It points into a test's model and is left dangling when that model goes; the
    // destructor does not follow it. Writing the field directly places the player without marking
    // a visit.
    NavigationSystem* currentSystem = nullptr;
    POI* currentPoi = nullptr;
    int scannerLevel = 0;
    int lastHullPart = 5;
    bool invisibility = false;

    bool IsZavozadEnabled() const override { return zavozadEnabled; }
    bool IsPhalanxEnabled() const override { return phalanxEnabled; }
    bool ZavozadAddedToMapAtLeastOnce() const override { return zavozadAddedOnce; }
    void SetZavozadAddedToMapAtLeastOnce() override { zavozadAddedOnce = true; }
    bool PhalanxAddedToMapAtLeastOnce() const override { return phalanxAddedOnce; }
    void SetPhalanxAddedToMapAtLeastOnce() override { phalanxAddedOnce = true; }
    // Notes the filter and draws nothing from the randomizer, so the caller's random sequence is
    // not disturbed.
    void UpdateSeenWithNewEvents(std::string_view _filter, Tools::SeededRandomizer&) override {
        seenFilters.emplace_back(_filter);
    }
    int GetEventDistanceFromLastOccurence(const Events::EventDefinition* _definition) const override;
    int AnomalyEventDoneCount() const override { return anomalyEventDoneCount; }
    int GetUnlockedOfficerCount() const override { return unlockedOfficers; }
    bool HasDiedAtLeastOnce() const override { return hasDied; }
    int ProfileChapterNumber() const override { return profileChapter; }
    bool IsInStoryPremises() const override { return inPremises; }
    int EndedStoryEventsCount() const override { return endedStoryEvents; }
    std::vector<std::string> GetQuestIdsToInsert() const override { return questIdsToInsert; }
    bool HasRunState() const override { return true; }
    int SectorNumber() const override { return sector; }
    int ChapterNumber() const override { return chapter; }
    bool IsLastSectorOfChapter() const override { return lastSector; }
    FactionName MainFaction() const override { return mainFaction; }
    // Gives access to the list itself, so quests added or removed by navigation code show up in
    // the field a test reads.
    std::vector<std::string>* QuestsInProgress() override { return &quests; }
    int EventCountSinceLastNegativeEvent() const override { return eventsSinceNegative; }
    void SetEventCountSinceLastNegativeEvent(int _value) override { eventsSinceNegative = _value; }
    int AnomalyEventCountSinceLastNegativeEvent() const override { return anomaliesSinceNegative; }
    void SetAnomalyEventCountSinceLastNegativeEvent(int _value) override { anomaliesSinceNegative = _value; }
    int ElligibleEventBeforeInvisibility() const override { return eligibleBeforeInvisibility; }
    void SetElligibleEventBeforeInvisibility(int _value) override { eligibleBeforeInvisibility = _value; }
    int AlertChangesRegistered() const override { return alertChanges; }
    // Takes the unit without asking whether any is left, so the caller has to check the fuel
    // first.
    void ApplyMoveFuelCost() override {
        fuel -= 1;
        fuelSpent += 1;
    }
    bool HasPlayerState() const override { return hasPlayer; }
    NavigationSystem* CurrentSystem() const override { return currentSystem; }
    POI* CurrentPOI() const override { return currentPoi; }
    void ChangeCurrentSystem(NavigationSystem* _system) override {
        // Arriving where the player already is changes nothing: the current point is kept and no
        // visit is marked.
        if (_system == currentSystem) return;
        currentSystem = _system;
        // The point belonged to the system being left, so it must not stay current in the new one.
        currentPoi = nullptr;
        // Null stands for no system at all and is accepted; there is then nothing to mark.
        if (_system != nullptr) _system->SetVisited();
    }
    void ChangeCurrentPOI(POI* _poi) override { currentPoi = _poi; }
    int Fuel() const override { return fuel; }
    int LongRangeScannerLevel() const override { return scannerLevel; }
    int LastNonBrokenHullPartIndex() const override { return lastHullPart; }
    bool BattleshipHasInvisibility() const override { return invisibility; }
};

// A definition that is null or has no entry counts as infinitely long ago. With seenDistances
// holding 2 for an id, that id gives 2 and others give INT_MAX.
inline int FakeNavigationContext::GetEventDistanceFromLastOccurence(
    const Events::EventDefinition* _definition) const {
    if (_definition == nullptr) return INT_MAX;
    const auto found = seenDistances.find(_definition->Id());
    return found == seenDistances.end() ? INT_MAX : found->second;
}

// A configured game with the small content of the navigation tests (tests/2_rules/navigation/data) and a
// fake run context.
class NavigationGame {
public:
    NavigationGame() : game(MakeConfiguration()) {
        // The map's texts come from the shipped language packs whatever the working directory.
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        // Clears what draws in an earlier test left behind, so results do not depend on the order
        // of the tests.
        Tools::RandomDistributor::Reset();
        const Engine::Json definitions = ReadTestJson("Definitions.json");
        // Only these types are filled. Content that refers to other types, such as expedition
        // artefacts, finds no definition in these tests.
        for (DatabaseType type :
             {DatabaseType::TagFilters, DatabaseType::SystemAmbiances, DatabaseType::Prefabs,
              DatabaseType::Events, DatabaseType::Shops, DatabaseType::ExpeditionModifiers}) {
            auto database = Definitions::CreateDatabase(type);
            const Engine::Json& record = definitions.at(std::string(Definitions::FieldName(type)));
            std::vector<std::string> errors;
            database->Init(record.at("id").get<std::string>(), Tools::TagsList());
            database->ReadEntries(record.at("entries"), "test", errors);
            // A non-fatal check, because GoogleTest's fatal ones cannot be used in a constructor.
            // The remaining databases are still loaded after a failure.
            EXPECT_TRUE(errors.empty())
                << Definitions::FieldName(type) << ": " << (errors.empty() ? "" : errors.front());
            // Handed over only once it is filled, so the game does not see a half-read database.
            game.Defs().SetDatabase(type, database);
        }
    }

    // The root is shared by the process and would otherwise stay set for whatever runs next. This
    // runs before the members are destroyed.
    ~NavigationGame() { Engine::ContentPaths::Reset(); }
    NavigationGame(const NavigationGame&) = delete;
    NavigationGame& operator=(const NavigationGame&) = delete;

    // Static because it is called in the initializer list, before the object is ready for use.
    static std::shared_ptr<Configuration> MakeConfiguration() {
        auto configuration = std::make_shared<Configuration>();
        std::vector<std::string> errors;
        Engine::JsonRecord::FromJson(ReadTestJson("Configuration.json"), *configuration, &errors);
        return configuration;
    }

    const NavigationConfiguration& Parameters() { return game.Config().NavigationConfiguration(); }

    // A map as the first sector of a run makes it: the name cycles start afresh.
    std::unique_ptr<NavigationGraph> Generate(int _seed) {
        // Together with the fixed seed this makes names repeatable: two calls with seed 42 in one
        // test start from the same point in the name cycles.
        Tools::NameGenerator::ResetNamesGeneration();
        return std::make_unique<NavigationGraph>(Parameters(), Engine::Vector2(16.0f, 9.0f),
                                                 Tools::SeededRandomizer(_seed));
    }

    // Declared before the context, so it is built first and destroyed last.
    Velmora::TestSupport::ConfiguredGame game;
    FakeNavigationContext context;
};

}  // namespace Velmora::Navigation::TestSupport
