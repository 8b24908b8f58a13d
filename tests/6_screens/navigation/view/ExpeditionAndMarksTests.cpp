/*
 * Tests the expedition panel and three star map marks on top of the shared star map fixture. The
 * panel tests find a point with an expedition, set the crew and the commando count, call Init, and
 * then read back title, reason and start button; the last one draws the panel in software and
 * compares it with a stored picture. The mark tests build a single component in a scene of its
 * own, let a frame pass, and check orbits, decaying rotation or page changes through its public
 * state. In both halves the order matters: game state is set before Init or Show, except where a
 * test wants to see a later change take effect.
 */
#include "6_screens/navigation/view/StarMapTestSupport.h"

#include "6_screens/navigation/view/CaptionAndAlertInfo.h"
#include "6_screens/navigation/view/ExpeditionInfo.h"
#include "6_screens/navigation/view/GraphRotation.h"
#include "6_screens/navigation/view/MiniPOI.h"

#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/OfficerDatabase.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextLegibility.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/navigation/NavigationThreatLevelExtensions.h"
#include "2_rules/playerstatus/BattleshipState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace Velmora::Navigation::Testing {
namespace {

using ::testing::HasSubstr;
using Tools::Internationalization::i18n;

// The expedition panel over a point of the sector that holds an expedition.
class ExpeditionInfoTest : public StarMapFixture {
protected:
    // The base set-up runs before the scan because the scan walks its graph. The null test on poi
    // keeps the first match and skips later ones. Both HasExpedition and a non-null Expedition are
    // asked for, since Needed dereferences the expedition without a check.
    void SetUp() override {
        StarMapFixture::SetUp();
        for (const auto& system : Graph()) {
            for (const auto& point : system->PointsOfInterest()) {
                if (poi == nullptr && point->HasExpedition() && point->Expedition() != nullptr)
                    poi = point.get();
            }
        }
        // A fatal failure inside SetUp makes GoogleTest skip the test body, so no test
        // dereferences a null poi.
        ASSERT_NE(poi, nullptr);
    }
    // Builds the panel on the first call and returns the same component afterwards. Init, the
    // click and the getters therefore all speak to one panel, however often a test writes Panel().
    ExpeditionInfo& Panel() {
        if (panel == nullptr) {
            Engine::GameObject& object =
                Engine::SceneManager::CreateScene("Expedition").CreateGameObject("ExpeditionInfo");
            panel = &object.AddComponent<ExpeditionInfo>();
        }
        return *panel;
    }
    // A battleship with its crew: the docks it reports missing are the fight's, not the panel's.
    void Embark() {
        // Allowed before SetBattleShip, so the message is already accepted when the ship is put
        // together.
        logCapture.Allow("No fight-side factory registered");
        const Fight::OfficerDefinition* officer =
            game.Config().GameDefinitions().Officers()->Item("mara-voss");
        // A fatal assertion here leaves Embark but not the test that called it; the test goes on
        // without a ship and fails on its own checks.
        ASSERT_NE(officer, nullptr);
        const std::vector<const Fight::OfficerDefinition*> crew = {officer};
        Run().SetBattleShip("player-empire", crew);
        ASSERT_FALSE(Player().Battleship()->Officers().empty());
    }
    // The threshold the tests place themselves around. It reads through poi, so it is valid only
    // once SetUp has succeeded.
    int Needed() const { return poi->Expedition()->GetMinCommandos(); }

    // Borrowed: the system's smart pointer owns the point, so the graph must outlive every use.
    POI* poi = nullptr;
    ExpeditionInfo* panel = nullptr;
};

TEST_F(ExpeditionInfoTest, WithoutAnOfficerTheButtonIsOffWhateverTheCommandos) {
    // ChangeCommandos takes a difference, so the present count is subtracted to reach a fixed
    // total. With 5 needed and 3 aboard the change is 5 + 2 - 3 = 4, which gives 7. Embark is not
    // called, so the officer is the one requirement left unmet.
    Player().ChangeCommandos(Needed() + 2 - Player().Commandos());
    Panel().Init(poi);
    EXPECT_TRUE(Panel().TitleShown());
    EXPECT_EQ(Panel().Title(),
              i18n::t("expedition.modifier." + poi->Expedition()->MainArtefactModifierKey()));
    EXPECT_FALSE(Panel().StartButtonInteractable());
    EXPECT_TRUE(Panel().ReasonShown());
    EXPECT_EQ(Panel().Reason(), i18n::t("velx.expedition.needMoreOfficer"));
}

TEST_F(ExpeditionInfoTest, TooFewCommandosKeepTheButtonOffAndOneMoreTurnsItOnAtOnce) {
    Embark();
    // One short of the minimum: with 5 needed and 3 aboard the change is 5 - 1 - 3 = 1, which
    // gives 4.
    Player().ChangeCommandos(Needed() - 1 - Player().Commandos());
    Panel().Init(poi);
    EXPECT_FALSE(Panel().StartButtonInteractable());
    EXPECT_EQ(Panel().Reason(), i18n::t("velx.expedition.needMoreCommandos"));
    // Matching a substring pins the colour chosen from the point's alert level and leaves the
    // wording around it free to change.
    EXPECT_THAT(
        Panel().Requirements(),
        HasSubstr("<color=" + NavigationThreatLevelExtensions::GetStringColor(poi->AlertLevel()) + ">"));
    EXPECT_THAT(Panel().Requirements(), HasSubstr(std::to_string(Needed())));
    // Init is not called again: the open panel has to follow the player's commandos by itself,
    // with no frame stepped in between.
    Player().ChangeCommandos(1);
    EXPECT_TRUE(Panel().StartButtonInteractable());
    EXPECT_FALSE(Panel().ReasonShown());
    int started = 0;
    // The handler holds started by reference. Declared first, the counter is destroyed after the
    // subscription.
    Engine::Subscription start = Panel().OnStartOfficerSelection.Subscribe([&started](POI*) { ++started; });
    Panel().StartOfficerSelectionClicked();
    EXPECT_EQ(started, 1);
}

TEST_F(ExpeditionInfoTest, ADoneExpeditionSaysSoAndOffersNothing) {
    // Marked before Init, so the panel is set up for an expedition already done. The button must
    // be both hidden and not interactable.
    poi->MarkExpeditionAsDone();
    Panel().Init(poi);
    EXPECT_FALSE(Panel().TitleShown());
    EXPECT_FALSE(Panel().StartButtonShown());
    EXPECT_FALSE(Panel().ReasonShown());
    EXPECT_TRUE(Panel().ContentShown());
    EXPECT_EQ(Panel().Content(), i18n::t("velx.expedition.alreadyExplored.label"));
    EXPECT_FALSE(Panel().StartButtonInteractable());
}

TEST_F(ExpeditionInfoTest, ThePanelMatchesItsReference) {
    Embark();
    // One commando short, so the picture includes the disabled button and the reason text as well
    // as the requirements.
    Player().ChangeCommandos(Needed() - 1 - Player().Commandos());
    Engine::GameObject& cameraObject =
        Engine::SceneManager::CreateScene("ShotCamera").CreateGameObject("ShotCamera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1.5f;
    camera.backgroundColor = {0.043f, 0.063f, 0.125f, 1.0f};
    // The fixture's camera is switched off so that the shot depends on the fixed values given to
    // the camera above.
    Camera()->SetActive(false);
    Panel().Init(poi);
    // The size has to equal that of the stored picture; another size fails the sameSize check,
    // whatever was drawn.
    Engine::SoftwareRenderBackend backend(640, 360);
    Engine::RenderPass pass(backend);
    // Installed before the frames are stepped, since LastFrame and the target are read from what
    // those frames drew.
    const Engine::Subscription render = pass.Install(loop);
    StepFrames(3);
    Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), "ExpeditionInfo");
    const std::filesystem::path reference =
        std::filesystem::path(VELMORA_TEST_DATA_DIR) / "ExpeditionInfo.png";
    std::string error;
    // GTEST_SKIP returns from the test, so a reference just written is never compared with the
    // frame it came from. The legibility check above runs in both modes.
    if (Engine::Testing::UpdatingReferences()) {
        ASSERT_TRUE(backend.SaveScreenshot(reference, error)) << error;
        GTEST_SKIP() << "wrote " << reference;
    }
    const auto expected = Engine::PngFile::Read(reference, error);
    ASSERT_TRUE(expected) << error;
    const Engine::Testing::ImageDifference d = Engine::Testing::Compare(backend.Target(), *expected, 8);
    const std::filesystem::path actual = Engine::Testing::ActualPictureOf("ExpeditionInfo");
    // This is the negation of the two checks below, so the frame is written exactly when one of
    // them fails. A share of 0.002 is two parts in a thousand: of 640 x 360 = 230,400 pixels,
    // about 460.
    if (!d.sameSize || d.differingShare > 0.002) backend.SaveScreenshot(actual, error);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.differingShare, 0.002) << "the frame drawn is in " << actual;
}

class StarMapMarksTest : public StarMapFixture {
protected:
    // T can't be deduced from the arguments and must be named by the caller. Each call makes a new
    // scene and object, so a loop gets a separate component every time.
    template <typename T>
    T& Make(const char* _name) {
        return Engine::SceneManager::CreateScene(_name).CreateGameObject(_name).AddComponent<T>();
    }
};

TEST_F(StarMapMarksTest, AMiniPoiTurnsOnTheOrbitItsIndexPicksSlowerOnOuterOrbits) {
    const POI* planet = nullptr;
    for (const auto& system : Graph()) {
        for (const auto& point : system->PointsOfInterest()) {
            if (planet == nullptr && point->Category() == POICategory::Planet) planet = point.get();
        }
    }
    ASSERT_NE(planet, nullptr);
    // One generator with a fixed seed serves all three marks, so the draws repeat from run to run
    // and the total at the end covers 3 marks x 2 draws.
    Tools::SeededRandomizer randomizer(77);
    for (int orbit = 0; orbit < 3; ++orbit) {
        SCOPED_TRACE(orbit);
        MiniPOI& mark = Make<MiniPOI>("MiniPOI");
        StepFrames(1);
        mark.Init(*planet, orbit, randomizer);
        EXPECT_EQ(mark.CurrentEllipse(), orbit);
        // Exactly one orbit may be visible: for orbit 1 the expected values are false, true,
        // false.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(mark.OrbitShown(i), i == orbit);
        EXPECT_TRUE(mark.PlanetMarkShown(orbit));
        EXPECT_FALSE(mark.StationMarkShown(orbit));
        EXPECT_GE(mark.RadialSpeed(), 0.0f);
        // The upper bound is exclusive and shrinks outwards: 6 x 3 = 18 for orbit 0, 12 for orbit
        // 1 and 6 for orbit 2.
        EXPECT_LT(mark.RadialSpeed(), 6.0f * static_cast<float>(3 - orbit));
    }
    // The float is drawn before the integer: two draws per mark.
    EXPECT_EQ(randomizer.GenerationCount(), 6);
}

TEST_F(StarMapMarksTest, AFrozenSwingDecaysToRestAndARestartBringsItBack) {
    GraphRotation& rotation = Make<GraphRotation>("GraphRotation");
    StepFrames(1);
    EXPECT_FLOAT_EQ(rotation.rotationFactor, rotation.initialRotationFactor);
    rotation.Freeze({});
    StepFrames(300);
    // The limit is relative to the initial factor, so retuning that factor leaves the test valid:
    // from 2 the swing must drop below 0.1.
    EXPECT_LT(rotation.rotationFactor, 0.05f * rotation.initialRotationFactor);
    // Rest is judged by the angle too: over 60 more frames it may grow by less than 5% of the
    // initial factor.
    const float angle = rotation.angle;
    StepFrames(60);
    EXPECT_LT(rotation.angle - angle, 0.05f * rotation.initialRotationFactor);
    // Restart takes effect at once; no frame is stepped before both values are checked.
    rotation.Restart();
    EXPECT_FLOAT_EQ(rotation.rotationFactor, rotation.initialRotationFactor);
    EXPECT_FLOAT_EQ(rotation.deceleration, 1.0f);
}

TEST_F(StarMapMarksTest, TheCaptionPanelCyclesItsTwoPagesAndLocksTheStarMapWhileOpen) {
    CaptionAndAlertInfo& info = Make<CaptionAndAlertInfo>("CaptionAndAlertInfo");
    StepFrames(1);
    info.Show(CaptionAndAlertInfoType::caption);
    EXPECT_TRUE(info.CaptionPageShown());
    EXPECT_EQ(host.locks, 1);
    info.ShowNext();
    EXPECT_EQ(info.DisplayedInfo(), CaptionAndAlertInfoType::alert);
    // Turning a page must not take a second lock.
    EXPECT_EQ(host.locks, 1);
    info.ShowPrev();
    EXPECT_EQ(info.DisplayedInfo(), CaptionAndAlertInfoType::caption);
    // Before the first page comes the caption again.
    info.Show(CaptionAndAlertInfoType::alert);
    info.ShowPrev();
    EXPECT_EQ(info.DisplayedInfo(), CaptionAndAlertInfoType::caption);

    // The alert page: one turn before the alert it is still coming; on that turn it is there.
    const int turns = game.Config().NavigationConfiguration().turnsBeforeHostileAtEntrance;
    while (Model().CurrentTurn() < turns - 1) Model().NextTurn(NavigationContext::Get().CurrentSystem());
    // The loop above stops one turn early: with a limit of 10 it ends on turn 9, where the alert
    // is still announced.
    info.Show(CaptionAndAlertInfoType::alert);
    EXPECT_TRUE(info.IncomingAlertShown());
    EXPECT_FALSE(info.ThereAlertShown());
    Model().NextTurn(NavigationContext::Get().CurrentSystem());
    // The page is shown again after the turn, so it is filled for the new turn number.
    info.Show(CaptionAndAlertInfoType::alert);
    EXPECT_FALSE(info.IncomingAlertShown());
    EXPECT_TRUE(info.ThereAlertShown());
    info.Hide();
    // Show ran several times on an open panel, yet one Hide brings the count back to zero: locks
    // don't pile up.
    EXPECT_EQ(host.locks, 0);
    EXPECT_FALSE(info.IsOpen());
}

}  // namespace
}  // namespace Velmora::Navigation::Testing
