#include "app/ExecutableRun.h"

#include "engine/PngFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The fight's outlines in the executable, over the committed "AtAnAmbush" run continued from the
// main menu into its pirate ambush, opened paused.
class FightContoursTest : public GameFolderTest {
protected:
    FightContoursTest() : GameFolderTest("velmora-contours-") {}
};

// How many pixels of the box (from the top-left corner) are the outline's accent blue.
int AccentPixels(const Engine::Image& _image, int _x0, int _y0, int _x1, int _y1) {
    int count = 0;
    for (int y = _y0; y < _y1; ++y) {
        for (int x = _x0; x < _x1; ++x) {
            const std::uint8_t* p = _image.Pixel(x, y);
            if (p[2] > 180 && p[2] > p[0] + 80) ++count;
        }
    }
    return count;
}

// The pointer rests on the enemy's fighter (AmbushHoverSquadron.json): its ships are ringed in
// the accent colour over the battlefield, though the squadron itself is drawn in the enemy's red.
TEST_F(FightContoursTest, TheHoveredEnemySquadronIsOutlined) {
    CopyFixture("AtAnAmbush");
    const std::filesystem::path content = folder / "content";
    std::filesystem::copy(VELMORA_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::filesystem::path picture = folder / "FightContoursHoveredSquadron.png";
    RunRequest request;
    request.args = {"--headless", "--frames",      "1330",          "--data-dir",
                    data.string(), "--content-dir", content.string(), "--replay",
                    TestDataPath("AmbushHoverSquadron.json").string()};
    AddScreenshotArgs(request.args, picture);
    request.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    const RunResult run = RunVelmora(request, folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("Started Fight"));
    EXPECT_THAT(run.err, Not(HasSubstr("Renderer is null for")));
    EXPECT_THAT(UnexplainedFaults(run), ::testing::IsEmpty());
    std::string error;
    const auto image = Engine::PngFile::Read(picture, error);
    ASSERT_TRUE(image) << error;
    // The fighter's cell, at the pointer (826, 423 from the bottom).
    EXPECT_GT(AccentPixels(*image, 790, 265, 865, 330), 15);
    // The enemy's other squadron, not hovered, has none.
    EXPECT_EQ(AccentPixels(*image, 800, 352, 850, 395), 0);
    ExpectLooksLike(picture, "FightContoursHoveredSquadron.png");
}

}  // namespace
}  // namespace Velmora::App::Testing
