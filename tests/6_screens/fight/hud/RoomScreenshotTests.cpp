/*
 * Draws the player's room control into a 1280 x 720 software target and compares the frame with a
 * stored PNG. The fixture points the engine at the content directory and prepares text, sprites,
 * render components and the screen size. The test then opens the squadrons room and its hangar. A
 * render pass installed on the loop draws the stepped frames, and the last of them serves both the
 * picture comparison and the text legibility check.
 */
#include "6_screens/fight/hud/RoomControlTestSupport.h"

#include "5_kit/widgets/Palette.h"
#include "6_screens/fight/hud/DockUI.h"

#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/TextLegibility.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIImage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
using Widgets::WidgetKit;
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using PlayerStatus::BattleshipRoom;

// The player's room control of a pad build in a fight, drawn on the software backend over the
// fight's dark space.
class RoomScreenshotTest : public RoomControlTest {
protected:
    void SetUp() override {
        RoomControlTest::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::TextEngine::Reset();
        Engine::RenderComponents::Register();
        Engine::Sprite::RegisterLoader();
        Engine::Device::SetScreenSize(kWidth, kHeight);
        // The canvas comes from the base SetUp, so the backdrop can only be added after it.
        WidgetKit::Image(WidgetKit::Fill(*canvas, "Space"), Palette::SPACE);
    }
    void TearDown() override {
        Engine::TextEngine::Reset();
        Engine::Device::Reset();
        RoomControlTest::TearDown();
    }

    // In updating mode the frame is written as the new reference and nothing is compared;
    // otherwise a reference that cannot be read fails here. An ASSERT leaves this helper alone, so
    // the test that called it goes on.
    void ExpectMatches(Engine::SoftwareRenderBackend& _backend, const std::string& _name) {
        const std::filesystem::path reference =
            std::filesystem::path(VELMORA_TEST_DATA_DIR) / (_name + ".png");
        std::string error;
        if (Engine::Testing::UpdatingReferences()) {
            ASSERT_TRUE(_backend.SaveScreenshot(reference, error)) << error;
            return;
        }
        const auto expected = Engine::PngFile::Read(reference, error);
        ASSERT_TRUE(expected) << error;
        const Engine::Testing::ImageDifference d = Engine::Testing::Compare(_backend.Target(), *expected, 8);
        const std::filesystem::path actual = Engine::Testing::ActualPictureOf(_name);
        // Saved under the same condition that fails the two checks below, so the failure message
        // has a picture to point to and a passing run writes none.
        if (!d.sameSize || d.differingShare > 0.005) _backend.SaveScreenshot(actual, error);
        EXPECT_TRUE(d.sameSize);
        EXPECT_LE(d.differingShare, 0.005) << "the frame drawn is in " << actual;
    }
};

TEST_F(RoomScreenshotTest, AMagnifiedSquadronsRoomWithItsHangarOpenMatchesItsReference) {
    Engine::SoftwareRenderBackend backend(kWidth, kHeight);
    Engine::RenderPass pass(backend);
    const Engine::Subscription render = pass.Install(loop);
    StartFight();
    const auto out = AddSquadron(*player);
    AddSquadron(*player);
    AddSquadron(*player, "fighter-mk1");
    RoomControlUI& control = PlayerControl();
    // The first squadron goes to dock 0, which leaves dock 1 to open the hangar when it is clicked
    // below.
    std::dynamic_pointer_cast<Dock>(player->BattleshipState().SquadronDocks()[0])->TryDeploying(out, true);
    player->AddCriticalEffect(BattleshipRoom::Hull, CriticalEffectType::fire);
    control.Show(BattleshipRoom::Squadrons, false);
    Frames(12, 0.05f);
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    squadrons.DockUIs()[1]->ClickLeft();
    Frames(20, 0.05f);
    ASSERT_TRUE(squadrons.HangarOpen());
    // The hangar must reach its full width within the 20 frames of 0.05 s, one second in all; a
    // frame caught while it still widens would not match the reference.
    ASSERT_FLOAT_EQ(squadrons.HangarWidth(), squadrons.HangarOpenWidth());
    ExpectMatches(backend, "RoomSquadronsHangarOpen");
    // The dock card of the squadron sent out is set back while it is out, its type letter "S"
    // with it: seen, not read (the dock cards become icons with the icon work).
    Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), "RoomSquadronsHangarOpen", {"S"});
    control.Minify(true);
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
