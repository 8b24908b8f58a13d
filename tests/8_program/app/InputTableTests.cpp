#include "8_program/app/ScriptedPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Every screen outside the fight, played three ways through the input layer: the mouse alone
// (the pointer rests on a control, then clicks it), the keyboard alone and a gamepad alone. Each
// row plays a screen's main action or its way back and checks what it left: the documents saved
// and the screen the game ended on.
//
// A row is a list of steps; each step is one move of the player, as each device makes it: the
// control the mouse clicks (a layout position), the keys pressed and the pad buttons pressed
// (a few frames apart, the way a player moves the focus to a control and takes it).

struct Step {
    int frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<std::string> keys;
    std::vector<std::string> pad;
    // After the presses, a key held and the pad's left stick pushed that way for a second.
    std::string holdKey = {};
    float holdStick = 0.0f;
    // The step is played with its keys whatever the row's device (a way to a screen, not the
    // screen's own action).
    bool byKeys = false;
    // Played by the mouse, a name of the object under the resting pointer or of one of its
    // parents, checked the frame before the click.
    std::string hovered = {};
    // Played by the mouse, the pointer only comes to rest there (no click).
    bool rest = false;
    // Played by the mouse, the click is of the right button.
    bool rightClick = false;
    // Played by the mouse, Control is held from before the pointer comes to rest for that many frames.
    int controlFrames = 0;

    Step HoldingControl(int _frames) const {
        Step step = *this;
        step.controlFrames = _frames;
        return step;
    }

    Step Hovering(std::string _name) const {
        Step step = *this;
        step.hovered = std::move(_name);
        return step;
    }
};

constexpr int kHoldFrames = 60;

constexpr int kKeyGap = 6;

constexpr const char* kRightStickFlick = "RightStickRight";
constexpr const char* kLeftTriggerPull = "LeftTrigger";

void Write(ScriptWriter& _script, Device _device, const Step& _step) {
    switch (_step.byKeys ? Device::Keyboard : _device) {
        case Device::Mouse:
            if (_step.rest) {
                _script.Hover(_step.frame, _step.x, _step.y);
                break;
            }
            if (_step.controlFrames > 0)
                _script.HoldKey(_step.frame - ScriptWriter::kHoverFrames - 10, "LeftControl",
                                _step.controlFrames);
            if (_step.rightClick) {
                _script.RightClick(_step.frame, _step.x, _step.y);
            } else {
                _script.Click(_step.frame, _step.x, _step.y);
            }
            if (!_step.hovered.empty())
                _script.Step(_step.frame - 1, "the pointer rests on " + _step.hovered,
                             {{"hovered", _step.hovered}});
            break;
        case Device::Keyboard:
            for (std::size_t i = 0; i < _step.keys.size(); ++i)
                _script.Key(_step.frame + static_cast<int>(i) * kKeyGap, _step.keys[i]);
            if (!_step.holdKey.empty())
                _script.HoldKey(_step.frame + static_cast<int>(_step.keys.size()) * kKeyGap, _step.holdKey,
                                kHoldFrames);
            break;
        case Device::Pad:
            for (std::size_t i = 0; i < _step.pad.size(); ++i) {
                // "RightStickRight" flicks the right stick to the right for a few frames, and
                // "LeftTrigger" pulls the left trigger as long.
                const int at = _step.frame + static_cast<int>(i) * kKeyGap;
                if (_step.pad[i] == kRightStickFlick) {
                    _script.Stick(at, "RightX", 1.0f, 3);
                } else if (_step.pad[i] == kLeftTriggerPull) {
                    _script.Stick(at, "LeftTrigger", 1.0f, 3);
                } else {
                    _script.Pad(at, _step.pad[i]);
                }
            }
            if (_step.holdStick != 0.0f)
                _script.Stick(_step.frame + static_cast<int>(_step.pad.size()) * kKeyGap, "LeftX",
                              _step.holdStick, kHoldFrames);
            break;
    }
}

class InputTableTest;

// One screen's action: the data folder it starts from ("" for none: a first launch), the steps,
// how many frames to play, and what must hold afterwards.
struct InputCase {
    const char* name;
    const char* fixture;
    std::vector<Step> steps;
    int frames;
    std::function<void(InputTableTest&, const RunResult&, const ScreenReached&)> check;
    // Log lines the case expects, with the reason in a comment where the case is written.
    std::vector<std::string> explained = {};
};

// Layout positions of the controls the rows click (1280 x 720, from the centre, y up).
namespace At {
// The confirm panel's answers.
constexpr float kConfirmX = -164, kDismissX = 164, kAnswerY = -116;
// The main menu's column: a first start has no intro button, so Quit follows the credits; a later
// launch shows "Replay the intro" there and Quit one row lower.
constexpr float kMenuX = -440;
constexpr float kContinueY = 124, kNewRunY = 68, kChaptersY = 12, kOptionsY = -44, kCreditsY = -100,
                kQuitY = -156;
constexpr float kLaterQuitY = -212;
// The intro's skip button at the bottom right.
constexpr float kSkipX = 546, kSkipY = -316;
// The game menu's button at the top right, and its panel.
constexpr float kMenuButtonX = 575, kMenuButtonY = 328;
constexpr float kPanelX = -220, kBackToGameY = 120, kRestartY = 24, kSaveAndQuitY = -72;
// The command centre's star-map toggle at the top right (it reads "Back to system" on the map).
constexpr float kToggleX = 395, kToggleY = 330;
// On the map of the "AtLaunchPoint" run, the launch point's neighbour to the right.
constexpr float kNeighbourX = -119, kNeighbourY = -71;
// On the ambush's dialog: a free place of the screen (a click there reads on), the first answer,
// and the outcome panel's button.
constexpr float kReadOnX = 0, kReadOnY = -200;
constexpr float kFirstAnswerX = 0, kFirstAnswerY = 179;
constexpr float kOutcomeContinueX = 0, kOutcomeContinueY = -63;
// The fight's play button, among its speed controls at the top.
constexpr float kFightPlayX = 8, kFightPlayY = 252;
// Run customization: the ship window's button to the officers, the first two roster cards, and
// the start panel's start and main-menu buttons.
constexpr float kChooseOfficersX = 440, kChooseOfficersY = 146;
constexpr float kFirstCardX = -528, kSecondCardX = -360, kCardY = 126;
constexpr float kStartX = 440, kStartY = -200, kMainMenuY = -304;
}  // namespace At

// Steps shared by several rows.
// A first start opens on the intro's travelling shot: its skip button (Escape, the pad's B) jumps
// to the menu point, where the menu comes up as it did before the intro (frame 30, so the pointer
// can rest on the button first).
Step SkipTheIntro() {
    return {30, At::kSkipX, At::kSkipY, {"Escape"}, {"B"}};
}
// After "New run" the intro resumes into the awakening, whose animations end in the introduction
// (told in full on a first start); a returning player's skip button jumps there at once. The
// dialog is read line by line (a click on a free place, Return or A) from `_from`; the run set-up
// opens `kAwakeningToRunSetUp` frames later.
constexpr int kDialogLines = kAwakeningDialogLines;
constexpr int kDialogLineFrames = 60;
constexpr int kAwakeningToRunSetUp = kDialogLines * kDialogLineFrames + 40;
// How much later than a menu's immediate new run the run set-up's steps come on a first start.
constexpr int kRunSetUpShift = kFirstStartAwakeningFrames;
constexpr int kNewRunToAwakening = kRunSetUpShift - kAwakeningToRunSetUp;
std::vector<Step> ReadTheAwakening(int _from) {
    std::vector<Step> steps;
    for (int line = 0; line < kDialogLines; ++line)
        steps.push_back(
            Step{_from + line * kDialogLineFrames, At::kReadOnX, At::kReadOnY, {"Return"}, {"A"}});
    return steps;
}
// A returning player's new run: the skip button is up once the menu is gone; one skip tells the
// recap at once.
Step SkipToTheAwakening(int _frame) {
    return {_frame, At::kSkipX, At::kSkipY, {"Escape"}, {"B"}};
}
// `_times` presses of `_key`, then `_last`.
std::vector<std::string> Pressed(const std::string& _key, int _times, const std::string& _last) {
    std::vector<std::string> keys(static_cast<std::size_t>(_times), _key);
    keys.push_back(_last);
    return keys;
}
template <typename... Lists>
std::vector<Step> Joined(Lists... _lists) {
    std::vector<Step> steps;
    (steps.insert(steps.end(), _lists.begin(), _lists.end()), ...);
    return steps;
}
// The keys start on the new-run button without a run ("FirstStart"), on continue with one
// ("WithRun"), one more step from the options.
Step OpenOptionsFromTheMenu(int _frame, bool _withRun = false) {
    if (_withRun)
        return {_frame,
                At::kMenuX,
                At::kOptionsY,
                {"DownArrow", "DownArrow", "Return"},
                {"DPadDown", "DPadDown", "A"}};
    return {_frame, At::kMenuX, At::kOptionsY, {"DownArrow", "Return"}, {"DPadDown", "A"}};
}
// WithRun: the continue button has the focus; the command centre's card is up by frame 700.
Step ContinueTheRun(int _frame) {
    return {_frame, At::kMenuX, At::kContinueY, {"Return"}, {"A"}};
}
// "AtAnAmbush": the run continues at a point whose pirate ambush is still to play; the player reads
// the dialog, answers it, reads on and acknowledges the fight, which opens paused at about frame
// 1200 and takes the player's orders from about 1400. A click on a free place (the mouse), Return
// (the keys) or A (the pad) reads on; the first answer has the focus once the answers are up, so
// Return or A takes it (the mouse clicks it); the outcome's button, Return or A acknowledges the
// fight. `_byKeys` plays the way by keys whatever the row's device (for the rows about the fight
// itself).
std::vector<Step> ReachTheAmbushFight(bool _byKeys = true) {
    std::vector<Step> steps = {ContinueTheRun(200)};
    for (const int frame : {900, 940})
        steps.push_back(Step{frame, At::kReadOnX, At::kReadOnY, {"Return"}, {"A"}});
    // The first answer sits well above the screen's middle row and the outcome's button below it:
    // the mouse hits each where it is drawn.
    steps.push_back(Step{980, At::kFirstAnswerX, At::kFirstAnswerY, {"Return"}, {"A"}}.Hovering("Choice1"));
    for (const int frame : {1020, 1080})
        steps.push_back(Step{frame, At::kReadOnX, At::kReadOnY, {"Return"}, {"A"}});
    steps.push_back(Step{1120, At::kOutcomeContinueX, At::kOutcomeContinueY, {"Return"}, {"A"}}.Hovering(
        "ContinueButton"));
    for (Step& step : steps) step.byKeys = _byKeys;
    return steps;
}
template <typename... More>
std::vector<Step> ReachTheAmbushFightThen(More... _more) {
    std::vector<Step> steps = ReachTheAmbushFight();
    (steps.push_back(_more), ...);
    return steps;
}
// The ambush's fight commanded by each device, from its paused start (about frame 1400): the
// first squadron dock's hangar gives its first squadron, which is launched where the deployment
// starts; the first weapon dock's hangar gives its first weapon; the fight runs a few seconds and
// is paused again; the launched squadron is sent at an enemy target, the weapon fires at one, and
// the card of an enemy unit is read. The mouse clicks the docks, the hangars' cards, the cells
// and the speed buttons; the keys and the pad step the
// focus through the docks (E, RB), take (Return, A), cycle the targets (Period, the right stick),
// go back (Escape, B), pause (Space, Y) and open the card of the unit under the cursor (I, View);
// the mouse rests on an enemy squadron for its card.
namespace Fighting {
// The player's first squadron dock and first weapon dock, the first card of an open hangar beside
// each, the cell where the player's deployment starts, the enemy battleship's squadrons room, and
// the speed buttons.
constexpr float kDockX = -579, kSquadronDockY = 211, kWeaponDockY = 9;
constexpr float kCardX = -488, kSquadronCardY = 193, kWeaponCardY = -9;
constexpr float kDeployX = -234, kDeployY = -154;
constexpr float kEnemyRoomX = 227, kEnemyRoomY = 139;
// Where the enemy's fighters stand when the mouse pauses the fight again.
constexpr float kEnemyFighterX = 165, kEnemyFighterY = 98;
constexpr float kPauseX = -40, kSpeedY = 252;
// The squadrons room's officer seat beside its bar and the first card of its hangar; two cells of
// the deployment cell's row to the right of it.
constexpr float kSeatX = -400, kSeatY = 250;
constexpr float kOfficerCardX = -312, kOfficerCardY = 230;
constexpr float kFirstWaypointX = -107, kSecondWaypointX = 19, kWaypointY = -154;
}  // namespace Fighting
std::vector<Step> CommandTheAmbushFight() {
    using namespace Fighting;
    std::vector<Step> steps = ReachTheAmbushFight();
    const std::vector<Step> fight = {
        {1400, kDockX, kSquadronDockY, {"E", "Return"}, {"RightShoulder", "A"}},
        {1480, kCardX, kSquadronCardY, {"Return"}, {"A"}},
        {1530, kDeployX, kDeployY, {"Return"}, {"A"}},
        {1580,
         kDockX,
         kWeaponDockY,
         {"E", "E", "E", "Return"},
         {"RightShoulder", "RightShoulder", "RightShoulder", "A"}},
        {1680, kCardX, kWeaponCardY, {"Return"}, {"A"}},
        {1730, At::kFightPlayX, At::kFightPlayY, {"Escape", "Space"}, {"B", "Y"}},
        {2040, kPauseX, kSpeedY, {"Space"}, {"Y"}},
        {2070, kDockX, kSquadronDockY, {"E", "Return"}, {"RightShoulder", "A"}},
        {2110, kEnemyRoomX, kEnemyRoomY, {"Period", "Return"}, {kRightStickFlick, "A"}},
        {2170,
         kDockX,
         kWeaponDockY,
         {"E", "E", "E", "Return"},
         {"RightShoulder", "RightShoulder", "RightShoulder", "A"}},
        {2220, kEnemyRoomX, kEnemyRoomY, {"Period", "Return"}, {kRightStickFlick, "A"}},
        Step{2270, kEnemyFighterX, kEnemyFighterY, {"I"}, {"Back"}},
    };
    steps.insert(steps.end(), fight.begin(), fight.end());
    steps.back().rest = true;
    return steps;
}

// A squadron put in the first squadron dock from its hangar, in the ambush's paused start, then
// undeployed: the mouse right-clicks the dock; the keys and the pad undeploy what the modal
// controller holds (Z, LT), or with `_backFirst` step back to the dock first (Escape, B) and
// undeploy it from there.
std::vector<Step> UndeployTheAmbushSquadron(bool _backFirst) {
    using namespace Fighting;
    std::vector<Step> steps = ReachTheAmbushFight();
    steps.push_back({1400, kDockX, kSquadronDockY, {"E", "Return"}, {"RightShoulder", "A"}});
    steps.push_back({1480, kCardX, kSquadronCardY, {"Return"}, {"A"}});
    Step undeploy = _backFirst ? Step{1530, kDockX, kSquadronDockY, {"Escape", "Z"}, {"B", kLeftTriggerPull}}
                               : Step{1530, kDockX, kSquadronDockY, {"Z"}, {kLeftTriggerPull}};
    undeploy.rightClick = true;
    steps.push_back(undeploy);
    return steps;
}

// "AtAnAmbushSeated": the ambush's run with a squadrons-room seat for officers and two officers
// aboard, none seated. In the paused start the first officer of the seat's hangar takes the seat
// (the mouse clicks the seat beside the room's bar, then the card; the keys and the pad step back
// from no focus to the ring's last dock, the seat: Q, LB); a squadron is launched as in the fight
// above; the fight runs and is paused again, and the squadron, selected from its dock, is given a
// path of two waypoints: the mouse clicks two cells of its row, Control held, the keys and
// the pad switch waypoints on (F, X) and take two cells two steps right of each other.
constexpr int kSeatAndWaypointsFrames = 2240;
std::vector<Step> SeatAnOfficerAndOrderWaypoints() {
    using namespace Fighting;
    std::vector<Step> steps = ReachTheAmbushFight();
    const std::vector<Step> fight = {
        {1400, kSeatX, kSeatY, {"Q", "Return"}, {"LeftShoulder", "A"}},
        {1460, kOfficerCardX, kOfficerCardY, {"Return"}, {"A"}},
        {1520, kDockX, kSquadronDockY, {"E", "Return"}, {"RightShoulder", "A"}},
        {1600, kCardX, kSquadronCardY, {"Return"}, {"A"}},
        {1650, kDeployX, kDeployY, {"Return"}, {"A"}},
        {1700, At::kFightPlayX, At::kFightPlayY, {"Space"}, {"Y"}},
        {2040, kPauseX, kSpeedY, {"Space"}, {"Y"}},
        {2070, kDockX, kSquadronDockY, {"E", "Return"}, {"RightShoulder", "A"}},
        // Control held to the end: letting it go would end the path (the selection goes).
        Step{2130,
             kFirstWaypointX,
             kWaypointY,
             {"F", "RightArrow", "RightArrow", "Return"},
             {"X", "DPadRight", "DPadRight", "A"}}
            .HoldingControl(kSeatAndWaypointsFrames - 2100),
        {2180,
         kSecondWaypointX,
         kWaypointY,
         {"RightArrow", "RightArrow", "Return"},
         {"DPadRight", "DPadRight", "A"}},
    };
    steps.insert(steps.end(), fight.begin(), fight.end());
    return steps;
}

// What the fight line of the report says the player did.
struct FightDone {
    int squadronsOut = -1, officersSeated = -1, deploys = -1, moves = -1, shots = -1, undeploys = -1,
        waypoints = -1;
    bool card = false;
};
FightDone FightDoneIn(const RunResult& _run) {
    FightDone done;
    static const std::regex line(
        R"(velmora: fight squadrons out (\d+), officers seated (\d+), orders deploy (\d+), move (\d+), fire (\d+), undeploy (\d+), waypoints (\d+), enemy squadrons (\d+); (card shown|no card))");
    std::smatch match;
    if (std::regex_search(_run.out, match, line)) {
        done.squadronsOut = std::stoi(match[1].str());
        done.officersSeated = std::stoi(match[2].str());
        done.deploys = std::stoi(match[3].str());
        done.moves = std::stoi(match[4].str());
        done.shots = std::stoi(match[5].str());
        done.undeploys = std::stoi(match[6].str());
        done.waypoints = std::stoi(match[7].str());
        done.card = match[9].str() == "card shown";
    }
    return done;
}

// The squadron put in its dock and undeployed again: one deploy, one undeploy, none out.
void ExpectTheSquadronUndeployed(InputTableTest&, const RunResult& _run, const ScreenReached& _reached) {
    EXPECT_EQ(_reached.main, "Fight") << _reached;
    const FightDone done = FightDoneIn(_run);
    EXPECT_EQ(done.deploys, 1) << _run.out;
    EXPECT_EQ(done.undeploys, 1) << _run.out;
    EXPECT_EQ(done.squadronsOut, 0) << _run.out;
}

// The shipped ambush names its fight's faction and tier in fight-data keys the fight descriptor
// does not know, which it reports; the fight is set up all the same.
const std::vector<std::string> kAmbushFightData = {"Fight Data of type 'faction' is not Valid",
                                                   "Fight Data of type 'tier' is not Valid"};

// On the command centre waiting at a point: the toggle opens the star map (the pad's Y).
Step ToggleTheStarMap(int _frame) {
    return {_frame, At::kToggleX, At::kToggleY, {"M"}, {"Y"}};
}
Step OpenTheGameMenu(int _frame) {
    return {_frame, At::kMenuButtonX, At::kMenuButtonY, {"F10"}, {"Start"}};
}

class InputTableTest : public ScriptedPlayTest,
                       public ::testing::WithParamInterface<std::tuple<std::size_t, Device>> {
public:
    InputTableTest() : ScriptedPlayTest("velmora-input-") {}

    static const std::vector<InputCase>& Cases();

    std::string SettingsText() const { return ReadWhole(Settings()); }
    Engine::Json ProfileDocument() const { return ReadJson(Profile()); }
    bool HasRun() const { return std::filesystem::exists(RunFile()); }
};

void ExpectMenu(const ScreenReached& _reached) {
    EXPECT_TRUE(_reached.Shows("Menu")) << _reached;
    EXPECT_EQ(_reached.open, "") << _reached;
}

const std::vector<InputCase>& InputTableTest::Cases() {
    static const std::vector<InputCase> cases = {
        // --- Consent: the first launch asks before anything; either answer goes on to the menu.
        {"ConsentAgreed", "", {{70, At::kConfirmX, At::kAnswerY, {"Return"}, {"A"}}}, 300,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_THAT(_t.SettingsText(), HasSubstr("\"dataProcessingOn\": 1"));
             ExpectMenu(_reached);
         }},
        {"ConsentDeclined", "", {{70, At::kDismissX, At::kAnswerY, {"Escape"}, {"B"}}}, 300,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_THAT(_t.SettingsText(), HasSubstr("\"dataProcessingOn\": 0"));
             ExpectMenu(_reached);
         }},

        // --- Main menu: a new run reaches run customization (after the awakening and its
        // dialog); Quit leaves the game.
        {"MainMenuNewRun", "FirstStart",
         Joined(std::vector<Step>{SkipTheIntro(), {260, At::kMenuX, At::kNewRunY, {"Return"}, {"A"}}},
                ReadTheAwakening(260 + kNewRunToAwakening)),
         520 + kRunSetUpShift,
         [](InputTableTest&, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_THAT(_run.err, HasSubstr("StartNewRun"));
             EXPECT_TRUE(_reached.Shows("RunCustomization")) << _reached;
         }},
        {"MainMenuQuit", "FirstStart",
         {SkipTheIntro(), {260, At::kMenuX, At::kQuitY, {"DownArrow", "DownArrow", "DownArrow", "Return"},
           {"DPadDown", "DPadDown", "DPadDown", "A"}}},
         600,
         [](InputTableTest&, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_EQ(_run.exitCode, 0);
             EXPECT_LT(_reached.frame, 500) << _reached;
         }},

        // A later launch: the intro's button stands between the credits and Quit, one more step.
        {"MainMenuQuitOnALaterLaunch", "WithRun",
         {{260, At::kMenuX, At::kLaterQuitY, {"DownArrow", "DownArrow", "DownArrow", "DownArrow", "DownArrow", "Return"},
           {"DPadDown", "DPadDown", "DPadDown", "DPadDown", "DPadDown", "A"}}},
         600,
         [](InputTableTest& _t, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_EQ(_run.exitCode, 0);
             EXPECT_LT(_reached.frame, 500) << _reached;
             EXPECT_TRUE(_t.HasRun());
         }},

        // --- Options: the music volume moves, a video list picks another frame limit, and the way
        // back closes the screen on the menu, keeping what changed.
        {"OptionsMusicVolume", "FirstStart",
         {SkipTheIntro(), OpenOptionsFromTheMenu(200),
          // The mouse clicks a quarter along the music slider, the keyboard and the pad go down
          // from the master volume past the effects' and hold left on it for a second (from full
          // to half).
          {300, -180, 80, {"DownArrow", "DownArrow"}, {"DPadDown", "DPadDown"}, "LeftArrow", -1.0f},
          {400, 270, -270, {"Escape"}, {"B"}}},
         480,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             const Engine::Json settings = _t.ReadJson(_t.Settings());
             ASSERT_TRUE(settings.contains("music_volume")) << _t.SettingsText();
             EXPECT_LT(settings["music_volume"].get<double>(), 0.75);
             EXPECT_GT(settings["music_volume"].get<double>(), 0.1);
             EXPECT_EQ(settings.value("sfx_volume", 1.0), 1.0);
             ExpectMenu(_reached);
         }},
        // The master volume heads the sound's volumes, where the keys and the pad start: a click a
        // quarter along its slider, or down to the effects' slider and back up, and left held for
        // a second.
        {"OptionsMasterVolume", "FirstStart",
         {SkipTheIntro(), OpenOptionsFromTheMenu(200),
          {300, -180, 160, {"DownArrow", "UpArrow"}, {"DPadDown", "DPadUp"}, "LeftArrow", -1.0f},
          {400, 270, -270, {"Escape"}, {"B"}}},
         480,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             const Engine::Json settings = _t.ReadJson(_t.Settings());
             ASSERT_TRUE(settings.contains("master_volume")) << _t.SettingsText();
             EXPECT_LT(settings["master_volume"].get<double>(), 0.75);
             EXPECT_GT(settings["master_volume"].get<double>(), 0.1);
             EXPECT_EQ(settings.value("music_volume", 1.0), 1.0);
             ExpectMenu(_reached);
         }},
        {"OptionsFrameLimit", "FirstStart",
         {SkipTheIntro(), OpenOptionsFromTheMenu(200),
          // Down past the four volumes to the dialogs' row (a slider keeps left and right for its
          // level), right to the video column's full screen, up three times to the frame limit;
          // the list opens, goes one down and picks it. The mouse opens it and clicks its second
          // row.
          {300, 420, 120,
           {"DownArrow", "DownArrow", "DownArrow", "DownArrow", "RightArrow", "UpArrow", "UpArrow", "UpArrow",
            "Return"},
           {"DPadDown", "DPadDown", "DPadDown", "DPadDown", "DPadRight", "DPadUp", "DPadUp", "DPadUp", "A"}},
          {360, 420, 41, {"DownArrow", "Return"}, {"DPadDown", "A"}},
          {400, 270, -270, {"Escape"}, {"B"}}},
         500,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_THAT(_t.SettingsText(), HasSubstr("\"fps_limiter\""));
             ExpectMenu(_reached);
         }},
        // The language list, under the dialogs' row: it opens, goes one down from English and
        // picks French; the game goes back to the main menu, now in French, and the store keeps it.
        {"OptionsLanguage", "FirstStart",
         {SkipTheIntro(), OpenOptionsFromTheMenu(200),
          {300, -140, -90, {"DownArrow", "DownArrow", "DownArrow", "DownArrow", "DownArrow", "Return"},
           {"DPadDown", "DPadDown", "DPadDown", "DPadDown", "DPadDown", "A"}},
          {360, -140, -143, {"DownArrow", "Return"}, {"DPadDown", "A"}}},
         560,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_EQ(_t.ReadJson(_t.Settings()).value("SelectedLanguage", ""), "FR") << _t.SettingsText();
             ExpectMenu(_reached);
         }},

        // --- Credits: they roll, and the way back returns to the menu.
        {"CreditsRoll", "FirstStart",
         {SkipTheIntro(), {200, At::kMenuX, At::kCreditsY, {"DownArrow", "DownArrow", "Return"}, {"DPadDown", "DPadDown", "A"}}}, 400,
         [](InputTableTest&, const RunResult&, const ScreenReached& _reached) {
             EXPECT_EQ(_reached.main, "Credits") << _reached;
             EXPECT_TRUE(_reached.Shows("Credits")) << _reached;
         }},
        {"CreditsBack", "FirstStart",
         {SkipTheIntro(), {200, At::kMenuX, At::kCreditsY, {"DownArrow", "DownArrow", "Return"}, {"DPadDown", "DPadDown", "A"}},
          {500, -520, -320, {"Escape"}, {"B"}}},
         900,
         [](InputTableTest&, const RunResult&, const ScreenReached& _reached) {
             EXPECT_FALSE(_reached.Shows("Credits")) << _reached;
             ExpectMenu(_reached);
         }},

        // --- Chapter selection (the story finished once, chapter 4): the previous chapter is
        // turned to and started, a new run in it; the way back closes the panel on the menu.
        {"ChapterSelectionStart", "FinishedUnlocked",
         Joined(std::vector<Step>{{200, At::kMenuX, At::kChaptersY, {"DownArrow", "Return"}, {"DPadDown", "A"}},
                                  {300, -580, 60, {"LeftArrow"}, {"DPadLeft"}},
                                  {360, 0, 80, {"Return"}, {"A"}}, SkipToTheAwakening(440)},
                ReadTheAwakening(500)),
         600 + 140 + kAwakeningToRunSetUp,
         [](InputTableTest& _t, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_THAT(_run.err, HasSubstr("StartNewRun"));
             EXPECT_TRUE(_reached.Shows("RunCustomization")) << _reached;
             EXPECT_EQ(_t.ProfileDocument().value("chapterNumber", 0), 3);
             // Nothing of chapter three's story has happened yet: the awakening tells its opening
             // recap, neither the first start's introduction nor another chapter's.
             EXPECT_THAT(_run.err, HasSubstr("Start Dialog: recap-c3-houses_localizer"));
         }},
        // Two chapters back, chapter two: its new run opens on the Reach's recap, never on the first
        // start's introduction.
        {"ChapterSelectionChapterTwoRecap", "FinishedUnlocked",
         Joined(std::vector<Step>{{200, At::kMenuX, At::kChaptersY, {"DownArrow", "Return"}, {"DPadDown", "A"}},
                                  {300, -580, 60, {"LeftArrow"}, {"DPadLeft"}},
                                  {330, -580, 60, {"LeftArrow"}, {"DPadLeft"}},
                                  {390, 0, 80, {"Return"}, {"A"}}, SkipToTheAwakening(470)},
                ReadTheAwakening(530)),
         630 + 140 + kAwakeningToRunSetUp,
         [](InputTableTest& _t, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_THAT(_run.err, HasSubstr("Start Dialog: recap-c2-"));
             EXPECT_THAT(_run.err, Not(HasSubstr("Start Dialog: introduction_localizer")));
             EXPECT_TRUE(_reached.Shows("RunCustomization")) << _reached;
             EXPECT_EQ(_t.ProfileDocument().value("chapterNumber", 0), 2);
         }},
        {"ChapterSelectionBack", "FinishedUnlocked",
         {{200, At::kMenuX, At::kChaptersY, {"DownArrow", "Return"}, {"DPadDown", "A"}},
          {300, 170, -310, {"Escape"}, {"B"}}},
         420,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_FALSE(_t.HasRun());
             ExpectMenu(_reached);
         }},

        // --- Loading: continuing shows the loading screen, which gives way to the run's screen:
        // for a run saved before its player reached the entrance, the star map, as for a new run.
        {"LoadingThenTheRun", "WithRun", {ContinueTheRun(200)}, 700,
         [](InputTableTest& _t, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_THAT(_run.err, Not(HasSubstr("StartNewRun")));
             EXPECT_TRUE(_reached.Shows("CommandCenter")) << _reached;
             EXPECT_EQ(_reached.main, "Navigation") << _reached;
             EXPECT_FALSE(_reached.HasOpen("loading")) << _reached;
             EXPECT_TRUE(_t.HasRun());
         }},

        // --- Run customization: the officer window, two roster officers and the start go to the
        // command centre; the ship window's way back goes to the menu.
        {"RunCustomizationLaunch", "FirstStart",
         Joined(std::vector<Step>{SkipTheIntro(), {260, At::kMenuX, At::kNewRunY, {"Return"}, {"A"}}},
                ReadTheAwakening(260 + kNewRunToAwakening),
                std::vector<Step>{
                    {570 + kRunSetUpShift, At::kChooseOfficersX, At::kChooseOfficersY, {"F"}, {"X"}},
                    {670 + kRunSetUpShift, At::kFirstCardX, At::kCardY, {"Return"}, {"A"}},
                    {700 + kRunSetUpShift, At::kSecondCardX, At::kCardY, {"RightArrow", "Return"}, {"DPadRight", "A"}},
                    {740 + kRunSetUpShift, At::kStartX, At::kStartY, {"C"}, {"Y"}}}),
         1100 + kRunSetUpShift,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_TRUE(_reached.Shows("CommandCenter")) << _reached;
             ASSERT_TRUE(_t.HasRun());
             const std::string run = ReadWhole(_t.RunFile());
             EXPECT_THAT(run, HasSubstr("\"battleshipId\""));
             EXPECT_THAT(run, HasSubstr("\"officer-procedural-"));
         }},
        // The same launch by the focus alone: the keys and the pad start on the chosen battleship,
        // go down the list of eight (the locked ones take the focus too) to the officers' button
        // and press it, take two cards of the roster, go right past the roster to the start button
        // and press it (extra presses at the end of a way are lost); the mouse clicks the same
        // controls.
        {"RunCustomizationLaunchByFocus", "FirstStart",
         Joined(std::vector<Step>{SkipTheIntro(), {260, At::kMenuX, At::kNewRunY, {"Return"}, {"A"}}},
                ReadTheAwakening(260 + kNewRunToAwakening),
                std::vector<Step>{
                    {570 + kRunSetUpShift, At::kChooseOfficersX, At::kChooseOfficersY,
                     Pressed("DownArrow", 8, "Return"), Pressed("DPadDown", 8, "A")},
                    {710 + kRunSetUpShift, At::kFirstCardX, At::kCardY, {"Return"}, {"A"}},
                    {740 + kRunSetUpShift, At::kSecondCardX, At::kCardY, {"RightArrow", "Return"}, {"DPadRight", "A"}},
                    {780 + kRunSetUpShift, At::kStartX, At::kStartY,
                     {"RightArrow", "RightArrow", "RightArrow", "RightArrow", "RightArrow", "Return"},
                     {"DPadRight", "DPadRight", "DPadRight", "DPadRight", "DPadRight", "A"}}}),
         1100 + kRunSetUpShift,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_TRUE(_reached.Shows("CommandCenter")) << _reached;
             ASSERT_TRUE(_t.HasRun());
             const std::string run = ReadWhole(_t.RunFile());
             EXPECT_THAT(run, HasSubstr("\"battleshipId\""));
             EXPECT_THAT(run, HasSubstr("\"officer-procedural-"));
         }},
        {"RunCustomizationBack", "FirstStart",
         Joined(std::vector<Step>{SkipTheIntro(), {260, At::kMenuX, At::kNewRunY, {"Return"}, {"A"}}},
                ReadTheAwakening(260 + kNewRunToAwakening),
                std::vector<Step>{{570 + kRunSetUpShift, At::kStartX, At::kMainMenuY, {"Escape"}, {"B"}}}),
         900 + kRunSetUpShift,
         [](InputTableTest&, const RunResult&, const ScreenReached& _reached) { ExpectMenu(_reached); }},

        // --- The command centre waiting at the launch point (its event played): the toggle opens
        // the star map; on the map the toggle, Escape or the pad's B is the way back to the
        // system; a jump to the neighbour lands in its system for one fuel.
        {"HubOpensTheStarMap", "AtLaunchPoint", {ContinueTheRun(200), ToggleTheStarMap(700)}, 900,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_EQ(_reached.main, "Navigation") << _reached;
             EXPECT_EQ(_reached.open, "") << _reached;
             EXPECT_EQ(_t.ReadJson(_t.RunFile()).value("currentSystemIndex", -1), 0);
         }},
        {"StarMapBack", "AtLaunchPoint",
         {ContinueTheRun(200), ToggleTheStarMap(700), {850, At::kToggleX, At::kToggleY, {"Escape"}, {"B"}}}, 1100,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_EQ(_reached.main, "Exploration") << _reached;
             EXPECT_EQ(_reached.open, "") << _reached;
             const Engine::Json run = _t.ReadJson(_t.RunFile());
             EXPECT_EQ(run.value("currentSystemIndex", -1), 0);
             EXPECT_EQ(run["sectorNavigationModel"].value("currentTurn", -1), 0);
         }},
        {"StarMapJump", "AtLaunchPoint",
         {ContinueTheRun(200), ToggleTheStarMap(700),
          {850, At::kNeighbourX, At::kNeighbourY, {"RightArrow", "Return"}, {"DPadRight", "A"}}},
         1400,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_EQ(_reached.main, "Exploration") << _reached;
             const Engine::Json run = _t.ReadJson(_t.RunFile());
             EXPECT_GT(run.value("currentSystemIndex", 0), 0);
             EXPECT_EQ(run["sectorNavigationModel"].value("currentTurn", -1), 1);
             EXPECT_EQ(run.value("fuelAmount", 0), 22);
         },
         // The configuration names first anomalies the shipped events do not hold yet; the new
         // system's scan reports them and picks none.
         {"Entry with Id 'anomaly-first-derelict' was not found", "Unable to find any events !"}},

        // --- The fight (a pirate ambush): it opens paused and play un-pauses it; the game menu
        // opens over it, and back to the game returns to it running.
        // This one is played wholly by the row's device, through the dialog.
        {"FightUnpause", "AtAnAmbush",
         [] {
             std::vector<Step> steps = ReachTheAmbushFight(false);
             steps.push_back(Step{1400, At::kFightPlayX, At::kFightPlayY, {"Space"}, {"Y"}});
             return steps;
         }(),
         1500,
         [](InputTableTest&, const RunResult&, const ScreenReached& _reached) {
             EXPECT_EQ(_reached.main, "Fight") << _reached;
             EXPECT_EQ(_reached.open, "") << _reached;
         },
         kAmbushFightData},
        {"FightGameMenuAndBack", "AtAnAmbush",
         ReachTheAmbushFightThen(Step{1400, At::kFightPlayX, At::kFightPlayY, {"Space"}, {"Y"}},
                                 OpenTheGameMenu(1460),
                                 Step{1520, At::kPanelX, At::kBackToGameY, {"Escape"}, {"B"}}),
         1600,
         [](InputTableTest&, const RunResult&, const ScreenReached& _reached) {
             EXPECT_EQ(_reached.main, "Fight") << _reached;
             EXPECT_TRUE(_reached.Shows("Fight")) << _reached;
             EXPECT_EQ(_reached.open, "") << _reached;
         },
         kAmbushFightData},
        {"FightGameMenuOpens", "AtAnAmbush", ReachTheAmbushFightThen(OpenTheGameMenu(1400)), 1460,
         [](InputTableTest&, const RunResult&, const ScreenReached& _reached) {
             EXPECT_EQ(_reached.main, "Fight") << _reached;
             EXPECT_TRUE(_reached.HasOpen("game menu")) << _reached;
             EXPECT_TRUE(_reached.HasOpen("fight paused")) << "the fight opens paused; " << _reached;
         },
         kAmbushFightData},

        // --- The fight commanded: a squadron launched and sent at the enemy, a weapon fired at a
        // target and an enemy's card read, by each device alone.
        {"FightCommanded", "AtAnAmbush", CommandTheAmbushFight(), 2340,
         [](InputTableTest&, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_EQ(_reached.main, "Fight") << _reached;
             const FightDone done = FightDoneIn(_run);
             EXPECT_EQ(done.squadronsOut, 1) << _run.out;
             // Two docks filled from the hangars; the launch and the order are both moves.
             EXPECT_EQ(done.deploys, 2) << _run.out;
             EXPECT_GE(done.moves, 2) << _run.out;
             EXPECT_EQ(done.shots, 1) << _run.out;
             EXPECT_EQ(done.undeploys, 0) << _run.out;
             EXPECT_TRUE(done.card) << _run.out;
         },
         kAmbushFightData},

        // --- An officer seated and a squadron given a path of waypoints, by each device.
        {"FightSeatAndWaypoints", "AtAnAmbushSeated", SeatAnOfficerAndOrderWaypoints(), kSeatAndWaypointsFrames,
         [](InputTableTest&, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_EQ(_reached.main, "Fight") << _reached;
             const FightDone done = FightDoneIn(_run);
             EXPECT_EQ(done.officersSeated, 1) << _run.out;
             EXPECT_EQ(done.squadronsOut, 1) << _run.out;
             EXPECT_EQ(done.waypoints, 2) << _run.out;
         },
         kAmbushFightData},

        // --- Undeploying by each device: the squadron put in its dock goes back to the hangar.
        {"FightUndeployHeld", "AtAnAmbush", UndeployTheAmbushSquadron(false), 1600,
         ExpectTheSquadronUndeployed,
         kAmbushFightData},
        {"FightUndeployFromTheDock", "AtAnAmbush", UndeployTheAmbushSquadron(true), 1600,
         ExpectTheSquadronUndeployed,
         kAmbushFightData},

        // --- The game menu: save and quit ends the game with the run kept; back to the game
        // closes it.
        {"GameMenuSaveAndQuit", "AtLaunchPoint",
         {ContinueTheRun(200), OpenTheGameMenu(700),
          {760, At::kPanelX, At::kSaveAndQuitY, {"Q"}, {"DPadDown", "DPadDown", "DPadDown", "DPadDown", "A"}}},
         1100,
         [](InputTableTest& _t, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_EQ(_run.exitCode, 0);
             EXPECT_THAT(_run.err, HasSubstr("User SaveAndQuit"));
             EXPECT_LT(_reached.frame, 1000) << _reached;
             EXPECT_TRUE(_t.HasRun());
         }},
        {"GameMenuBackToTheGame", "AtLaunchPoint",
         {ContinueTheRun(200), OpenTheGameMenu(700), {760, At::kPanelX, At::kBackToGameY, {"Escape"}, {"B"}}}, 860,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_TRUE(_reached.Shows("CommandCenter")) << _reached;
             EXPECT_FALSE(_reached.HasOpen("game menu")) << _reached;
             EXPECT_TRUE(_t.HasRun());
         }},

        // --- The confirm panels: the lost-run warning of a new run over a run in progress, the
        // restart confirmation of the game menu and the reset of all data. A click answers them.
        {"LostRunWarningConfirmed", "WithRun",
         Joined(std::vector<Step>{{200, At::kMenuX, At::kNewRunY, {"DownArrow", "Return"}, {"DPadDown", "A"}},
                                  {260, At::kConfirmX, At::kAnswerY, {"Return"}, {"A"}}, SkipToTheAwakening(340)},
                ReadTheAwakening(400)),
         520 + 140 + kAwakeningToRunSetUp,
         [](InputTableTest&, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_THAT(_run.err, HasSubstr("StartNewRun"));
             EXPECT_TRUE(_reached.Shows("RunCustomization")) << _reached;
         }},
        {"LostRunWarningDismissed", "WithRun",
         {{200, At::kMenuX, At::kNewRunY, {"DownArrow", "Return"}, {"DPadDown", "A"}},
          {260, At::kDismissX, At::kAnswerY, {"Escape"}, {"B"}}},
         400,
         [](InputTableTest& _t, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_THAT(_run.err, Not(HasSubstr("StartNewRun")));
             EXPECT_TRUE(_t.HasRun());
             ExpectMenu(_reached);
         }},
        {"RestartConfirmed", "AtLaunchPoint",
         {ContinueTheRun(200), OpenTheGameMenu(700),
          {760, At::kPanelX, At::kRestartY, {"R"}, {"DPadDown", "DPadDown", "A"}},
          {820, At::kConfirmX, At::kAnswerY, {"Return"}, {"A"}}},
         1100,
         [](InputTableTest&, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_THAT(_run.err, HasSubstr("User Restart confirmed"));
             EXPECT_TRUE(_reached.Shows("RunCustomization")) << _reached;
         }},
        {"RestartDismissed", "AtLaunchPoint",
         {ContinueTheRun(200), OpenTheGameMenu(700),
          {760, At::kPanelX, At::kRestartY, {"R"}, {"DPadDown", "DPadDown", "A"}},
          {820, At::kDismissX, At::kAnswerY, {"Escape"}, {"B"}}},
         900,
         [](InputTableTest& _t, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_THAT(_run.err, Not(HasSubstr("User Restart confirmed")));
             EXPECT_TRUE(_reached.Shows("CommandCenter")) << _reached;
             EXPECT_EQ(_reached.open, "") << _reached;
             EXPECT_TRUE(_t.HasRun());
         }},
        {"ResetAllDataConfirmed", "WithRun",
         {OpenOptionsFromTheMenu(200, true),
          {300, 0, -270,
           {"DownArrow", "DownArrow", "DownArrow", "DownArrow", "DownArrow", "DownArrow", "RightArrow", "Return"},
           {"DPadDown", "DPadDown", "DPadDown", "DPadDown", "DPadDown", "DPadDown", "DPadRight", "A"}},
          {400, At::kConfirmX, At::kAnswerY, {"Return"}, {"A"}}},
         800,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_FALSE(_t.HasRun());
             ExpectMenu(_reached);
         }},
        {"ResetAllDataDismissed", "WithRun",
         {OpenOptionsFromTheMenu(200, true),
          {300, 0, -270,
           {"DownArrow", "DownArrow", "DownArrow", "DownArrow", "DownArrow", "DownArrow", "RightArrow", "Return"},
           {"DPadDown", "DPadDown", "DPadDown", "DPadDown", "DPadDown", "DPadDown", "DPadRight", "A"}},
          {400, At::kDismissX, At::kAnswerY, {"Escape"}, {"B"}}},
         500,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_TRUE(_t.HasRun());
             EXPECT_TRUE(_reached.HasOpen("options")) << _reached;
             EXPECT_FALSE(_reached.HasOpen("question")) << _reached;
         }},

        // --- Defeat (a run whose hull is lost, continued): the run is over; a new run after the
        // story so far goes past the menu to the intro's recap (read from 1220), then on to the run
        // set-up; the main menu goes back to the menu.
        {"DefeatNewRunAfterTheStory", "WithLostRun",
         Joined(std::vector<Step>{ContinueTheRun(200), {1000, 0, -66, {"Return"}, {"A"}}}, ReadTheAwakening(1220)),
         1220 + kAwakeningToRunSetUp + 300,
         [](InputTableTest& _t, const RunResult& _run, const ScreenReached& _reached) {
             EXPECT_EQ(_t.ProfileDocument().value("firstGameOver", false), true);
             // The profile has the story's first stages behind it: the new run opens on their
             // recap, not on the first start's introduction.
             EXPECT_THAT(_run.err, HasSubstr("Start Dialog: recap-c1-bait_localizer"));
             EXPECT_THAT(_run.err, Not(HasSubstr("Start Dialog: introduction_localizer")));
             EXPECT_TRUE(_reached.Shows("RunCustomization")) << _reached;
         },
         // The fixture's run has lost every hull bar; continuing it ends the run as an event's
         // kill would, which the game reports.
         {"[Assert] Player got Killed by an event: this should never happen"}},
        {"DefeatMainMenu", "WithLostRun",
         {ContinueTheRun(200), {1000, 0, -114, {"DownArrow", "Return"}, {"DPadDown", "A"}}},
         1300,
         [](InputTableTest& _t, const RunResult&, const ScreenReached& _reached) {
             EXPECT_FALSE(_t.HasRun());
             ExpectMenu(_reached);
         },
         // The fixture's run has lost every hull bar; continuing it ends the run as an event's
         // kill would, which the game reports.
         {"[Assert] Player got Killed by an event: this should never happen"}},
    };
    return cases;
}

TEST_P(InputTableTest, TheScreenAnswersTheDevice) {
    const auto [index, device] = GetParam();
    const InputCase& row = Cases()[index];
    if (*row.fixture != '\0') CopyFixture(row.fixture);
    ScriptWriter script;
    for (const Step& step : row.steps) Write(script, device, step);
    const RunResult run = Play(row.frames, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ScreenReached reached = ScreenReached::From(run);
    ASSERT_GE(reached.frame, 0) << run.out;
    row.check(*this, run, reached);
    EXPECT_THAT(UnexplainedFaults(run, row.explained), ::testing::IsEmpty()) << run.err;
}

// A click beside a question's answers takes the selection away; the keys and the pad still answer
// it (the first press gives the focus back to the first answer, the next one takes it).
TEST_F(InputTableTest, AClickBesideAQuestionLeavesItsKeysAndPadWorking) {
    for (const Device device : {Device::Keyboard, Device::Pad}) {
        SCOPED_TRACE(DeviceName(device));
        std::filesystem::remove_all(data);
        ScriptWriter script;
        script.Click(60, 0, 250);
        if (device == Device::Keyboard) {
            script.Key(80, "Tab").Key(90, "Return").Key(100, "Return");
        } else {
            script.Pad(80, "A").Pad(90, "A");
        }
        const RunResult run = Play(300, script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(ReadWhole(Settings()), HasSubstr("\"dataProcessingOn\": 1"));
        ExpectMenu(ScreenReached::From(run));
        EXPECT_THAT(UnexplainedFaults(run), ::testing::IsEmpty()) << run.err;
    }
}

// A run in chapter two chosen on the menu, by the keys: the awakening tells the Reach's recap, run
// customisation starts the run, and the new run's star map opens on the Reach's arrival.
TEST_F(InputTableTest, ARunInChapterTwoOpensOnItsRecapAndMeetsTheReachsArrival) {
    CopyFixture("FinishedUnlocked");
    ScriptWriter script;
    for (const Step& step : Joined(
             std::vector<Step>{{200, At::kMenuX, At::kChaptersY, {"DownArrow", "Return"}, {"DPadDown", "A"}},
                               {300, -580, 60, {"LeftArrow"}, {"DPadLeft"}},
                               {330, -580, 60, {"LeftArrow"}, {"DPadLeft"}},
                               {390, 0, 80, {"Return"}, {"A"}},
                               SkipToTheAwakening(470)},
             ReadTheAwakening(530)))
        Write(script, Device::Keyboard, step);
    script.Wait("run customisation", {{"screen", "RunCustomization"}}, 900);
    // Two officers of the roster, then the start.
    script.Key(200, "F").Key(300, "Return").Key(330, "RightArrow").Key(336, "Return").Key(370, "C");
    script.Wait("the Reach's arrival", {{"text", "slow hymns"}}, 2400);
    const RunResult run = Play(5000, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("Start Dialog: recap-c2-"));
    EXPECT_EQ(ProfileDocument().value("chapterNumber", 0), 2);
    EXPECT_THAT(UnexplainedFaults(run), ::testing::IsEmpty()) << run.err;
}

// Run customisation names its buttons for the device in use, and switches when the player does:
// key caps after the keys opened it, the pad's buttons after a pad press that acts on nothing
// there (the left stick's click), the key caps again after a key that acts on nothing (Tab); the
// mouse's pointer moved across the screen shows the keys too.
TEST_F(InputTableTest, RunCustomisationsHintsFollowTheDeviceInUse) {
    CopyFixture("FirstStart");
    ScriptWriter script;
    for (const Step& step :
         Joined(std::vector<Step>{SkipTheIntro(), {260, At::kMenuX, At::kNewRunY, {"Return"}, {"A"}}},
                ReadTheAwakening(260 + kNewRunToAwakening)))
        Write(script, Device::Keyboard, step);
    const int at = 570 + kRunSetUpShift;
    script.Step(at, "the keys' hints",
                {{"screen", "RunCustomization"}, {"text", {"Esc", "Return", "Main menu"}}});
    script.Pad(at + 10, "LeftStick");
    script.Step(at + 20, "the pad's hints", {{"text", {"LB", "RB", "Main menu"}}});
    script.Key(at + 30, "Tab");
    script.Step(at + 40, "the keys' hints again", {{"text", {"Esc", "Q"}}});
    script.Hover(at + 50, 0, 0).Hover(at + 52, 200, 100);
    script.Step(at + 60, "the keys' hints with the mouse", {{"text", "Esc"}});
    const RunResult run = Play(at + 80, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(ScreenReached::From(run).Shows("RunCustomization"));
    EXPECT_THAT(UnexplainedFaults(run), ::testing::IsEmpty()) << run.err;
}

std::string RowName(const ::testing::TestParamInfo<std::tuple<std::size_t, Device>>& _info) {
    return std::string(InputTableTest::Cases()[std::get<0>(_info.param)].name) + "_" +
           DeviceName(std::get<1>(_info.param));
}

std::vector<std::size_t> AllCases() {
    std::vector<std::size_t> all(InputTableTest::Cases().size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, InputTableTest,
                         ::testing::Combine(::testing::ValuesIn(AllCases()),
                                            ::testing::Values(Device::Mouse, Device::Keyboard, Device::Pad)),
                         RowName);

}  // namespace
}  // namespace Velmora::App::Testing
