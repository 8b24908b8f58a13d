#include "8_program/app/RandomPlay.h"
#include "8_program/app/ScriptedPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class RandomPlayGuards : public ScriptedPlayTest {
protected:
    RandomPlayGuards() : ScriptedPlayTest("velmora-guards-") {}
};

// Input sequences that random play found tripping a guard of the game (the shortest found, each
// kept as its replay): played again, the game goes its way without an assertion or an error.
TEST_F(RandomPlayGuards, ShortSequencesFoundByRandomPlayTripNoGuard) {
    struct Case {
        const char* fixture;
        const char* script;
        int frames;
        const char* unwanted;  // what the fault did besides its assertion
    };
    const Case cases[] = {
        // Two presses that leave the credits (the pad's A, then its B while the way out plays):
        // they left twice, and the second way out loaded the intro cutscene under the menu.
        {"WithRun", "CreditsLeftByTwoPresses.json", 600, "CS001_Rurirav_TheAwakening"},
        // The run restarted from the game menu in a system (Kaus): the system view's pooled
        // middleground copies went with its scene while their pools still counted them handed
        // out, and the new run's first system view found them gone.
        {"AtKaus", "RunRestartedInASystem.json", 3350, "destroyed and not freed"},
        // A system whose with alert changes the player has not seen sends the player to the star map: the
        // system view asked
        // for the map again on every frame the map took to open.
        {"AtKaus", "StarMapAskedWhileItOpens.json", 3500, "Main scene should not be Navigation"},
        // The game menu opened while a new run's loading screen came up, and its save and quit
        // asked for the black screen the loaded scene was about to take: the quit was dropped
        // and the game went on. The menu now waits for the scene being loaded.
        {"AtKaus", "QuitAskedWhileARunLoads.json", 4500, "User SaveAndQuit"},
        // The system map opened by the pad in a system just reached, before the ship stood on
        // any of its points: the map asked for the current point to select it.
        {"AtKaus", "SystemMapOpenedBeforeAPointIsReached.json", 2400, "no current POI defined"},
        // In a fight, a click on the selected squadron's picture where it reaches past the grid
        // (no cell under the pointer) while its destination was chosen: the order looked for the
        // cell of the click. Such a click gives no order (one on another squadron goes to its cell).
        {"AtAnAmbush", "OwnSquadronClickedBesideTheGrid.json", 3600, "_cellUI must not be null"},
        // The star map opened over an event's outcome panel, then one press that closed both:
        // the panel's acknowledgement resumed the dialog and the system view, shown again,
        // resumed it a second time.
        {"WithRun", "StarMapOpenedOverAnOutcome.json", 3400, "Continue from deferred"},
        // The first sector's arrival story answered with a sweep, and the star map opened over the
        // sweep's outcome: the map, shown, started the story's dialog again, which took the panel's
        // acknowledgement for its own. The map starts no story while an outcome waits on the player.
        {"WithRun", "StarMapOpenedOverAStoryOutcome.json", 3000, "dequeue a post-trigger"},
        // Save and quit, then the main menu asked while the save was being written: both asked
        // for the black screen, and the main menu's was dropped. The save and quit has the last
        // word and the menu takes no other answer meanwhile.
        {"AtKaus", "MainMenuAskedWhileSavingToQuit.json", 3000, "no callback registered"},
        // Back pressed three times in the run's customization: each press asked for the black
        // screen of the way back to the main menu, over the one already coming up. The first
        // press takes the way back; the others find it under way and ask for nothing.
        {"FirstStart", "RunCustomizationLeftByThreeBacks.json", 3300, "no callback registered"},
        // Back in the run's customization, then the pad's Start under the black screen of the way
        // back: the game menu opened, and its main menu, asked under the loading screen, went back
        // a second time (two main menus loaded). The way back closes the game menu to the player.
        {"FirstStart", "MainMenuAskedOnTheWayBackToIt.json", 3300, "no callback registered"},
        // Quit pressed twice on the main menu: the second press asked for the black screen of the
        // first one's way out. The menu takes no answer once the game is leaving.
        {"FirstStart", "QuitPressedTwice.json", 900, "no callback registered"},
        // The intro replayed from the main menu and left by the pad's B at once: the intro scene,
        // loaded again under the menu, asked for the black screen's hide while the first one's was
        // still under way.
        {"WithRun", "IntroReplayLeftAtOnce.json", 900, "no callback registered"},
        // The game menu's save and quit in the run's customization, then Escape (its way back to
        // the main menu) under the black screen of the way out: both asked for the black screen.
        // Once the game is leaving, no way back is taken.
        {"FirstStart", "SaveAndQuitThenBackInRunCustomization.json", 3200, "no callback registered"},
        // A dialog that opens at a point reached while the game menu's way back to the main menu
        // is under way, answered with its fight at once: the fight was asked of a run already
        // being left. No fight opens on the way out.
        {"AtAnAmbush", "FightChosenOnTheWayToTheMenu.json", 3900, "Fight not handled"},
        // A continued run left by the game menu's main menu, and the pad's B while the main menu
        // comes up: a second screen done loading asked the loading screen to hide while its first
        // hide was under way. A hide under way ends the loading for both.
        {"WithRun", "MainMenuAskedWhileTheMenuLoads.json", 1900, "no callback registered"},
        // A jump ordered on the star map, then the game menu's main menu while the ship flies: the
        // jump landed under the way out's black screen and took the command centre back into the
        // system view, whose loading screen took down the one the main menu waited on. The game
        // stayed in the old run, whose next fight could not open ("Unable to find needed
        // controllers"). Once the run is being left, the command centre changes mode no more.
        {"AtKaus", "MainMenuAskedWhileAJumpLands.json", 2520, "did not match"},
        // In the ambush's fight, a squadron taken by its dock's key, its destination still being
        // chosen when the game menu's main menu leaves the fight: the choice went on under the way
        // out's black screen, its squadron no longer in a fight. Leaving the fight ends it.
        {"AtAnAmbush", "MainMenuAskedWhileChoosingADestination.json", 4700, "selectedSelectable was null"},
        // In the ambush's fight, a squadron sent out from the hangar and taken by its dock's key while
        // its dock still readied it, its destination still being chosen when the pirates wrecked it:
        // the choice had begun before the squadron had a unit to watch, and went on with nothing
        // selected. The choice watches the unit from the moment the dock puts it out, and ends with it.
        {"AtAnAmbush", "LaunchingSquadronWreckedWhileItsDestinationIsChosen.json", 3000,
         "selectedSelectable was null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        CopyFixture(c.fixture);
        const RunResult run = PlayWith(c.frames, {.script = TestDataPath(c.script)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("[Assert]")));
        EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
        EXPECT_THAT(run.err, Not(HasSubstr(c.unwanted)));
    }
}

// Random play on a fresh profile and on a saved run, a few seeds, a minute of play each: no
// crash, no assertion and no error line (the list of those expected is empty), and the saves it
// leaves load again.
TEST_F(RandomPlayGuards, SeededRandomPlayTripsNothingAndLeavesSavesThatLoad) {
    constexpr int kFrames = 3600;
    // The assertions and errors random play may log, each with the reason it is not a fault.
    const std::vector<std::string> kExplained = {};
    for (const char* fixture : {"FirstStart", "WithRun"}) {
        for (const std::uint32_t seed : {2u, 6u, 10u}) {
            SCOPED_TRACE(std::string(fixture) + ", seed " + std::to_string(seed));
            std::filesystem::remove_all(data);
            CopyFixture(fixture);
            const RunResult run = PlayUndrawn(kFrames, RandomPlay::Script(seed, kFrames));
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_THAT(UnexplainedFaults(run, kExplained), IsEmpty());
            // What the session saved loads as it is.
            const RunResult again = PlayWith(200, {});
            ASSERT_EQ(again.exitCode, 0) << again.err;
            EXPECT_THAT(again.err, Not(HasSubstr("LoadSaveStateError")));
            EXPECT_THAT(again.err, Not(HasSubstr("LoadRunStateError")));
            EXPECT_THAT(again.err, Not(HasSubstr("[Error]")));
        }
    }
}

// One session played by two processes at once, each taking the machine from the other: both play
// the same game, the same log, the same sounds on the same frames (the sound log is the session's
// frame by frame journal) and the same saves, however the machine shares its time out. A fight
// (its shots vary in level) and a seed of random play that saves and quits from the game menu.
TEST_F(RandomPlayGuards, OneSessionPlayedByTwoProcessesAtOncePlaysTheSameGame) {
    const std::filesystem::path seeded = folder / "seed3.json";
    RandomPlay::Script(3, 1200).Save(seeded);
    struct Case {
        const char* fixture;
        std::filesystem::path script;
        int frames;
    };
    const Case cases[] = {
        {"AtAnAmbush", TestDataPath("LaunchingSquadronWreckedWhileItsDestinationIsChosen.json"), 3000},
        {"WithRun", seeded, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.filename().string());
        struct Session {
            std::filesystem::path folder;
            std::filesystem::path data;
            std::filesystem::path sounds;
            std::future<RunResult> running;
            RunResult run;
        };
        std::array<Session, 2> sessions;
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            Session& session = sessions[i];
            session.folder = folder / (std::string(c.fixture) + std::to_string(i));
            session.data = session.folder / "data";
            session.sounds = session.folder / "sounds.log";
            std::filesystem::create_directories(session.folder);
            std::filesystem::copy(TestDataPath(c.fixture), session.data,
                                  std::filesystem::copy_options::recursive);
        }
        for (Session& session : sessions) {
            RunRequest request;
            request.args = {"--headless",           "--frames",   std::to_string(c.frames), "--replay",
                            c.script.string(),      "--data-dir", session.data.string(),    "--sound-log",
                            session.sounds.string()};
            session.running = std::async(std::launch::async,
                                         [request, &session] { return RunVelmora(request, session.folder); });
        }
        for (Session& session : sessions) {
            session.run = session.running.get();
            ASSERT_EQ(session.run.exitCode, 0) << session.run.err;
        }
        const Session& first = sessions[0];
        const Session& second = sessions[1];
        EXPECT_EQ(first.run.out, second.run.out);
        EXPECT_EQ(first.run.err, second.run.err);
        const std::string sounds = ReadWhole(first.sounds);
        EXPECT_THAT(sounds, HasSubstr("played"));
        EXPECT_EQ(sounds, ReadWhole(second.sounds));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(first.data / "saves")) {
            if (!entry.is_regular_file()) continue;
            const std::filesystem::path relative = std::filesystem::relative(entry.path(), first.data);
            SCOPED_TRACE(relative.string());
            EXPECT_EQ(ReadWhole(entry.path()), ReadWhole(second.data / relative));
        }
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
