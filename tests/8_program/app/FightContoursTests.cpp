#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/PngFile.h"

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
class FightContoursTest : public ScriptedPlayTest {
protected:
    FightContoursTest() : ScriptedPlayTest("velmora-contours-") {}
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

// How many pixels of the box (from the top-left corner) are the contour's amber.
int AmberPixels(const Engine::Image& _image, int _x0, int _y0, int _x1, int _y1) {
    int count = 0;
    for (int y = _y0; y < _y1; ++y) {
        for (int x = _x0; x < _x1; ++x) {
            const std::uint8_t* p = _image.Pixel(x, y);
            if (p[0] > 200 && p[1] > 140 && p[1] < 200 && p[2] < 80) ++count;
        }
    }
    return count;
}

// One run of AmbushHoverSquadron.json, two pictures. At frame 1330 the pointer rests on the
// enemy's fighter: its ships are ringed in the accent colour over the battlefield, though the
// squadron itself is drawn in the enemy's red. Then the player's two fighters are sent out from
// the hangar (dock 1 at 1340, its first card at 1380; dock 2 at 1400, its card at 1440), the
// fight resumes at 1450 with the pointer off the grid, and at 1950 it is paused again: the first
// squadron's target line runs to the enemy fighter it attacks, in the player's blue, outlined by
// the contours' target-line pass.
TEST_F(FightContoursTest, TheHoveredEnemySquadronIsOutlinedAndASquadronsTargetLineToo) {
    CopyFixture("AtAnAmbush");
    const std::filesystem::path content = CopyContent();
    const std::filesystem::path hovered = folder / "FightContoursHoveredSquadron.png";
    const std::filesystem::path targetLine = folder / "FightContoursTargetLine.png";
    const RunResult run = PlayWith(1980, {.script = TestDataPath("AmbushHoverSquadron.json"),
                                          .content = content,
                                          .shot = targetLine,
                                          .args = {"--shot", "1330:" + hovered.string()}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("Started Fight"));
    EXPECT_THAT(run.err, Not(HasSubstr("Renderer is null for")));
    // The root scene's pointer feedback is there when each launched squadron's selection ends.
    EXPECT_THAT(UnexplainedFaults(run), ::testing::IsEmpty());
    std::string error;
    const auto image = Engine::PngFile::Read(hovered, error);
    ASSERT_TRUE(image) << error;
    // The fighter's cell, at the pointer (826, 423 from the bottom).
    EXPECT_GT(AccentPixels(*image, 790, 265, 865, 330), 15);
    // The enemy's other squadron, not hovered, has none.
    EXPECT_EQ(AccentPixels(*image, 800, 352, 850, 395), 0);
    ExpectLooksLike(hovered, "FightContoursHoveredSquadron.png");

    const auto lined = Engine::PngFile::Read(targetLine, error);
    ASSERT_TRUE(lined) << error;
    // The line between the player's squadron (406, 515) and the enemy fighter (578, 515), its
    // outline above and below it; the cells above it have none.
    EXPECT_GT(AmberPixels(*lined, 450, 510, 560, 520), 150);
    EXPECT_EQ(AmberPixels(*lined, 450, 440, 560, 500), 0);
    ExpectLooksLike(targetLine, "FightContoursTargetLine.png");
}

}  // namespace
}  // namespace Velmora::App::Testing
