/*
 * Generates whole runs from fixed seeds and compares what the map's point buttons and name card
 * say with the state of the points behind them. DescribePoiButton turns a point and the player's
 * current point into a plain content value, so the button tests need no scene. The card test
 * builds a SystemPOIVis by hand, links it to a point and steps frames so that it can react. The
 * run and its navigation graph are global: StartRun fills them before a test asks for points, and
 * TearDown clears them so that the next test starts anew.
 */
#include "1_foundation/engine/EngineFixture.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "6_screens/exploration/view/SystemPOIButtonContent.h"
#include "6_screens/exploration/view/SystemPOIVis.h"

#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/NavigationThreatLevelExtensions.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/navigation/POICategoryExtensions.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Velmora::Exploration {
namespace {

// A new run of the shipped content, for the point buttons and the name card to read its points.
class SystemPointCardTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        logCapture.Allow("RootScene instance does not exists").Allow("StartNewRun");
        logCapture.Allow("Time span between two immediate saves");
    }
    // Takes things down in the reverse order of their use: the scene goes while the run its
    // components point into still exists, then the run and the save state, then the subscriptions,
    // and the base fixture last.
    void TearDown() override {
        Engine::SceneManager::Reset();
        GameState::Reset();
        GameState::NewSaveState();
        systems.clear();
        EngineFixture::TearDown();
    }
    void StartRun(int _seed) {
        GameState::StartNewRun(_seed, true);
        // The tests read the player's current point and system straight after this call, so the
        // player needs a place in the new sector first.
        game.Run().ResetPlayerPosition(true);
    }
    // Every point of the sector, each system made known as the player learns them on the way.
    std::vector<Navigation::POI*> SectorPoints() const {
        std::vector<Navigation::POI*> points;
        Navigation::NavigationSystem* current = Navigation::NavigationContext::Get().CurrentSystem();
        // With no run there is nothing to walk, and a loop over an empty list passes without
        // checking anything; the test that loops over every point therefore also counts what it
        // has seen.
        if (current == nullptr || current->Graph() == nullptr) return points;
        for (const auto& system : *current->Graph()) {
            // The method is const for the fixture alone: this changes the run, and the systems
            // stay known for the rest of the test.
            system->SetVisibility(Navigation::SystemVisibilityType::Known);
            // The pointers are borrowed from the systems, so they must not be used once the run is
            // reset.
            for (const auto& poi : system->PointsOfInterest()) points.push_back(poi.get());
        }
        return points;
    }
    // The first system of the sector with a sun and another point.
    Navigation::NavigationSystem* SystemWithPlanets() const {
        Navigation::NavigationSystem* current = Navigation::NavigationContext::Get().CurrentSystem();
        if (current == nullptr || current->Graph() == nullptr) return nullptr;
        // The sun counts as a point itself, so a count of 2 is the least that leaves another one
        // to stand on.
        for (const auto& system : *current->Graph())
            if (system->Sun() != nullptr && system->POICount() > 1) return system.get();
        return nullptr;
    }

    Velmora::TestSupport::RunGame game;
    // Held for the whole test, since the engine systems run on the loop through them; TearDown
    // drops them before the base fixture ends.
    std::vector<Engine::Subscription> systems;
};

// Searching backwards from position 0 can match at the very start and nowhere else, so this is a
// prefix test: "MT:abc" is found at 0 and fails, while "abc MT:" is not found and passes. An empty
// text fails too.
bool Translated(const std::string& _text) {
    return !_text.empty() && _text.rfind("MT:", 0) == std::string::npos;
}

TEST_F(SystemPointCardTest, EveryShippedPointGetsItsIconLinesAndTranslatedTexts) {
    // Keyed by the text that the shop's Type returns. A SectorEntranceShop is expected to give no
    // shop line although it is visible, yet its shop text must still be translated. A kind that is
    // not listed here fails the test, so a new kind of shop needs an entry.
    const std::map<std::string, PoiShopLine> shopLines = {
        {"ArmyDepot", PoiShopLine::Army},
        {"SlavePost", PoiShopLine::Mercenary},
        {"Mecano", PoiShopLine::Ship},
        {"SectorEntranceShop", PoiShopLine::None},
    };
    // Counted over all three seeds together, as a single sector may lack a shop. The checks after
    // the loop prove that the branches below really ran.
    std::map<PoiTypeIcon, int> iconsSeen;
    int shopsSeen = 0;
    for (const int seed : {2024, 7, 31337}) {
        StartRun(seed);
        // Fetched anew for each seed, because the reset at the end of the pass ends the run this
        // point belongs to.
        const Navigation::POI* current = GameState::PlayerState()->CurrentPOI();
        for (Navigation::POI* poi : SectorPoints()) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << poi->Name());
            const PoiButtonContent content = DescribePoiButton(*poi, current);
            ++iconsSeen[content.icon];
            EXPECT_FALSE(content.missingIcon);
            switch (poi->Category()) {
                case Navigation::POICategory::Sun:
                    EXPECT_EQ(content.icon, PoiTypeIcon::Sun);
                    break;
                case Navigation::POICategory::Planet:
                    EXPECT_EQ(content.icon, PoiTypeIcon::Planet);
                    break;
                case Navigation::POICategory::Station:
                    EXPECT_EQ(content.icon, PoiTypeIcon::Station);
                    break;
                default:
                    // The remaining categories may use various icons, so the one thing demanded of
                    // them is not to pass for a sun.
                    EXPECT_NE(content.icon, PoiTypeIcon::Sun);
                    break;
            }
            EXPECT_TRUE(Translated(content.title));
            EXPECT_TRUE(Translated(content.type));
            // Only a sun has fuel, taken or not.
            EXPECT_EQ(content.fuelLine || content.fuelDepletedLine, poi->CanGenerateFuel());
            // Together with the check above this makes an exclusive choice: a point that can
            // generate fuel shows exactly one of the two lines, and any other point shows neither.
            EXPECT_FALSE(content.fuelLine && content.fuelDepletedLine);
            if (content.expeditionLine) {
                EXPECT_TRUE(Translated(content.expeditionText)) << content.expeditionText;
            }
            if (content.forgeLine) {
                EXPECT_TRUE(Translated(content.forgeText)) << content.forgeText;
            }
            if (content.questLine) {
                EXPECT_TRUE(Translated(content.questText)) << content.questText;
            }
            // A shop may exist without being visible. Such a point goes to the else branch, where
            // the button must not give the shop away.
            if (poi->HasVisibleShop() && poi->GetShop() != nullptr) {
                ++shopsSeen;
                const std::string kind = poi->GetShop()->Type();
                // Stops the test here on an unknown kind and names it; at() in the next line would
                // throw instead.
                ASSERT_TRUE(shopLines.count(kind)) << kind;
                EXPECT_EQ(content.shopLine, shopLines.at(kind));
                EXPECT_TRUE(Translated(content.shopText)) << content.shopText;
            } else {
                EXPECT_EQ(content.shopLine, PoiShopLine::None);
            }
            // Checked in both directions: the player's own point must say Current, and no other
            // point may.
            EXPECT_EQ(content.status == PoiButtonStatus::Current, poi == current);
        }
        GameState::Reset();
        GameState::NewSaveState();
    }
    EXPECT_GT(iconsSeen[PoiTypeIcon::Sun], 0);
    EXPECT_GT(iconsSeen[PoiTypeIcon::Planet], 0);
    EXPECT_GT(shopsSeen, 0);
}

// Describes one sun three times: untouched, then used up, visited and locked, and at last as the
// player's own place. For the first two the player is said to be at another point, because the
// Current status would hide whether the sun was visited.
TEST_F(SystemPointCardTest, ASpentVisitedOrLockedPointSaysSo) {
    StartRun(2024);
    Navigation::NavigationSystem* system = SystemWithPlanets();
    ASSERT_NE(system, nullptr);
    Navigation::POI* sun = system->Sun();
    ASSERT_NE(sun, nullptr);
    Navigation::POI* other = nullptr;
    // Ends up with the last point that is not the sun; which one it is does not matter, as it
    // merely stands in for the player's place.
    for (const auto& poi : system->PointsOfInterest())
        if (poi.get() != sun) other = poi.get();
    ASSERT_NE(other, nullptr);

    const PoiButtonContent fresh = DescribePoiButton(*sun, other);
    EXPECT_TRUE(fresh.fuelLine);
    EXPECT_EQ(fresh.status, PoiButtonStatus::Unvisited);
    // Each of the three changes must reach its own field: the fuel line gives way to the depleted
    // line, the status becomes Visited, and the lock shows as an overlay without replacing that
    // status.
    sun->GenerateFuel();
    sun->visited = true;
    sun->lockedForTuto = true;
    const PoiButtonContent spent = DescribePoiButton(*sun, other);
    EXPECT_FALSE(spent.fuelLine);
    EXPECT_TRUE(spent.fuelDepletedLine);
    EXPECT_EQ(spent.status, PoiButtonStatus::Visited);
    EXPECT_TRUE(spent.lockOverlay);
    // The sun is still marked as visited here, so this shows that being the current point takes
    // precedence.
    EXPECT_EQ(DescribePoiButton(*sun, sun).status, PoiButtonStatus::Current);
}

// --- The name card

struct NameCardParts {
    // All of these are borrowed: the scene's objects own the components, and the pointers last no
    // longer than they do.
    SystemPOIVis* card = nullptr;
    Engine::UIImage* ground = nullptr;
    Engine::UIText* name = nullptr;
    Engine::UIText* imperial = nullptr;
    Engine::UIText* type = nullptr;
    Engine::UIImage* station = nullptr;
    UI::UIGroupManager* suspicious = nullptr;
    UI::UIGroupManager* hostile = nullptr;
};

// Puts together the least a card needs. The group, the ground image and the card share the root
// object, while texts, station mark and alert panels sit on children of their own, so that one can
// be switched off without the others.
NameCardParts BuildNameCardForTest(Engine::Scene& _scene) {
    NameCardParts parts;
    Engine::GameObject& root = _scene.CreateGameObject("NameCard");
    auto& group = root.AddComponent<UI::UIGroupManager>();
    // Unlike the other parts, the ground is handed to the card through no handle; it merely sits
    // on the same object, and the test still expects its colour to follow the alert.
    parts.ground = &root.AddComponent<Engine::UIImage>();
    parts.card = &root.AddComponent<SystemPOIVis>();
    parts.card->uiGroupManager = Engine::ObjectHandle<UI::UIGroupManager>(group);
    parts.name = &root.CreateChild("Name").AddComponent<Engine::UIText>();
    parts.imperial = &root.CreateChild("Imperial").AddComponent<Engine::UIText>();
    parts.type = &root.CreateChild("Type").AddComponent<Engine::UIText>();
    parts.station = &root.CreateChild("Station").AddComponent<Engine::UIImage>();
    parts.suspicious = &root.CreateChild("Suspicious").AddComponent<UI::UIGroupManager>();
    parts.hostile = &root.CreateChild("Hostile").AddComponent<UI::UIGroupManager>();
    // Without a fade the panels change over at once, so the test can step just two frames after an
    // alert change.
    parts.suspicious->fadeDuration = 0.0f;
    parts.hostile->fadeDuration = 0.0f;
    parts.card->poiNameText = Engine::ObjectHandle<Engine::UIText>(*parts.name);
    parts.card->poiImperialNameText = Engine::ObjectHandle<Engine::UIText>(*parts.imperial);
    parts.card->poiTypeText = Engine::ObjectHandle<Engine::UIText>(*parts.type);
    parts.card->stationPresence = Engine::ObjectHandle<Engine::Graphic>(*parts.station);
    parts.card->suspiciousPanel = Engine::ObjectHandle<UI::UIGroupManager>(*parts.suspicious);
    parts.card->hostilePanel = Engine::ObjectHandle<UI::UIGroupManager>(*parts.hostile);
    return parts;
}

TEST_F(SystemPointCardTest, TheNameCardDescribesItsPointAndFollowsItsSystemsAlert) {
    StartRun(2024);
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Card");
    const NameCardParts parts = BuildNameCardForTest(scene);
    StepFrames(1);
    Navigation::POI* poi = GameState::PlayerState()->CurrentPOI();
    ASSERT_NE(poi, nullptr);
    Navigation::NavigationSystem* system = poi->ParentSystem();
    ASSERT_NE(system, nullptr);

    parts.card->InitFromPoi(poi);
    // The root's group keeps its own fade duration, so it gets far more frames than the alert
    // panels do later.
    StepFrames(30);
    EXPECT_EQ(parts.card->LinkedPoi(), poi);
    EXPECT_EQ(parts.name->Text(), poi->VisibleName());
    EXPECT_EQ(parts.type->Text(),
              Navigation::POICategoryExtensions::GeneratePOItypeDescription(poi->Category(), *poi));
    EXPECT_EQ(parts.station->gameObject().ActiveSelf(), poi->HasShopFlag());
    const std::optional<std::string> imperialName = poi->ImperialName();
    // A missing name and an empty one must both hide the line. The test for a value comes first,
    // since an empty optional must not be dereferenced.
    EXPECT_EQ(parts.imperial->gameObject().ActiveSelf(), imperialName.has_value() && !imperialName->empty());
    EXPECT_FALSE(parts.card->uiGroupManager->IsHiddenOrHidding());

    struct AlertCase {
        Navigation::NavigationAlertLevel level;
        bool suspicious;
        bool hostile;
    };
    // Each level has to undo the one before it: Hostile must also take down the suspicious panel,
    // and Neutral, coming last, must take down the hostile one.
    const AlertCase cases[] = {
        {Navigation::NavigationAlertLevel::Suspicious, true, false},
        {Navigation::NavigationAlertLevel::Hostile, false, true},
        {Navigation::NavigationAlertLevel::Neutral, false, false},
    };
    for (const AlertCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // The card is not linked again after this, so it has to notice the change of its system by
        // itself.
        system->ForceAlertLevel(c.level);
        StepFrames(2);
        EXPECT_EQ(!parts.suspicious->IsHiddenOrHidding(), c.suspicious);
        EXPECT_EQ(!parts.hostile->IsHiddenOrHidding(), c.hostile);
        EXPECT_EQ(parts.type->color, Navigation::NavigationThreatLevelExtensions::GetColor(c.level));
        EXPECT_EQ(parts.ground->color,
                  Navigation::NavigationThreatLevelExtensions::GetDarkColorWithAlpha(c.level, 0.5f));
    }

    // Linked to a point of another system, the card no longer follows the first one.
    Navigation::POI* elsewhere = nullptr;
    for (const auto& other : *system->Graph())
        if (other.get() != system && !other->PointsOfInterest().empty())
            elsewhere = other->PointsOfInterest()[0].get();
    ASSERT_NE(elsewhere, nullptr);
    parts.card->InitFromPoi(elsewhere);
    // The loop above left the first system at Neutral, so forcing it to Hostile is a real change,
    // which a card still bound to it would show.
    const Navigation::NavigationAlertLevel elsewhereLevel = elsewhere->ParentSystem()->AlertLevel();
    system->ForceAlertLevel(Navigation::NavigationAlertLevel::Hostile);
    StepFrames(2);
    EXPECT_EQ(parts.type->color, Navigation::NavigationThreatLevelExtensions::GetColor(elsewhereLevel));
    EXPECT_EQ(parts.name->Text(), elsewhere->VisibleName());
}

// A quest taken in one sector waits at a point of the next: its button says so, in the game's
// words, until its event is done.
TEST_F(SystemPointCardTest, AQuestTakenInOneSectorWaitsAtAPointOfTheNext) {
    StartRun(2024);
    game.Run().AddQuest("lost-courier_event");
    game.Run().NextSector();
    // The player's old point belongs to the sector just left, so the position has to be set again
    // before the current system and point are read.
    game.Run().ResetPlayerPosition(true);
    std::vector<Navigation::POI*> quests;
    for (Navigation::POI* poi : SectorPoints())
        if (poi->HasQuest()) quests.push_back(poi);
    // Exactly one point may carry the quest; the assert also guards front(), which must not be
    // called on an empty list.
    ASSERT_EQ(quests.size(), 1u);
    Navigation::POI& quest = *quests.front();
    EXPECT_NE(quest.Category(), Navigation::POICategory::Sun);
    ASSERT_TRUE(quest.EventId().has_value());
    EXPECT_EQ(*quest.EventId(), "lost-courier_event");
    EXPECT_TRUE(game.Run().QuestsInProgressList().empty()) << "placed, so no longer waiting for a sector";

    const PoiButtonContent content = DescribePoiButton(quest, GameState::PlayerState()->CurrentPOI());
    EXPECT_TRUE(content.questLine);
    // Compares the whole text, line break included, so a new wording of this quest has to be
    // changed here as well.
    EXPECT_EQ(content.questText, "Quest:\nFind the scrappers' lost courier");
    quest.EventProcessed();
    // Described afresh because content is a copy taken earlier and would go on showing the quest.
    EXPECT_FALSE(DescribePoiButton(quest, GameState::PlayerState()->CurrentPOI()).questLine);
}

}  // namespace
}  // namespace Velmora::Exploration
