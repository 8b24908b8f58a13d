#include "7_shell/frontend/debug/DebugLayerFixture.h"

#include "7_shell/frontend/debug/DebugShortcutLists.h"
#include "7_shell/frontend/debug/DebugShortcutTable.h"

#include "5_kit/rootview/UserReportForm.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/tools/ListTools.h"
#include "1_foundation/ui/GenericButton.h"
#include "2_rules/player/PlayerState.h"
#include "4_game/diagnostics/LocalBugReportService.h"
#include "4_game/gamestate/RunState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Velmora::Platform::DebugTesting {
namespace {

using K = Engine::KeyCode;
using ::testing::HasSubstr;

const Shortcut* Named(const std::vector<Shortcut>& _table, const std::string& _name) {
    for (const Shortcut& shortcut : _table)
        if (shortcut.name == _name) return &shortcut;
    return nullptr;
}

class DebugShortcutsTest : public DebugLayerFixture {};

// The table is sorted by category then name with the locale's comparison, passes its own check,
// and a planted chord that begins another is reported with both names (the table is kept).
TEST_F(DebugShortcutsTest, TheTableIsSortedPassesItsCheckAndAPlantedClashIsReported) {
    const std::vector<Shortcut> table = DebugShortcutTable::Build();
    ASSERT_GT(table.size(), 80u);
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LE(Tools::ListTools::CompareCulture(table[i - 1].SortKey(), table[i].SortKey()), 0)
            << table[i].name;
    EXPECT_TRUE(DebugShortcutTable::CheckIntegrity(table).empty());

    std::vector<Shortcut> planted = DebugShortcutTable::Create();
    planted.emplace_back(
        std::string("Fight"), "Planted", [] {}, std::vector<K>{K::F, K::K});
    DebugShortcutTable::Sort(planted);
    logCapture.Expect("have same base shortcut keys", 3);
    const std::vector<std::string> clashes = DebugShortcutTable::CheckIntegrity(planted);
    ASSERT_EQ(clashes.size(), 3u) << "F + K begins the three kill chords";
    for (const std::string& clash : clashes) {
        EXPECT_THAT(clash, ::testing::StartsWith("SHORTCUT: "));
        EXPECT_THAT(clash, HasSubstr("Planted"));
        EXPECT_THAT(clash, HasSubstr("have same base shortcut keys"));
    }
    EXPECT_EQ(Named(table, "Lose some commandos")->ShortCutKeyCodes(), "DownArrow + C");
    EXPECT_EQ(Named(table, "Kill all units")->ToString(), "Kill all units :\t\tF + K + A");
}

// Which rows a list shows on each platform group: phones All, Mobile and Standalone+Mobile, the
// desktop All, Standalone and Standalone+Mobile; None rows nowhere.
TEST_F(DebugShortcutsTest, EachPlatformGroupListsItsRowsAndNoneRowsAreListedNowhere) {
    const std::vector<Shortcut> table = DebugShortcutTable::Build();
    struct GroupCase {
        Tools::PlatformGroup group;
        std::set<int> listed;
    };
    const std::vector<GroupCase> cases = {{Tools::PlatformGroup::Mobile, {-1, 2, 3}},
                                          {Tools::PlatformGroup::Standalone, {-1, 1, 3}},
                                          {Tools::PlatformGroup::Consoles, {-1, 4}}};
    for (const GroupCase& c : cases) {
        std::set<int> listed;
        for (const Shortcut& shortcut : table)
            if (shortcut.ValidFor(c.group)) listed.insert(shortcut.allowedPlatformGroups);
        EXPECT_EQ(listed, c.listed) << static_cast<int>(c.group);
    }

    // The lists the layer builds: two text columns on the desktop, three button columns on phones.
    for (const char* platform : {"pg:desktop", "pg:mobile"}) {
        SCOPED_TRACE(platform);
        Tools::PlatformOverride::ApplyOverrideText(platform);
        DebugShortcuts::ResetStatics();
        DebugShortcuts& layer = Start();
        const bool mobile = std::string(platform) == "pg:mobile";
        EXPECT_EQ(layer.UsesButtonLists(), mobile);
        EXPECT_EQ(layer.ListCount(), mobile ? 3 : 2);
        Engine::SceneManager::Reset();
        scene = &Engine::SceneManager::CreateScene("Screen");
        layerObject = nullptr;
    }

    std::vector<const Shortcut*> two = {Named(table, "Quick Victory"), Named(table, "Go to sector 3")};
    EXPECT_EQ(DebugShortcutList::ActionListText(two), "Quick Victory (Fight) :\r\nGo to sector 3 :\r\n");
    EXPECT_EQ(DebugShortcutList::ShortcutListText(two), "F + V\r\nS + Keypad3\r\n");
}

// Chords: the listed keys held, the last pressed this frame; a modifier pressed last, a row
// without keys or a bug report in progress runs nothing; other held keys do not matter, and a
// row no list shows still runs from its keys.
TEST_F(DebugShortcutsTest, AChordRunsOnlyWhenItsLastKeyIsPressedOverTheOthersHeld) {
    GameState::StartNewRun(7);
    RunState& run = *GameState::CurrentRunState();
    run.SetBattleShip("player-empire", {});
    DebugShortcuts& layer = StartAuthorised();
    Activate(layer);
    ASSERT_TRUE(DebugShortcuts::IsActive());
    logCapture.Allow("[Cheat Mode]").Allow("NextSector").Allow("sector");

    struct ChordCase {
        std::string name;
        std::vector<K> held;
        K pressed;
        int sector;  // the run's sector afterwards
    };
    const std::vector<ChordCase> cases = {
        {"S + Keypad3 goes to sector 3", {K::S}, K::Keypad3, 3},
        {"an unrelated held key changes nothing", {K::S, K::J}, K::Alpha3, 3},
        {"the modifier pressed last runs nothing", {K::Keypad3}, K::S, 1},
    };
    for (const ChordCase& c : cases) {
        SCOPED_TRACE(c.name);
        run.NextSector(1);
        ASSERT_EQ(run.SectorNumber(), 1);
        for (K key : c.held) Engine::Input::Push(Key(key, true));
        StepFrames(1);
        Engine::Input::Push(Key(c.pressed, true));
        StepFrames(1);
        EXPECT_EQ(run.SectorNumber(), c.sector);
        for (K key : c.held) Engine::Input::Push(Key(key, false));
        Engine::Input::Push(Key(c.pressed, false));
        StepFrames(1);
    }

    // Earn 10 commandos, lose 3; none while a bug report is in progress.
    PlayerStatus::PlayerState& player = run.PlayerState();
    const int commandos = player.Commandos();
    PressChord({K::UpArrow, K::C});
    ReleaseAll();
    EXPECT_EQ(player.Commandos(), commandos + 10);
    PressChord({K::DownArrow, K::C});
    ReleaseAll();
    EXPECT_EQ(player.Commandos(), commandos + 7);

    auto report = std::make_shared<BugReport>();
    ASSERT_TRUE(UserReportVelxSpecifics::AdaptUserReport(report, nullptr));
    PressChord({K::UpArrow, K::C});
    ReleaseAll();
    EXPECT_EQ(player.Commandos(), commandos + 7) << "no chord during a report";
    UserReportVelxSpecifics::BugReportClosed();
}

// A list button runs its row even while a bug report is in progress, and hides the lists.
TEST_F(DebugShortcutsTest, AListButtonRunsItsRowEvenDuringABugReport) {
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    GameState::StartNewRun(7);
    GameState::CurrentRunState()->SetBattleShip("player-empire", {});
    DebugShortcuts& layer = Start();
    layer.ShowShortcuts();
    ASSERT_TRUE(layer.ShortcutsShown());
    auto report = std::make_shared<BugReport>();
    ASSERT_TRUE(UserReportVelxSpecifics::AdaptUserReport(report, nullptr));
    UI::GenericButton* button = nullptr;
    std::vector<UI::GenericButton*> buttons;
    layerObject->GetComponentsInChildren(buttons);
    for (UI::GenericButton* candidate : buttons)
        if (candidate->gameObject().Name() == "Earn some scrap") button = candidate;
    ASSERT_NE(button, nullptr);
    const int scrap = GameState::PlayerState()->Scrap();
    button->ClickFromCode();
    EXPECT_EQ(GameState::PlayerState()->Scrap(), scrap + 500);
    EXPECT_FALSE(layer.ShortcutsShown());
    UserReportVelxSpecifics::BugReportClosed();
}

// "Earn Next Special officer" asks for special officers 1 to 13, then 1 again.
TEST_F(DebugShortcutsTest, TheNextSpecialOfficerGoesRoundThirteen) {
    std::vector<int> asked;
    for (int press = 0; press < 14; ++press) {
        asked.push_back(DebugShortcutEffects::SpecialOfficerIndex() + 1);
        DebugShortcutEffects::EarnNextSpecialOfficer();
    }
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1}));
}

// The frame-rate counter is hidden from the start; S + F + C shows it counting, and hides it again.
TEST_F(DebugShortcutsTest, TheFpsCounterStartsHiddenAndItsChordShowsAndHidesIt) {
    DebugShortcuts& layer = StartAuthorised();
    Activate(layer);
    FpsCounter* counter = layer.Counter();
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->gameObject().ActiveSelf());
    PressChord({K::S, K::F, K::C});
    ReleaseAll();
    EXPECT_TRUE(counter->gameObject().ActiveSelf());
    EXPECT_EQ(counter->CurrentMode(), FpsCounter::Mode::Normal);
    StepFrames(40);
    EXPECT_EQ(counter->FramesPerSecond(), 60);
    EXPECT_EQ(counter->Label()->Text(), "60 FPS");
    PressChord({K::S, K::F, K::C});
    ReleaseAll();
    EXPECT_FALSE(counter->gameObject().ActiveSelf());
    EXPECT_EQ(counter->CurrentMode(), FpsCounter::Mode::Disabled);
}

// While the bug-report form is up its letters are a report, not chords: the form switches the
// layer's component off as it opens and on again as it closes.
TEST_F(DebugShortcutsTest, TheBugReportFormSwitchesTheShortcutsOffWhileItIsUp) {
    DebugShortcuts& layer = StartAuthorised();
    Activate(layer);
    ASSERT_TRUE(DebugShortcuts::IsActive());
    LocalBugReportService service;
    service.Register();
    auto& form = scene->CreateGameObject("ReportForm").AddComponent<RootView::UserReportForm>();
    FpsCounter* counter = layer.Counter();
    ASSERT_NE(counter, nullptr);

    form.CreateUserReport();
    ASSERT_TRUE(form.IsShown());
    EXPECT_FALSE(layer.Enabled());
    form.Cancel();
    EXPECT_TRUE(layer.Enabled());
    PressChord({K::S, K::F, K::C});
    ReleaseAll();
    EXPECT_TRUE(counter->gameObject().ActiveSelf()) << "the chords run again once the form is gone";
}

// Every start de-authorises the layer and stores 0; authorised, the chord switches it on and stores 1.
TEST_F(DebugShortcutsTest, EveryStartStoresZeroAndOnlyForceActivateLetsTheChordSwitchItOn) {
    Engine::StoredSettings::SetInt(DebugShortcuts::ACTIVATION_SETTING, 1);
    DebugShortcuts& layer = Start();
    EXPECT_FALSE(layer.DebugAuthorized());
    EXPECT_FALSE(DebugShortcuts::IsActive());
    EXPECT_EQ(Engine::StoredSettings::GetInt(DebugShortcuts::ACTIVATION_SETTING, -1), 0);
    DebugShortcuts::OverrideAllowDebugShortcuts(true);
    Activate(layer);
    EXPECT_FALSE(DebugShortcuts::IsActive()) << "not authorised";
    layer.ForceActivate();
    Activate(layer);
    EXPECT_TRUE(DebugShortcuts::IsActive());
    EXPECT_EQ(Engine::StoredSettings::GetInt(DebugShortcuts::ACTIVATION_SETTING, -1), 1);
    EXPECT_TRUE(DiagnosticsQueries::DebugShortcutsActive());
}

// DebugSpeedup multiplies the time scale by ten once outside fights and expeditions, and gives it
// back on release; KeypadMinus divides it by ten on any screen; a cutscene stops both.
TEST_F(DebugShortcutsTest, TheSpeedUpActsOnceOutsideFightsAndTheSlowDownEverywhere) {
    DebugShortcuts& layer = StartAuthorised();
    Activate(layer);
    ASSERT_TRUE(DebugShortcuts::IsActive());
    struct SpeedCase {
        SceneName screen;
        K key;
        bool canFastForward;
        float whileHeld;
    };
    const std::vector<SpeedCase> cases = {
        {SceneName::Navigation, K::F5, true, 10.0f}, {SceneName::Fight, K::F5, true, 1.0f},
        {SceneName::Expedition, K::F5, true, 1.0f},  {SceneName::Fight, K::KeypadMinus, true, 0.1f},
        {SceneName::Navigation, K::F5, false, 1.0f}, {SceneName::Navigation, K::KeypadMinus, false, 1.0f},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.screen)) + " " +
                     std::string(Engine::InputElements::Name(c.key)));
        GameState::SetCurrentScene(c.screen, false);
        Engine::Time::SetTimeScale(1.0f);
        if (c.canFastForward) {
            layer.ActivateFastForward();
        } else {
            layer.DeactivateFastForward();
        }
        Frame({c.key});
        Frame();
        Frame();
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.whileHeld);
        Frame({}, {c.key});
        Frame();
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    }
    layer.ActivateFastForward();
    GameState::SetCurrentScene(SceneName::none, false);
}

}  // namespace
}  // namespace Velmora::Platform::DebugTesting
