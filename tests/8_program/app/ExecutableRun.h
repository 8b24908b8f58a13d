#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "1_foundation/engine/Base64.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/LaunchOptions.h"
#include "1_foundation/engine/LayoutCheck.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/TextLegibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Velmora::App::Testing {

// A first start's new run goes through the intro's awakening, its animations and its dialog told
// in full before the run set-up opens: the scripts of a first start (FirstLaunch.json,
// RunCustomizationWindows.json) press "New run" at frame 260, read the dialog's lines from 2320
// (Return every 60 frames, kAwakeningDialogLines times) and play everything after it this much
// later than a menu that starts the run at once would.
constexpr int kFirstStartAwakeningFrames = 2460;
// A returning player's new run: the intro's skip button (up once the menu has faded out, Escape 60
// frames after "New run") jumps to the awakening's dialog, read line by line (Return every 60
// frames from 120 after "New run", kAwakeningDialogLines times); the run set-up opens this much
// later than a menu that starts the run at once would.
constexpr int kAwakeningDialogLines = 6;
constexpr int kReturningAwakeningFrames = 460;

// What a run of the game's executable left behind.
struct RunResult {
    int exitCode = -1;  // -1 when it did not exit by itself (a signal, or the harness's deadline)
    std::string out;
    std::string err;
};

// How to start it: the arguments, environment variables to remove, and when to ask it to stop
// (SIGTERM, as Ctrl-C would) for a run that goes on until the game quits (negative: never).
struct RunRequest {
    std::vector<std::string> args;
    std::vector<std::string> unsetEnvironment;
    double stopAfterSeconds = -1.0;
    // Killed past this: a hung game fails the test, not the suite. A long replay (an expedition
    // after its shuttle, a first start's awakening) under the sanitizers on a busy machine takes
    // six minutes and more, which is not a hang.
    double deadlineSeconds = 900.0;
    // Another copy of the executable (an installed one), and the folder it starts in (empty: the
    // test's own working directory).
    std::filesystem::path program = VELMORA_EXECUTABLE;
    std::filesystem::path workingDirectory;
};

inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the velmora executable this build made, its output caught in files under `folder`.
inline RunResult RunVelmora(const RunRequest& request, const std::filesystem::path& folder) {
    const std::filesystem::path outFile = folder / "stdout.txt";
    const std::filesystem::path errFile = folder / "stderr.txt";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (std::freopen(outFile.c_str(), "w", stdout) == nullptr) _exit(126);
        if (std::freopen(errFile.c_str(), "w", stderr) == nullptr) _exit(126);
        for (const std::string& name : request.unsetEnvironment) unsetenv(name.c_str());
        if (!request.workingDirectory.empty() && chdir(request.workingDirectory.c_str()) != 0) _exit(126);
        std::vector<char*> argv;
        std::string program = request.program.string();
        argv.push_back(program.data());
        std::vector<std::string> args = request.args;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    RunResult result;
    if (pid < 0) return result;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    bool stopSent = false;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (!stopSent && request.stopAfterSeconds >= 0.0 && elapsed >= request.stopAfterSeconds) {
            kill(pid, SIGTERM);
            stopSent = true;
        }
        if (elapsed > request.deadlineSeconds) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadWhole(outFile);
    result.err = ReadWhole(errFile);
    return result;
}

// The save documents of a data folder in the form the executable of this build reads. A development
// build keeps them as plain JSON named "…_unobfuscated…", as the committed fixtures hold them; a
// release build reads and writes Base64 under the plain names. Before a release build's run the
// harness turns the folder's documents into that form, and after it back, so a test reads and
// compares the same files whichever build runs it (and the legs play on both).
class SaveFormForBuild {
public:
    static bool ExecutableUsesDevelopmentForm() { return Engine::Device::IsDevelopmentBuild(); }

    // The development-form documents under `_data`/saves turned into the release form.
    static void ToExecutableForm(const std::filesystem::path& _data) {
        if (ExecutableUsesDevelopmentForm()) return;
        for (const auto& [file, base, rest] : Documents(_data)) {
            if (!rest.starts_with(kDevelopment)) continue;
            const std::filesystem::path target =
                file.parent_path() / (std::string(base) + rest.substr(kDevelopment.size()));
            std::ofstream(target, std::ios::binary | std::ios::trunc)
                << Engine::Base64::EncodeText(ReadWhole(file));
            std::filesystem::remove(file);
        }
    }
    // The release-form documents under `_data`/saves turned back into the development form; a
    // document that is not Base64 (a damaged file a test laid down) is kept as it is.
    static void ToDevelopmentForm(const std::filesystem::path& _data) {
        if (ExecutableUsesDevelopmentForm()) return;
        for (const auto& [file, base, rest] : Documents(_data)) {
            if (rest.starts_with(kDevelopment)) continue;
            const std::optional<std::string> json = Engine::Base64::DecodeText(ReadWhole(file));
            if (!json) continue;
            const std::filesystem::path target =
                file.parent_path() / (std::string(base) + std::string(kDevelopment) + rest);
            std::ofstream(target, std::ios::binary | std::ios::trunc) << *json;
            std::filesystem::remove(file);
        }
    }

private:
    static constexpr std::string_view kDevelopment = "_unobfuscated";
    struct Document {
        std::filesystem::path file;
        std::string_view base;  // "saved_data" or "runstate_data"
        std::string rest;       // what follows it in the name ("_unobfuscated_previous", "_tmp", ...)
    };
    static std::vector<Document> Documents(const std::filesystem::path& _data) {
        std::vector<Document> documents;
        std::error_code error;
        const std::filesystem::path saves = _data / "saves";
        if (!std::filesystem::is_directory(saves, error)) return documents;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(saves, error)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().filename().string();
            for (const std::string_view base :
                 {std::string_view("saved_data"), std::string_view("runstate_data")}) {
                if (name.starts_with(base))
                    documents.push_back({entry.path(), base, name.substr(base.size())});
            }
        }
        return documents;
    }
};

// The assertions, errors and exceptions a run logged that the test did not list: each line of the
// log holding "[Assert]", "[Error]" or "[Exception]" and none of `_explained`.
inline std::vector<std::string> UnexplainedFaults(const RunResult& _run,
                                                  const std::vector<std::string>& _explained = {}) {
    std::vector<std::string> faults;
    std::istringstream lines(_run.err);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("[Assert]") == std::string::npos && line.find("[Error]") == std::string::npos &&
            line.find("[Exception]") == std::string::npos)
            continue;
        bool explained = false;
        for (const std::string& known : _explained)
            explained = explained || line.find(known) != std::string::npos;
        if (!explained) faults.push_back(line);
    }
    return faults;
}

// A file of the executable's test data (scripts, fixtures, references).
inline std::filesystem::path TestDataPath(const std::string& name) {
    return std::filesystem::path(VELMORA_TEST_DATA_DIR) / name;
}

// Where the executable writes the measure of a screenshot's texts: beside it.
inline std::filesystem::path TextReportOf(const std::filesystem::path& shot) {
    return Engine::LaunchOptions::TextReportOf(shot);
}

// Where the executable writes the layout check of a screenshot: beside it.
inline std::filesystem::path LayoutReportOf(const std::filesystem::path& shot) {
    return Engine::LaunchOptions::LayoutReportOf(shot);
}

// The arguments that draw the last frame to `shot`, measure its texts and check its layout.
inline void AddScreenshotArgs(std::vector<std::string>& args, const std::filesystem::path& shot) {
    args.insert(args.end(), {"--screenshot", shot.string(), "--text-report", TextReportOf(shot).string(),
                             "--layout-report", LayoutReportOf(shot).string()});
}

// Faults the references still show, by reference, that the screens cannot be rid of yet: each
// group says what and why. An entry names the reference, the rule ("texts" for the text report)
// and a part of the element's path (the glyphs, for the text report), and the text when given.
struct KnownReferenceFault {
    std::string_view reference;
    Engine::Testing::KnownLayoutFault fault;
};
inline constexpr KnownReferenceFault kKnownReferenceFaults[] = {
    // The anomaly's scrambled caption scrolls through its clip: a line entering at the edge is cut
    // on purpose.
    {"SpaceJumpMidSwirl.png", {"cut-text", "CaptionClip/Caption", ""}},
    // The chapter carousel's vignettes beside the centred one slide past the screen's edges.
    {"ChapterSelection.png", {"outside-screen", "Vignettes/Vignette", ""}},
    // The forge's loading panel lies over the item being forged while it works.
    {"ForgeForging.png", {"panel-overlap", "ForgeLoading/Panel", ""}},
    {"ScriptedLastForge.png", {"panel-overlap", "ForgeLoading/Panel", ""}},
    // A gauge's rising feedback ("-3") leaves its counter on purpose as it floats away.
    {"ScriptedLastForge.png", {"outside-panel", "GaugeFeedback(Clone)/Text", ""}},
};

// The faults listed for a reference under `rule`.
inline std::vector<Engine::Testing::KnownLayoutFault> KnownFaultsOf(const std::string& referenceName,
                                                                    std::string_view rule) {
    std::vector<Engine::Testing::KnownLayoutFault> known;
    for (const KnownReferenceFault& entry : kKnownReferenceFaults) {
        if (entry.reference == referenceName && (rule == "texts") == (entry.fault.rule == "texts"))
            known.push_back(entry.fault);
    }
    return known;
}

// The layout of a drawn frame, checked by the executable as it drew it, is clean but for the
// faults listed for its reference.
inline void ExpectCleanLayout(const std::filesystem::path& shot, const std::string& referenceName) {
    std::string error;
    const std::optional<Engine::Json> layout =
        Engine::ParseJson(ReadWhole(LayoutReportOf(shot)), "layout", &error);
    ASSERT_TRUE(layout.has_value()) << "the layout of " << referenceName << " was not checked: " << error;
    const Engine::LayoutReport report = Engine::LayoutReport::FromJson(*layout);
    EXPECT_GT(report.elementsChecked, 0) << referenceName;
    Engine::Testing::ExpectCleanLayoutReport(report, referenceName, KnownFaultsOf(referenceName, "layout"));
}

inline void ExpectPictureLooksLike(const std::filesystem::path& shot, const std::string& referenceName);

// The frame drawn matches the committed reference (VELMORA_UPDATE_SCREENSHOTS=1 writes it anew);
// a frame that differs is kept beside the temporary files for a look. Its texts, measured by the
// executable as it drew it, meet the art direction's sizes and contrast, and its layout is clean.
inline void ExpectLooksLike(const std::filesystem::path& shot, const std::string& referenceName) {
    ExpectCleanLayout(shot, referenceName);
    std::string error;
    const std::optional<Engine::Json> texts =
        Engine::ParseJson(ReadWhole(TextReportOf(shot)), "texts", &error);
    ASSERT_TRUE(texts.has_value()) << "the texts of " << referenceName << " were not measured: " << error;
    const Engine::TextLegibilityReport report = Engine::TextLegibilityReport::FromJson(*texts);
    EXPECT_GT(report.runsChecked, 0) << referenceName;
    // The runs listed for the reference are left out; the rest must all be legible.
    Engine::TextLegibilityReport unlisted = report;
    const std::vector<Engine::Testing::KnownLayoutFault> known = KnownFaultsOf(referenceName, "texts");
    std::erase_if(unlisted.findings, [&known](const Engine::TextLegibilityFinding& f) {
        return std::any_of(known.begin(), known.end(),
                           [&f](const Engine::Testing::KnownLayoutFault& k) { return k.element == f.text; });
    });
    // A listed run that is legible now is a stale entry.
    for (const Engine::Testing::KnownLayoutFault& k : known) {
        EXPECT_TRUE(std::any_of(report.findings.begin(), report.findings.end(),
                                [&k](const Engine::TextLegibilityFinding& f) { return k.element == f.text; }))
            << referenceName << ": the listed illegible text \"" << k.element
            << "\" is no longer found: remove it";
    }
    Engine::Testing::ExpectLegibleReport(unlisted, referenceName);
    ExpectPictureLooksLike(shot, referenceName);
}

// The picture alone against its reference, for a frame with no text to read (a screen fading to
// black, whose veil covers every text).
inline void ExpectPictureLooksLike(const std::filesystem::path& shot, const std::string& referenceName) {
    std::string error;
    const auto image = Engine::PngFile::Read(shot, error);
    ASSERT_TRUE(image) << error;
    const std::filesystem::path reference = TestDataPath(referenceName);
    if (Engine::Testing::UpdatingReferences()) {
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    const auto expected = Engine::PngFile::Read(reference, error);
    ASSERT_TRUE(expected) << error;
    const Engine::Testing::ImageDifference d = Engine::Testing::Compare(*image, *expected, 8);
    const std::filesystem::path kept =
        Engine::Testing::ActualPictureOf(std::filesystem::path(referenceName).stem().string());
    if (!d.sameSize || d.differingShare > 0.001)
        std::filesystem::copy_file(shot, kept, std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.differingShare, 0.001) << "the frame drawn is in " << kept;
}

// A fixture that runs each test of the executable in a folder of its own under the temporary
// directory, named from the prefix, the test and the process, with the game's data folder inside it;
// the folder is removed afterwards.
class GameFolderTest : public ::testing::Test {
protected:
    explicit GameFolderTest(std::string _prefix) : prefix(std::move(_prefix)) {}

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (prefix + std::string(info->name()) + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        data = folder / "data";
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Starts the data folder as a copy of a committed data-folder fixture.
    void CopyFixture(const std::string& name) const {
        std::filesystem::remove_all(data);
        std::filesystem::copy(TestDataPath(name), data, std::filesystem::copy_options::recursive);
    }

    std::filesystem::path folder;
    std::filesystem::path data;

private:
    std::string prefix;
};

}  // namespace Velmora::App::Testing
