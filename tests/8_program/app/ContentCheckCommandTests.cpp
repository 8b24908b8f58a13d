#include "8_program/app/ExecutableRun.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// `velmora --check-content [DIR]`, as a content author runs it.
class ContentCheckCommand : public GameFolderTest {
protected:
    ContentCheckCommand() : GameFolderTest("velmora-check-content-") {}

    RunResult Run(std::vector<std::string> args) {
        RunRequest request;
        request.args = std::move(args);
        request.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        return RunVelmora(request, folder);
    }

    // A copy of the shipped content beside the run, with a file of it edited as JSON.
    std::filesystem::path BrokenCopy(
        const std::vector<std::pair<std::string, void (*)(Engine::Json&)>>& _edits) {
        const std::filesystem::path copy = folder / "content";
        std::filesystem::copy(VELMORA_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
        for (const auto& [file, edit] : _edits) {
            Engine::Json json = Engine::Json::parse(ReadWhole(copy / file));
            edit(json);
            std::ofstream(copy / file, std::ios::trunc) << json.dump(2);
        }
        return copy;
    }
};

TEST_F(ContentCheckCommand, TheShippedContentHoldsTogether) {
    // The content the game reads by default, and the same folder named.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--check-content"},
          std::vector<std::string>{"--check-content", VELMORA_CONTENT_DIR}}) {
        const RunResult run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_THAT(run.out, HasSubstr("holds together: no fault"));
        EXPECT_THAT(run.err, IsEmpty());
    }
}

TEST_F(ContentCheckCommand, ABrokenCopyIsReportedWithFileAndPosition) {
    const std::filesystem::path copy = BrokenCopy({
        {"definitions/FightConfigurations.json",
         [](Engine::Json& _json) { _json["entries"][1]["aiConfigurationId"] = "ai-missing"; }},
        {"scenes/Fight.json",
         [](Engine::Json& _json) {
             // The fight's lights lose their back light, which the fight's lights set-up requires.
             Engine::Json& lights = _json["objects"][1]["children"];
             for (auto it = lights.begin(); it != lights.end(); ++it) {
                 if ((*it)["name"] == "BackDiffuseLight") {
                     lights.erase(it);
                     break;
                 }
             }
         }},
    });
    // An animation cut in its middle, as a damaged install leaves it.
    const std::filesystem::path animation = copy / "animations" / "AnimatedDialogView.json";
    const std::string whole = ReadWhole(animation);
    std::ofstream(animation, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    const RunResult run = Run({"--check-content", copy.string()});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_THAT(run.out,
                HasSubstr("definitions/FightConfigurations.json: entries[1].aiConfigurationId: no AiConfigs "
                          "definition 'ai-missing'\n"));
    EXPECT_THAT(run.out,
                HasSubstr("scenes/Fight.json: requires[5]: the required part 'FightLights/BackDiffuseLight' "
                          "is not in the layout\n"));
    EXPECT_THAT(run.out,
                ::testing::ContainsRegex("animations/AnimatedDialogView.json:[0-9]+:[0-9]+: parse error"));
    EXPECT_THAT(run.out, HasSubstr("velmora: the content in " + copy.string() + " has 3 faults"));
    // The faults are the report, not log lines.
    EXPECT_THAT(run.err, Not(HasSubstr("[Error]")));
}

TEST_F(ContentCheckCommand, ABadArgumentIsRefusedWithStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const std::string missing = (folder / "nowhere").string();
    const Case cases[] = {
        {{"--check-content", missing}, "--check-content \"" + missing + "\" is not a folder"},
        {{"--check-content", "--frames", "10"},
         "--check-content plays no game: it does not go with --frames"},
        {{"--check-content", VELMORA_CONTENT_DIR, "--content-dir", VELMORA_CONTENT_DIR},
         "names its folder once"},
    };
    for (const Case& c : cases) {
        const RunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.error;
        EXPECT_THAT(run.err, HasSubstr(c.error));
    }
}

// An installed game (P/bin/velmora) reads the content installed beside its folder, whatever the
// working directory holds: P/share/velmora first, then a P/content of a folder copied whole, then
// the build's own. The content check names the folder it read.
TEST_F(ContentCheckCommand, AnInstalledGameReadsTheContentBesideItsOwnFolder) {
    struct Case {
        const char* name;
        std::vector<std::string> folders;  // under the prefix, each the shipped content
        std::vector<std::string> emptyFolders;
        std::string read;  // under the prefix; empty: the build's content
    };
    const Case cases[] = {
        {"installed", {"share/velmora"}, {}, "share/velmora"},
        {"copied whole", {"content"}, {}, "content"},
        {"both", {"content", "share/velmora"}, {}, "share/velmora"},
        {"an empty share/velmora", {"content"}, {"share/velmora"}, "content"},
        {"none", {}, {"share/velmora"}, ""},
    };
    // The working directory has content of its own, which must not be taken.
    const std::filesystem::path elsewhere = folder / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directory_symlink(VELMORA_CONTENT_DIR, elsewhere / "content");
    // The executable finds itself through /proc/self/exe, which a symbolic link would resolve to
    // the build's copy: a hard link (or a copy) stands where an installed one would.
    const std::filesystem::path installed = folder / "prefix";
    std::filesystem::create_directories(installed / "bin");
    std::error_code ec;
    std::filesystem::create_hard_link(VELMORA_EXECUTABLE, installed / "bin" / "velmora", ec);
    if (ec) std::filesystem::copy_file(VELMORA_EXECUTABLE, installed / "bin" / "velmora");
    for (const Case& c : cases) {
        std::filesystem::remove_all(installed / "share");
        std::filesystem::remove_all(installed / "content");
        std::filesystem::create_directories(installed / "share");
        for (const std::string& content : c.folders)
            std::filesystem::create_directory_symlink(VELMORA_CONTENT_DIR, installed / content);
        for (const std::string& empty : c.emptyFolders)
            std::filesystem::create_directories(installed / empty);

        RunRequest request;
        request.args = {"--check-content"};
        request.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        request.program = installed / "bin" / "velmora";
        request.workingDirectory = elsewhere;
        const RunResult run = RunVelmora(request, folder);
        const std::string read =
            c.read.empty() ? std::string(VELMORA_CONTENT_DIR) : (installed / c.read).string();
        EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.out << run.err;
        EXPECT_THAT(run.out, HasSubstr("the content in " + read + " holds together")) << c.name;
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
