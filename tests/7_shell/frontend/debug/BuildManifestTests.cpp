/*
 * Checks the text that BuildManifest composes: the position in the run, the list of debug switches
 * and the full line of the overlay. The position and debug parts come from static functions and
 * are tested without an overlay, while the last test adds the component to the scene and steps
 * frames so that it can react. The run, the current scene, the configuration switches and the
 * manifest text live outside the overlay, so the tests put scene, switches and text back by hand
 * at their end.
 */
#include "7_shell/frontend/debug/DebugLayerFixture.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/gamestate/RunState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Velmora::Platform::DebugTesting {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class BuildManifestTest : public DebugLayerFixture {
protected:
    BuildManifest& StartOverlay() {
        Engine::GameObject& object = scene->CreateGameObject("Overlay");
        return object.AddComponent<BuildManifest>();
    }
};

// The position part: every placeholder "-" without a run or on the menu; in a run the seed,
// chapter, sector, system, point and its event, "*" while the event is not done.
TEST_F(BuildManifestTest, ThePositionShowsPlaceholdersOutsideARunAndTheEventStarredUntilDone) {
    // The first dash stands where a run shows "Normal"; the second is the separator before the
    // bracket.
    EXPECT_EQ(BuildManifest::GetPositionInfo(), "- - [SEED:-|CHAP:-|SEC:-|SYS:-|POI:-|Event:-]");
    GameState::StartNewRun(7);
    RunState& run = *GameState::CurrentRunState();
    run.SetBattleShip("player-empire", {});
    // A run with a ship exists by now, so the same placeholders here show that the current scene
    // counts too, not just the presence of a run.
    GameState::SetCurrentScene(SceneName::Menu, false);
    EXPECT_EQ(BuildManifest::GetPositionInfo(), "- - [SEED:-|CHAP:-|SEC:-|SYS:-|POI:-|Event:-]")
        << "on the menu";

    GameState::SetCurrentScene(SceneName::Exploration, false);
    Navigation::NavigationSystem* system = run.CurrentSectorNavigationModel()->Graph().GetSystemByIndex(1);
    ASSERT_NE(system, nullptr);
    run.PlayerState().ChangeCurrentSystem(system);
    // Calling back() on an empty list is undefined, so the test must stop here if the system has
    // no points.
    ASSERT_FALSE(system->PointsOfInterest().empty());
    Navigation::POI* poi = system->PointsOfInterest().back().get();
    // The event is set by hand so that the expected ending does not depend on what seed 7
    // generates.
    poi->SetEventId(std::string("distress-beacon"), nullptr);
    run.PlayerState().ChangeCurrentPOI(poi);
    const std::string running = BuildManifest::GetPositionInfo();
    EXPECT_THAT(running, StartsWith("Normal - [SEED:7|CHAP:"));
    EXPECT_THAT(running, HasSubstr("|SYS:" + system->Name() + "|POI:" + poi->Name() + "|"));
    EXPECT_THAT(running, EndsWith("|Event:distress-beacon*]"));
    // Only the star goes: "distress-beacon*]" becomes "distress-beacon]", with the point itself
    // unchanged.
    poi->EventProcessed();
    EXPECT_THAT(BuildManifest::GetPositionInfo(), EndsWith("|Event:distress-beacon]"));
    GameState::SetCurrentScene(SceneName::none, false);
}

// The debug part lists the switches that are on; the two invincibilities clear each other.
TEST_F(BuildManifestTest, TheDebugPartNamesTheSwitchesOn) {
    Configuration& configuration = game.Config();
    EXPECT_EQ(BuildManifest::BuildDebugString(), "");
    configuration.ToggleInvincibility(true);
    EXPECT_EQ(BuildManifest::BuildDebugString(), " Debug [God: Player]");
    // The player's switch is still on at this point, so "God: All" alone in the text proves that
    // the second switch cleared the first.
    configuration.ToggleInvincibility(false);
    EXPECT_EQ(BuildManifest::BuildDebugString(), " Debug [God: All]");
    // Nav is switched on last yet listed first, so the order in the text is not the order of
    // switching.
    configuration.ToggleNavTeleport();
    EXPECT_EQ(BuildManifest::BuildDebugString(), " Debug [Nav,God: All]");
    // Each switch is flipped once more to turn it off; the invincibility call needs false because
    // that is the variant still on.
    configuration.ToggleNavTeleport();
    configuration.ToggleInvincibility(false);
}

// The overlay shows only while the layer is active; its line names the build and is patched in
// place as the player moves, and a debug switch rebuilds it.
TEST_F(BuildManifestTest, TheOverlayShowsOnlyWithTheLayerOnAndFollowsThePosition) {
    // The null build number leaves nothing between its dashes, which gives the " - default- - "
    // expected below.
    BuildManifest::SetManifestText(R"({"cloudBuildTargetName": "default", "buildNumber": null, "other": 1})");
    DebugShortcuts& layer = StartAuthorised();
    BuildManifest& overlay = StartOverlay();
    StepFrames(1);
    EXPECT_FALSE(overlay.Shown()) << "the layer is off";
    EXPECT_EQ(overlay.PlayModeText(), "NORMAL");
    // The line is already composed while the overlay is hidden, so its text can be read before the
    // layer is on.
    EXPECT_THAT(overlay.BuildLine(), StartsWith("NORMALVanilla - version: "));
    EXPECT_THAT(overlay.BuildLine(), HasSubstr(" - default- - "));
    // Matching the end also proves that no debug part follows the position while every switch is
    // off.
    EXPECT_THAT(overlay.BuildLine(), EndsWith("  - - - [SEED:-|CHAP:-|SEC:-|SYS:-|POI:-|Event:-]"));

    Activate(layer);
    StepFrames(1);
    EXPECT_TRUE(overlay.Shown());
    GameState::StartNewRun(7);
    GameState::CurrentRunState()->SetBattleShip("player-empire", {});
    GameState::SetCurrentScene(SceneName::Navigation, false);
    // The new position reaches the line only through a frame, so this step must come before the
    // check.
    StepFrames(1);
    EXPECT_THAT(overlay.BuildLine(), HasSubstr("[SEED:7|"));
    game.Config().ToggleHangarOverflowAllowed();
    // No frame is stepped after the switch, so the toggle itself must have rebuilt the line.
    EXPECT_THAT(overlay.BuildLine(), EndsWith(" Debug [No Unit Limit]"));
    game.Config().ToggleHangarOverflowAllowed();
    GameState::SetCurrentScene(SceneName::none, false);
    BuildManifest::SetManifestText("");
}

}  // namespace
}  // namespace Velmora::Platform::DebugTesting
