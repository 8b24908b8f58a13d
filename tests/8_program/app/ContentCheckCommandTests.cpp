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
    const RunResult run = Run({"--check-content", copy.string()});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_THAT(run.out,
                HasSubstr("definitions/FightConfigurations.json: entries[1].aiConfigurationId: no AiConfigs "
                          "definition 'ai-missing'\n"));
    EXPECT_THAT(run.out,
                HasSubstr("scenes/Fight.json: requires[5]: the required part 'FightLights/BackDiffuseLight' "
                          "is not in the layout\n"));
    EXPECT_THAT(run.out, HasSubstr("velmora: the content in " + copy.string() + " has 2 faults"));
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

}  // namespace
}  // namespace Velmora::App::Testing
