#pragma once

#include "8_program/app/ExecutableRun.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::App::Testing {

// How a player drives the game in a scripted run: the mouse alone (the pointer rests on a control,
// then clicks it), the keyboard alone, or a gamepad alone.
enum class Device { Mouse, Keyboard, Pad };

inline const char* DeviceName(Device _device) {
    switch (_device) {
        case Device::Mouse:
            return "Mouse";
        case Device::Keyboard:
            return "Keyboard";
        case Device::Pad:
            return "Pad";
    }
    return "?";
}

// The name of a test of each device (TEST_P over Device): its device's.
inline std::string DeviceTestName(const ::testing::TestParamInfo<Device>& _info) {
    return DeviceName(_info.param);
}

// A replay script written from the test, in the file format of --replay. Positions are those of
// the screens' layouts: 1280 x 720 points from the screen's centre, y upwards (runs of Play below
// draw at 1280 x 720, so they are also pixels).
class ScriptWriter {
public:
    static constexpr int kHoverFrames = 20;  // how long the pointer rests on a control before a click

    // A key pressed at `_frame` and let go at the next one ("key" names of the script format).
    ScriptWriter& Key(int _frame, std::string_view _key) {
        Add(_frame, {{"key", _key}, {"state", "down"}});
        Add(_frame + 1, {{"key", _key}, {"state", "up"}});
        return *this;
    }
    // A gamepad button pressed at `_frame` and let go at the next one; the pad is plugged in at the
    // first frame of the script.
    ScriptWriter& Pad(int _frame, std::string_view _button) {
        PlugPad();
        Add(_frame, {{"gamepad", _button}, {"state", "down"}});
        Add(_frame + 1, {{"gamepad", _button}, {"state", "up"}});
        return *this;
    }
    // A gamepad stick held at `_value` (-1 to 1) from `_frame` for `_frames` frames.
    ScriptWriter& Stick(int _frame, std::string_view _axis, float _value, int _frames) {
        PlugPad();
        Add(_frame, {{"gamepadAxis", _axis}, {"value", _value}});
        Add(_frame + _frames, {{"gamepadAxis", _axis}, {"value", 0.0}});
        return *this;
    }
    // A key held from `_frame` for `_frames` frames.
    ScriptWriter& HoldKey(int _frame, std::string_view _key, int _frames) {
        Add(_frame, {{"key", _key}, {"state", "down"}});
        Add(_frame + _frames, {{"key", _key}, {"state", "up"}});
        return *this;
    }
    // The pointer moves to a layout position.
    ScriptWriter& Hover(int _frame, float _x, float _y) {
        Add(_frame, {{"pointer", Screen(_x, _y)}});
        return *this;
    }
    // The pointer rests on the position from kHoverFrames before `_frame`, then clicks there.
    ScriptWriter& Click(int _frame, float _x, float _y) {
        Hover(_frame - kHoverFrames, _x, _y);
        Add(_frame, {{"click", Screen(_x, _y)}});
        return *this;
    }
    // The same with the right button.
    ScriptWriter& RightClick(int _frame, float _x, float _y) {
        Hover(_frame - kHoverFrames, _x, _y);
        Add(_frame, {{"click", Screen(_x, _y)}, {"button", "Right"}});
        return *this;
    }

    // A step check at the end of `_frame` (the "expect" object of the script format).
    ScriptWriter& Step(int _frame, std::string_view _step, Engine::Json _expect) {
        Add(_frame, {{"step", _step}, {"expect", std::move(_expect)}});
        return *this;
    }
    // A wait until the checks hold, `_timeout` frames at most; the frames of the entries added after
    // it count from the frame after the one it held in.
    ScriptWriter& Wait(std::string_view _step, Engine::Json _checks, int _timeout) {
        return Add({{"wait", std::move(_checks)}, {"step", _step}, {"timeout", _timeout}});
    }
    // The entries of another script file, spliced in here (a path from the folder the script is
    // saved in, or a whole path).
    ScriptWriter& Include(const std::string& _file) { return Add({{"include", _file}}); }
    // Any entry of the script format at `_frame` (a click, hover or focus by name, ...).
    ScriptWriter& Add(int _frame, Engine::Json _entry) {
        _entry["frame"] = _frame;
        entries.push_back(std::move(_entry));
        return *this;
    }
    // An entry as written, with its frame or none (a wait, an include).
    ScriptWriter& Add(Engine::Json _entry) {
        entries.push_back(std::move(_entry));
        return *this;
    }

    // The entries of a committed script file, in its order (a pad it plugs in stays plugged in once);
    // an include names its file by its whole path, so the script plays from wherever it is saved.
    static ScriptWriter Read(const std::filesystem::path& _file) {
        ScriptWriter script;
        std::ifstream in(_file);
        const Engine::Json document = Engine::Json::parse(in, nullptr, false);
        if (!document.is_object() || !document.contains("events")) {
            ADD_FAILURE() << _file << " is not a replay script";
            return script;
        }
        for (Engine::Json entry : document["events"]) {
            if (entry.contains("gamepadAdded")) script.padPlugged = true;
            if (entry.contains("include") && entry["include"].is_string())
                entry["include"] =
                    (std::filesystem::absolute(_file).parent_path() / entry["include"].get<std::string>())
                        .string();
            script.entries.push_back(entry);
        }
        return script;
    }

    // In frame order between waits and includes, which stay where they are written (the frames after
    // a wait count from the frame it held in).
    void Save(const std::filesystem::path& _file) const {
        Engine::Json document;
        document["events"] = Engine::Json::array();
        std::vector<const Engine::Json*> sorted;
        const auto flush = [&] {
            std::stable_sort(sorted.begin(), sorted.end(),
                             [](const Engine::Json* _a, const Engine::Json* _b) {
                                 return (*_a)["frame"].get<int>() < (*_b)["frame"].get<int>();
                             });
            for (const Engine::Json* entry : sorted) document["events"].push_back(*entry);
            sorted.clear();
        };
        for (const Engine::Json& entry : entries) {
            if (entry.contains("wait") || entry.contains("include") || !entry.contains("frame")) {
                flush();
                document["events"].push_back(entry);
            } else {
                sorted.push_back(&entry);
            }
        }
        flush();
        std::ofstream(_file, std::ios::trunc) << document.dump(1);
    }

private:
    static Engine::Json Screen(float _x, float _y) { return Engine::Json::array({640.0f + _x, 360.0f + _y}); }
    void PlugPad() {
        if (padPlugged) return;
        padPlugged = true;
        Add(0, {{"gamepadAdded", 0}});
    }

    std::vector<Engine::Json> entries;
    bool padPlugged = false;
};

// What a scripted run ended on, from the executable's last line ("velmora: frame N, main M,
// screens A, B; open: x, y"): the frame it stopped at (short of the frames asked when the game
// quit), the game state's main screen, the screens loaded and what was open over them.
struct ScreenReached {
    long long frame = -1;
    std::string main;
    std::string screens;
    std::string open;

    bool Shows(std::string_view _screen) const { return Contains(screens, _screen); }
    bool HasOpen(std::string_view _what) const { return Contains(open, _what); }

    static ScreenReached From(const RunResult& _run) {
        ScreenReached reached;
        static const std::regex line(
            R"(velmora: frame (\d+), main (\w+), screens ([^;\n]*)(?:; open: ([^\n]*))?)");
        std::smatch match;
        if (std::regex_search(_run.out, match, line)) {
            reached.frame = std::stoll(match[1].str());
            reached.main = match[2].str();
            reached.screens = match[3].str();
            reached.open = match[4].str();
        }
        return reached;
    }

private:
    static bool Contains(const std::string& _list, std::string_view _item) {
        std::size_t start = 0;
        while (start <= _list.size()) {
            std::size_t end = _list.find(", ", start);
            if (end == std::string::npos) end = _list.size();
            if (std::string_view(_list).substr(start, end - start) == _item) return true;
            start = end + 2;
        }
        return false;
    }
};

inline std::ostream& operator<<(std::ostream& _out, const ScreenReached& _reached) {
    return _out << "frame " << _reached.frame << ", main " << _reached.main << ", screens "
                << _reached.screens << "; open: " << _reached.open;
}

// A picture a scripted run takes on its way: the frame it is drawn at and its committed reference.
struct ScriptShot {
    int frame;
    const char* reference;
};

// The two documents a scripted leg of the chapter leaves in the save slot.
struct LegDocuments {
    std::string run;
    std::string profile;
};

// What a headless run of PlayWith asks for besides its frames and the data folder; a field left
// empty leaves its argument out.
struct PlayOptions {
    std::filesystem::path script = {};   // the replay script (--replay)
    std::filesystem::path content = {};  // a content folder instead of the shipped one (--content-dir)
    std::filesystem::path shot = {};     // the last frame drawn there, its texts measured beside it
    std::vector<std::string> args = {};  // more arguments (--shot N:FILE, --record FILE, ...)
    double deadlineSeconds = RunRequest{}.deadlineSeconds;
};

// A test folder that plays scripts written by the test on a copy of a committed data folder, at
// 1280 x 720 (the frame is drawn off-screen, so positions are the layouts' pixels). Every test of
// the executable runs it through this fixture: a script it writes (Play), a committed script or
// none (PlayWith), or arguments of its own (RunWithArgs).
class ScriptedPlayTest : public GameFolderTest {
protected:
    explicit ScriptedPlayTest(std::string _prefix) : GameFolderTest(std::move(_prefix)) {}

    // Plays `_frames` frames headless on the data folder as it is, as `_options` asks.
    RunResult PlayWith(int _frames, const PlayOptions& _options) const {
        std::vector<std::string> args = {"--headless", "--frames", std::to_string(_frames), "--data-dir",
                                         data.string()};
        if (!_options.script.empty()) args.insert(args.end(), {"--replay", _options.script.string()});
        if (!_options.content.empty()) args.insert(args.end(), {"--content-dir", _options.content.string()});
        args.insert(args.end(), _options.args.begin(), _options.args.end());
        if (!_options.shot.empty()) AddScreenshotArgs(args, _options.shot);
        return RunWithArgs(std::move(args), -1.0, _options.deadlineSeconds);
    }
    // Runs the executable with `_args` alone, never in a window whatever display the machine has,
    // asked to stop (SIGTERM) after `_stopAfterSeconds` (negative: never).
    RunResult RunWithArgs(std::vector<std::string> _args, double _stopAfterSeconds = -1.0,
                          double _deadlineSeconds = RunRequest{}.deadlineSeconds) const {
        RunRequest request;
        request.args = std::move(_args);
        request.stopAfterSeconds = _stopAfterSeconds;
        request.deadlineSeconds = _deadlineSeconds;
        request.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        SaveFormForBuild::ToExecutableForm(data);
        RunResult result = RunVelmora(request, folder);
        SaveFormForBuild::ToDevelopmentForm(data);
        return result;
    }
    // A copy of the shipped content in the test folder, for a test to change (folder/content).
    std::filesystem::path CopyContent() const {
        const std::filesystem::path content = folder / "content";
        std::filesystem::remove_all(content);
        std::filesystem::copy(VELMORA_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        return content;
    }
    // The copied settings choose `_language` ("EN", "FR", ...).
    void UseLanguage(const std::string& _language) const {
        Engine::Json settings = ReadJson(Settings());
        settings["SelectedLanguage"] = _language;
        std::ofstream(Settings(), std::ios::trunc) << settings.dump(1);
    }

    // Plays `_frames` frames of the script from the data folder as it is (CopyFixture first), with
    // the shipped content or `_content`.
    RunResult Play(int _frames, const ScriptWriter& _script, const std::filesystem::path& _content = {}) {
        return PlayScript(_frames, _script, _content, true);
    }
    // The same run with nothing drawn (no screenshot).
    RunResult PlayUndrawn(int _frames, const ScriptWriter& _script) {
        return PlayScript(_frames, _script, {}, false);
    }
    // One run of the script that draws each frame of `_shots` on the way, to ShotAt(frame), and
    // the last one to LastFrame(): the pictures of one replay without playing it again for each.
    RunResult PlayWithShots(int _frames, const ScriptWriter& _script, const std::vector<int>& _shots,
                            const std::filesystem::path& _content = {}) {
        std::vector<std::string> extra;
        for (const int frame : _shots) {
            extra.push_back("--shot");
            extra.push_back(std::to_string(frame) + ":" + ShotAt(frame).string());
        }
        return PlayScript(_frames, _script, _content, true, extra);
    }
    // The same, drawing the frames of `_shots` (compare them with ExpectShotsLookAsDesigned).
    RunResult PlayTakingShots(int _frames, const ScriptWriter& _script,
                              const std::vector<ScriptShot>& _shots) {
        std::vector<int> frames;
        for (const ScriptShot& shot : _shots) frames.push_back(shot.frame);
        return PlayWithShots(_frames, _script, frames);
    }
    // Each picture of `_shots` a run of PlayTakingShots took, against its reference.
    void ExpectShotsLookAsDesigned(const std::vector<ScriptShot>& _shots) const {
        for (const ScriptShot& shot : _shots) {
            SCOPED_TRACE(shot.reference);
            ExpectLooksLike(ShotAt(shot.frame), shot.reference);
        }
    }
    // What a chapter's (or the story's) end leaves saved: the profile and the run it closed.
    struct ChapterEndDocuments {
        std::string profile;
        std::string endedRun;
    };
    // Plays `_script` twice from fresh copies of `_fixture` to the main menu after a chapter's end,
    // drawing `_shots` the first time: each round matches every step, ends on the main menu with the
    // run closed, and `_eachRound` checks its log; both rounds save the same profile and closed run,
    // byte for byte, which land in `_saved`.
    void PlayToTheChapterEndTwice(const std::string& _fixture, int _frames, const ScriptWriter& _script,
                                  const std::vector<ScriptShot>& _shots, ChapterEndDocuments& _saved,
                                  const std::function<void(const RunResult&)>& _eachRound = {}) {
        ChapterEndDocuments rounds[2];
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            const bool drawn = round == 0;
            CopyFixture(_fixture);
            const RunResult run = drawn ? PlayTakingShots(_frames, _script, _shots) : Play(_frames, _script);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            ExpectEveryStepMatched(run);
            if (_eachRound) _eachRound(run);
            const ScreenReached reached = ScreenReached::From(run);
            EXPECT_EQ(reached.main, "Menu") << reached;
            if (drawn) ExpectShotsLookAsDesigned(_shots);
            EXPECT_FALSE(std::filesystem::exists(RunFile())) << "the chapter's run is over";
            rounds[round].profile = ReadWhole(Profile());
            rounds[round].endedRun =
                ReadWhole(data / "saves" / "save0" / "runstate_data_unobfuscated_previous");
        }
        ASSERT_FALSE(rounds[0].profile.empty());
        ASSERT_FALSE(rounds[0].endedRun.empty());
        EXPECT_EQ(rounds[0].profile, rounds[1].profile);
        EXPECT_EQ(rounds[0].endedRun, rounds[1].endedRun);
        _saved = std::move(rounds[0]);
    }
    std::filesystem::path ShotAt(int _frame) const {
        return folder / ("frame-" + std::to_string(_frame) + ".png");
    }
    RunResult PlayScript(int _frames, const ScriptWriter& _script, const std::filesystem::path& _content,
                         bool _drawn, const std::vector<std::string>& _extraArgs = {}) {
        const std::filesystem::path script = folder / "script.json";
        _script.Save(script);
        return PlayWith(_frames, {.script = script,
                                  .content = _content,
                                  .shot = _drawn ? LastFrame() : std::filesystem::path(),
                                  .args = _extraArgs});
    }
    // One leg of the chapter played twice, each time from a fresh copy of `_fixture`: the game
    // quits by its menu's save and quit before `_frames` with every step matched and a clear log,
    // the first round also draws `_shots` and compares them with their references, and both rounds
    // save the same documents byte for byte, handed back in `_saved`.
    void PlayLegTwice(const char* _fixture, int _frames, const ScriptWriter& _script,
                      const std::vector<ScriptShot>& _shots, LegDocuments& _saved) {
        LegDocuments rounds[2];
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            const bool drawn = round == 0;
            CopyFixture(_fixture);
            const RunResult run = drawn ? PlayTakingShots(_frames, _script, _shots) : Play(_frames, _script);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            ExpectEveryStepMatched(run);
            EXPECT_THAT(ScreenReached::From(run).frame, ::testing::Lt(_frames))
                << "save and quit ends the game";
            EXPECT_THAT(run.err, ::testing::HasSubstr("User SaveAndQuit"));
            if (drawn) ExpectShotsLookAsDesigned(_shots);
            rounds[round] = {ReadWhole(RunFile()), ReadWhole(Profile())};
        }
        ASSERT_FALSE(rounds[0].run.empty());
        ASSERT_FALSE(rounds[0].profile.empty());
        EXPECT_EQ(rounds[0].run, rounds[1].run);
        EXPECT_EQ(rounds[0].profile, rounds[1].profile);
        _saved = rounds[0];
    }
    // The documents a leg saved are the committed fixture `_nextLeg` the next leg starts from. With
    // VELMORA_UPDATE_FIXTURES=1 the fixture is written anew from this run instead: each of its files
    // that the run's data folder holds too (the save slot's documents, the settings) is copied over,
    // so the legs, run in leg order, refresh the chain (see the README's tests).
    void ExpectNextLegFixture(const LegDocuments& _saved, const char* _nextLeg) const {
        ExpectLegEnd(_saved, TestDataPath(_nextLeg), true);
    }
    // The same against any fixture folder (the benchmarks' late run, whose settings are its own:
    // `_withSettings` false leaves them).
    void ExpectLegEnd(const LegDocuments& _saved, const std::filesystem::path& _fixture,
                      bool _withSettings) const {
        const std::filesystem::path slot = _fixture / "saves" / "save0";
        if (UpdatingFixtures()) {
            ASSERT_FALSE(_saved.run.empty());
            ASSERT_FALSE(_saved.profile.empty());
            std::ofstream(slot / "runstate_data_unobfuscated", std::ios::binary | std::ios::trunc)
                << _saved.run;
            std::ofstream(slot / "saved_data_unobfuscated", std::ios::binary | std::ios::trunc)
                << _saved.profile;
            const std::filesystem::path settings = std::filesystem::path("config") / "settings.json";
            if (_withSettings && std::filesystem::exists(_fixture / settings) &&
                std::filesystem::exists(data / settings))
                std::filesystem::copy_file(data / settings, _fixture / settings,
                                           std::filesystem::copy_options::overwrite_existing);
            std::cout << "wrote the fixture " << _fixture.string() << " from this run\n";
            return;
        }
        EXPECT_EQ(_saved.run, ReadWhole(slot / "runstate_data_unobfuscated"))
            << "the next leg's fixture is this run's end";
        EXPECT_EQ(_saved.profile, ReadWhole(slot / "saved_data_unobfuscated"))
            << "the next leg's fixture is this run's end";
    }
    // VELMORA_UPDATE_FIXTURES=1: the legs write their next leg's fixture instead of comparing.
    static bool UpdatingFixtures() {
        const char* v = std::getenv("VELMORA_UPDATE_FIXTURES");
        return v != nullptr && std::string(v) == "1";
    }
    std::filesystem::path LastFrame() const { return folder / "last-frame.png"; }
    std::filesystem::path Settings() const { return data / "config" / "settings.json"; }
    std::filesystem::path Profile() const { return data / "saves" / "save0" / "saved_data_unobfuscated"; }
    std::filesystem::path RunFile() const { return data / "saves" / "save0" / "runstate_data_unobfuscated"; }
    Engine::Json ReadJson(const std::filesystem::path& _file) const {
        return Engine::Json::parse(ReadWhole(_file), nullptr, false);
    }
    // The "AtAShop" fixture turned into a planet with an expedition (a relic to find), one officer
    // aboard and ten commandos; the run document is handed back for the caller to finish and write.
    Engine::Json CopyExpeditionFixture() {
        CopyFixture("AtAShop");
        Engine::Json run = ReadJson(RunFile());
        Engine::Json& poi = run["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0];
        poi["hasShop"] = false;
        poi["shop"] = nullptr;
        poi["hasExpedition"] = true;
        poi["expeditionModel"] = {{"expeditionType", "artefact-relic"},
                                  {"randomizer", {{"generationCount", 0}, {"seed", 522912217}}},
                                  {"expeditionModifiers", {"artefact-relic"}},
                                  {"skillsBought", Engine::Json::array()}};
        run["commandoAmount"] = 10;
        run["officers"] = {{{"officerKey", "mara-voss"},
                            {"isInjured", false},
                            {"seed", 0},
                            {"dockIndex", -1},
                            {"dockType", 0},
                            {"growingLevel", 0},
                            {"abilityOverrideIndex", -1}}};
        return run;
    }
    // The copied settings choose French.
    void UseFrench() const { UseLanguage("FR"); }
    // A script that continues the saved run from the main menu at frame 200.
    static ScriptWriter Continue() {
        ScriptWriter script;
        script.Key(200, "Return");
        return script;
    }
    // Every step the script names matched, and the log is clear.
    static void ExpectEveryStepMatched(const RunResult& _run) {
        EXPECT_THAT(_run.err, ::testing::Not(::testing::HasSubstr("Replay step"))) << _run.err;
        ExpectAClearLog(_run);
    }
    // No error and no assertion, in either language.
    static void ExpectAClearLog(const RunResult& _run) {
        EXPECT_THAT(UnexplainedFaults(_run), ::testing::IsEmpty()) << _run.err;
    }
    // Where a leg that reaches chapter five's first start leaves the documents: the run at its
    // first sector's entrance with the two roster officers, the profile in chapter five with that
    // first start done.
    static void ExpectChapterFivesFirstStart(const Engine::Json& _run, const Engine::Json& _profile) {
        EXPECT_EQ(_run["chapterNumber"], 5);
        EXPECT_EQ(_run["sectorNumber"], 1);
        EXPECT_EQ(_run["currentSystemIndex"], 0) << "at the sector's entrance";
        EXPECT_EQ(_run["officers"].size(), 2u) << "the two roster officers";
        EXPECT_EQ(_profile["chapterNumber"], 5);
        EXPECT_EQ(_profile["firstStartChapter5Done"], true);
    }
};

}  // namespace Velmora::App::Testing
