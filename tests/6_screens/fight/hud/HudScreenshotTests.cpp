#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "5_kit/widgets/Palette.h"
#include "6_screens/battleship/BattleshipDoorController.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/battleship/BattleshipWeaponsDoorController.h"
#include "6_screens/battleship/DyingExplosionController.h"
#include "6_screens/battleship/FinalDeathExplosion.h"
#include "6_screens/battleship/RunningDialogProbe.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/DockUIGroup.h"

#include "1_foundation/definitions/DialogDefinition.h"
#include "1_foundation/engine/Animator.h"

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
#include "1_foundation/engine/UnseededRandom.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
using Widgets::WidgetKit;
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The player's HUD in a fight on the software backend: a squadron out, another in the hangar, a
// weapon reloading, the hull hit, the weapons room hot and a fire in the hull room; the
// battleship's top view in the middle of the screen.
class HudScreenshotTest : public HudFightTest {
protected:
    void SetUp() override {
        HudFightTest::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::TextEngine::Reset();
        Engine::RenderComponents::Register();
        Engine::Sprite::RegisterLoader();
        Engine::Device::SetScreenSize(kWidth, kHeight);
        Engine::UnseededRandom::Seed(7);
        WidgetKit::Image(WidgetKit::Fill(*canvas, "Space"), Palette::SPACE);
        for (int i = 0; i < 60; ++i) {
            const float x = static_cast<float>((i * 317) % kWidth);
            const float y = static_cast<float>((i * 191 + 53) % kHeight);
            WidgetKit::Image(WidgetKit::Rect(*canvas, "Star", {0, 0}, {0, 0}, {2, 2}, {x, y}),
                             {1, 1, 1, 0.4f + 0.4f * static_cast<float>(i % 3) / 2.0f});
        }
        WidgetKit::RectOf(*canvas).SetSizeDelta({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    }
    void TearDown() override {
        Engine::TextEngine::Reset();
        Engine::Device::Reset();
        HudFightTest::TearDown();
    }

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
        if (!d.sameSize || d.differingShare > 0.005) _backend.SaveScreenshot(actual, error);
        EXPECT_TRUE(d.sameSize);
        EXPECT_LE(d.differingShare, 0.005) << "the frame drawn is in " << actual;
    }
};

TEST_F(HudScreenshotTest, TheHudInAFightWithItsHangarAndTheTopViewMatchTheirReferences) {
    Engine::SoftwareRenderBackend backend(kWidth, kHeight);
    Engine::RenderPass pass(backend);
    const Engine::Subscription render = pass.Install(loop);
    StartFight();
    const auto out = AddSquadron(*player);
    AddSquadron(*player, "fighter-mk1");
    const auto weapon = AddWeapon(*player);

    Engine::GameObject& topObject =
        WidgetKit::Rect(*canvas, "TopViz", {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 140}, {180, 40});
    auto& topViz = topObject.AddComponent<BattleshipTopViz>();
    topViz.Build({});
    topViz.Init(player->SharedState(), Palette::Hex(0x3DA5FF));

    Engine::GameObject& hudObject = WidgetKit::Fill(*canvas, "PlayerHud");
    auto& hud = hudObject.AddComponent<BattleshipStateUI>();
    hud.Init(player->SharedState(), nullptr);
    hud.InitForFight(player);
    std::dynamic_pointer_cast<Dock>(player->BattleshipState().SquadronDocks()[0])->TryDeploying(out, true);
    std::dynamic_pointer_cast<Dock>(player->BattleshipState().WeaponDocks()[0])->TryDeploying(weapon, false);
    player->BattleshipState().BattleshipLife()->Decrease(12.0f);
    player->TryAddHeat(PlayerStatus::BattleshipRoom::Weapons, 7.0f);
    player->AddCriticalEffect(PlayerStatus::BattleshipRoom::Hull, CriticalEffectType::fire);
    player->BattleshipState().NotifyRoomStateChange(PlayerStatus::BattleshipRoom::Hull);
    Battlefield::Pause(true);
    Frames(40, 0.1f);
    ExpectMatches(backend, "HudInFight");
    Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), "HudInFight");

    hud.SquadronsDockUIGroup().DockUIs()[1]->ClickLeft();
    Frames(6, 0.1f);  // the hangar's opening takes half a second
    ASSERT_TRUE(hud.SquadronCandidatesPanelUI().ShownOrShowing());
    ExpectMatches(backend, "HudHangarOpen");
    // The dock card of the squadron sent out is set back while it is out, its type letter "S"
    // with it: seen, not read (the dock cards become icons with the icon work).
    Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), "HudHangarOpen", {"S"});

    // The free squadron is chosen: its dock deploys, the squadron doors open.
    for (DeployableCandidateUI* card : hud.SquadronCandidatesPanelUI().Cards()) {
        if (card->DeployCandidate()->LinkedDock() == nullptr) {
            card->CallMainAction();
            break;
        }
    }
    Battlefield::SetNormalSpeed();
    Frames(10, 0.1f);
    ASSERT_EQ(std::string(topViz.WeaponsDoors()[0]->CurrentStateStr()), "Opened");
    ASSERT_TRUE(topViz.SquadronDoors().DoorsAreOpened());
    ExpectMatches(backend, "TopViewDoorsOpen");
    Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), "TopViewDoorsOpen");
    if (Engine::Testing::UpdatingReferences()) GTEST_SKIP() << "wrote the references";
}

// A flagship's wreck after a won fight, during the dialog that follows: its modules blow up one
// after the other under their blasts while the death animation shakes the hull; then the dialog
// destroys it with the final explosion.
TEST_F(HudScreenshotTest, TheWreckBreakingAndItsFinalExplosionMatchTheirReferences) {
    FinalDeathExplosion::Register();
    DyingExplosionController::Register();
    auto dialog = std::make_shared<Dialogs::DialogDefinition>();
    RunningDialogProbe::Set([dialog] { return dialog.get(); });
    Engine::SoftwareRenderBackend backend(kWidth, kHeight);
    Engine::RenderPass pass(backend);
    const Engine::Subscription render = pass.Install(loop);
    BattleshipTopViz::Layout layout;
    layout.modules = 8;
    layout.doorsOnModule = {false, false, false, false, true, true};
    layout.deathAnimation = "animations/BattleshipTopVizDeath";
    layout.finalDeathExplosionPrefabId = "battleship-final-death-explosion";
    layout.finalDeathExplosionAnchor = {40, 0};
    layout.finalDeathExplosionScale = 1.25f;
    Engine::GameObject& topObject =
        WidgetKit::Rect(*canvas, "Wreck", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 180}, {0, 0});
    auto& wreck = topObject.AddComponent<BattleshipTopViz>();
    wreck.Build(layout);
    wreck.Init(enemy->SharedState(), Palette::Hex(0xFF5A4E));
    Frames(2, 0.05f, false);
    wreck.Die();
    // A fifth of a second into the third module's blast.
    for (int i = 0; i < 200 && wreck.BrokenModulesCount() < 3; ++i) Frames(1, 0.05f, false);
    Frames(4, 0.05f, false);
    ASSERT_TRUE(wreck.Animator()->Enabled());
    ASSERT_EQ(wreck.BrokenModulesCount(), 3);
    ExpectMatches(backend, "TopViewWreckBreaking");
    wreck.FinalDestruction();
    Frames(10, 0.05f, false);  // half a second into the final explosion
    ASSERT_TRUE(topObject.ActiveSelf()) << "the wreck is still there";
    ExpectMatches(backend, "TopViewFinalExplosion");
    RunningDialogProbe::Reset();
    if (Engine::Testing::UpdatingReferences()) GTEST_SKIP() << "wrote the references";
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
