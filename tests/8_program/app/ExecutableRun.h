#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/LaunchOptions.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/TextLegibility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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
        std::vector<char*> argv;
        std::string program = VELMORA_EXECUTABLE;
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

// The arguments that draw the last frame to `shot` and measure its texts.
inline void AddScreenshotArgs(std::vector<std::string>& args, const std::filesystem::path& shot) {
    args.insert(args.end(), {"--screenshot", shot.string(), "--text-report", TextReportOf(shot).string()});
}

// The frame drawn matches the committed reference (VELMORA_UPDATE_SCREENSHOTS=1 writes it anew);
// a frame that differs is kept beside the temporary files for a look. Its texts, measured by the
// executable as it drew it, meet the art direction's sizes and contrast.
inline void ExpectLooksLike(const std::filesystem::path& shot, const std::string& referenceName) {
    std::string error;
    const std::optional<Engine::Json> texts =
        Engine::ParseJson(ReadWhole(TextReportOf(shot)), "texts", &error);
    ASSERT_TRUE(texts.has_value()) << "the texts of " << referenceName << " were not measured: " << error;
    const Engine::TextLegibilityReport report = Engine::TextLegibilityReport::FromJson(*texts);
    EXPECT_GT(report.runsChecked, 0) << referenceName;
    Engine::Testing::ExpectLegibleReport(report, referenceName);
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
        std::filesystem::temp_directory_path() / ("velmora-" + referenceName + "-actual.png");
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
