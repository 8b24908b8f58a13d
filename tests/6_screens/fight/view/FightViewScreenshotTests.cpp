/*
 * Draws staged fights with the software renderer and compares each frame with a reference picture
 * in the test data. Each test starts the fight, places its squadrons or shots, pauses the
 * battlefield, turns the grid overlay on and ends in `ExpectLooksLike`. Frames are stepped after
 * the pause too, which gives bars, paths and warnings time to appear while the fight stands still.
 * The fixture's fixed random seed and manual clock keep the frames repeatable.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/TextLegibility.h"

#include "6_screens/fight/view/BossSuperPowerViz.h"
#include "6_screens/fight/view/HcoSquadronShipViz.h"
#include "6_screens/fight/view/HcoUI.h"
#include "6_screens/fight/view/HexPathUI.h"
#include "6_screens/fight/view/IncomingDangerViz.h"
#include "6_screens/fight/view/ProjectileViz.h"
#include "6_screens/fight/view/ShieldViz.h"

#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/definitions/EnvironmentDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/ProjectileData.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextEngine.h"
#include "2_rules/fight/model/Environment.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/fight/flow/BossSuperPower.h"
#include "5_kit/widgets/WidgetKit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmora::Fight {

using Widgets::WidgetKit;
namespace {

using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;

// Used for both the device's screen and the render target, which have to agree. Changing either
// number also means drawing the reference pictures again, since a different size fails the
// comparison.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A fixed place a shot flies from or to.
class Spot : public IWithPosition {
public:
    explicit Spot(Engine::Vector3 _position) : position(_position) {}
    Engine::Vector3 Position() const override { return position; }
    Engine::Vector3 position;
};

class FightViewScreenshotTest : public TestSupport::FightViewTest {
protected:
    // The base goes first, because it resets the engine and creates the fight that the camera set
    // up here looks at.
    void SetUp() override {
        FightViewTest::SetUp();
        Engine::TextEngine::Reset();
        Engine::RenderComponents::Register();
        Engine::Device::SetScreenSize(kWidth, kHeight);
        Engine::GameObject& cameraObject =
            Engine::SceneManager::CreateScene("FightCamera").CreateGameObject("Camera");
        cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 3.9f;
        camera.clearFlags = Engine::CameraClearFlags::SolidColor;
        camera.backgroundColor = {0.043f, 0.063f, 0.125f, 1.0f};
    }
    // Undoes the static text and screen state first and leaves the scenes to the base, the reverse
    // of `SetUp`.
    void TearDown() override {
        Engine::TextEngine::Reset();
        Engine::Device::Reset();
        FightViewTest::TearDown();
    }

    // A shot caught in flight at `_at`, on its way to `_to`.
    void Shoot(Engine::Vector3 _at, Engine::Vector3 _to, Team _team) {
        ProjectileViz& shot = ProjectileViz::Create(hub->HcoHolder());
        // Both spots are temporaries that end with this statement, so they serve as start and end
        // only during the call.
        shot.FakeInit(Spot(_at), nullptr, Spot(_to), 4.0f, true, _team);
    }

    // Draws one more frame, checks that its texts are legible, then compares it with `_name`.png
    // or, when references are being updated, writes that file instead. `_knownFaintTexts` is
    // handed to the legibility check. Put state assertions before the call: a failed `ASSERT` in
    // the test then also keeps a wrong picture from being stored as the reference.
    void ExpectLooksLike(const std::string& _name,
                         std::initializer_list<std::string_view> _knownFaintTexts = {}) {
        Engine::SoftwareRenderBackend backend(kWidth, kHeight);
        Engine::RenderPass pass(backend);
        {
            // The block ends the subscription after a single frame, so the pass is out of the loop
            // before its result is examined. Pass and backend live outside it because the frame
            // and its pixels are read afterwards.
            const Engine::Subscription render = pass.Install(loop);
            StepFrames(1);
        }
        // Comes before the update branch, so a text that cannot be read is reported even while
        // references are being rewritten.
        Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), _name, _knownFaintTexts);
        const std::filesystem::path reference =
            std::filesystem::path(VELMORA_TEST_DATA_DIR) / (_name + ".png");
        std::string error;
        if (Engine::Testing::UpdatingReferences()) {
            ASSERT_TRUE(backend.SaveScreenshot(reference, error)) << error;
            return;
        }
        const auto expected = Engine::PngFile::Read(reference, error);
        ASSERT_TRUE(expected) << error;
        const Engine::Testing::ImageDifference d = Engine::Testing::Compare(backend.Target(), *expected, 8);
        const std::filesystem::path actual = Engine::Testing::ActualPictureOf(_name);
        // Saves the drawn frame exactly when one of the two expectations below fails. A share of
        // 0.002 itself passes both here and there; at 1280 x 720 that is about 1,843 of 921,600
        // pixels.
        if (!d.sameSize || d.differingShare > 0.002) backend.SaveScreenshot(actual, error);
        EXPECT_TRUE(d.sameSize);
        EXPECT_LE(d.differingShare, 0.002) << "the frame drawn is in " << actual;
    }
};

TEST_F(FightViewScreenshotTest, APausedFightShowsTheGridBothBattleshipsSquadronsAPathAnArcAndShots) {
    StartFight();
    player->BattleshipState().AddRoomHeat(BattleshipRoom::Weapons, 7.0f);
    player->BattleshipState().AddRoomHeat(BattleshipRoom::Hull, 3.0f);
    enemy->BattleshipState().AddRoomHeat(BattleshipRoom::Squadrons, 9.0f);
    // Drones on the move, a frigate with the enemy fighters in its range.
    const auto drones = AddSquadron({2, 5}, Team::player, "drone-mk1");
    const auto frigate = AddSquadron({5, 4}, Team::player, "frigate-mk1");
    const auto fighters = AddSquadron({8, 3}, Team::enemy, "fighter-mk1");
    ASSERT_NE(drones, nullptr);
    ASSERT_NE(frigate, nullptr);
    ASSERT_NE(fighters, nullptr);
    for (const auto& squadron : {drones, frigate, fighters}) {
        squadron->SetMaxShield(4.0f);
        squadron->SetCurrentShield(4.0f);
    }
    // Ordered before the seconds below, so the drones are under way, with path still ahead of
    // them, when the fight is paused.
    drones->MoveTo(grid->GetCellAt(Coords(10, 7)), false);
    // Long enough for the squadrons' arrival protection to end and their shields to come up.
    StepSeconds(3.0f);
    Battlefield::Pause(true);
    overlay->StartShowing();
    // Read after the pause, so that the squadrons stay where the shots are aimed.
    const Engine::Vector3 frigateAt = frigate->Position();
    const Engine::Vector3 fightersAt = fighters->Position();
    // Start plus 0.55 of the way to the target lies just past the middle, and the small offset
    // takes the shot off the straight line. The next two are placed in the same way at 0.3 and,
    // from the other side, 0.4.
    Shoot(frigateAt + (fightersAt - frigateAt) * 0.55f + Engine::Vector3{0.0f, 0.25f, 0.0f}, fightersAt,
          Team::player);
    Shoot(frigateAt + (fightersAt - frigateAt) * 0.3f + Engine::Vector3{0.1f, -0.2f, 0.0f}, fightersAt,
          Team::player);
    Shoot(fightersAt + (frigateAt - fightersAt) * 0.4f + Engine::Vector3{0.0f, -0.3f, 0.0f}, frigateAt,
          Team::enemy);
    // This one starts near a cell that holds no squadron of the test.
    Shoot(grid->GetCellAt(Coords(10, 1))->Position() + Engine::Vector3{-0.4f, -0.3f, 0.0f}, frigateAt,
          Team::enemy);
    StepSeconds(2.0f);
    // Names the missing part directly, where the picture alone would only report differing pixels.
    ASSERT_TRUE(hub->GetSquadronVizFromSquadron(drones.get())->GetHexPathUI()->IsVisible());
    ASSERT_TRUE(hub->GetSquadronVizFromSquadron(frigate.get())->IsRangedTargetShown());
    ExpectLooksLike("PausedFight");
}

// The shots of each class of battleship weapon, caught in flight side by side, each side's row
// in its colour: the plain bolt, the laser's beam, the missile's dart in its smoke, flak's pellets,
// the tesla's jagged arc and the mine layer's ringed mine.
TEST_F(FightViewScreenshotTest, EachWeaponClassShotLooksItsOwn) {
    StartFight();
    Battlefield::Pause(true);
    overlay->StartShowing();
    using Look = ProjectileViz::Look;
    const Look looks[] = {Look::Basic, Look::Laser, Look::Missile, Look::Flak, Look::Tesla, Look::Mine};
    for (int row = 0; row < 2; ++row) {
        const Team team = row == 0 ? Team::player : Team::enemy;
        for (int i = 0; i < 6; ++i) {
            // Columns 2, 4, 6, 8, 10 and 12, the last being the final column of the 13-wide grid.
            // A seventh look would need column 14, so it takes another spacing as well as a higher
            // loop limit.
            const Engine::Vector3 at = grid->GetCellAt(Coords(2 + 2 * i, 3 + 2 * row))->Position();
            // Players shoot to the right and enemies to the left, so the two rows also show each
            // look in both directions.
            const Engine::Vector3 to = at + Engine::Vector3{row == 0 ? 2.0f : -2.0f, 0.6f, 0.0f};
            ProjectileViz& shot = ProjectileViz::Create(hub->HcoHolder());
            shot.FakeInit(Spot(at), nullptr, Spot(to), 4.0f, true, team);
            shot.SetLook(looks[i]);
        }
    }
    StepFrames(4);
    ExpectLooksLike("WeaponClassShots");
}

TEST_F(FightViewScreenshotTest, AHoveredSquadronShowsItsLifeBarShieldPipsAndRangeWithDamagePerSecond) {
    StartFight();
    const auto frigate = AddSquadron({5, 4}, Team::player, "frigate-mk1");
    const auto fighters = AddSquadron({9, 2}, Team::enemy, "fighter-mk1");
    ASSERT_NE(frigate, nullptr);
    ASSERT_NE(fighters, nullptr);
    frigate->SetMaxShield(5.0f);
    frigate->SetCurrentShield(3.0f);
    StepSeconds(1.0f);
    Battlefield::Pause(true);
    overlay->StartShowing();
    // Set after the pause, so that no hit can change the life between here and the picture.
    frigate->SetLife(28.0f);
    frigate->SetHovered(true);
    StepSeconds(1.0f);
    const HcoUI* hud = hub->GetHcoUIFromHco(frigate.get());
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->IsRangeShown());
    // Pips follow the current shield of 3, not the maximum of 5.
    ASSERT_EQ(hud->ShownShieldPips(), 3);
    // The range cells' damage-per-second labels are set back with their cells (2.2 : 1) now that
    // faded texts are judged too; they are to be drawn readable when the fight's layout is reworked.
    ExpectLooksLike("HoveredSquadron", {"3", "4.8"});
}

TEST_F(FightViewScreenshotTest, AFightInAMeteorShowerShowsTheIncomingMeteorsAndTheBossPower) {
    StartFight();
    const auto* meteors =
        GameConfig::GetDefinition<EnvironmentDefinition>(DatabaseType::Environments, "meteor-shower");
    ASSERT_NE(meteors, nullptr);
    battlefield->AddUpdatable(std::make_shared<Environment>(
        EnvironmentType::Meteor,
        std::shared_ptr<const EnvironmentDefinition>(std::shared_ptr<void>(), meteors)));
    // The fixture already made this call while the battlefield had no environment. It is repeated
    // now that there is one.
    hub->InitAfterFightBuilt();
    ASSERT_NE(AddSquadron({3, 5}, Team::player, "frigate-mk1"), nullptr);
    ASSERT_NE(AddSquadron({9, 3}, Team::enemy, "fighter-mk1"), nullptr);

    Engine::GameObject& canvas = Engine::SceneManager::CreateScene("Hud").CreateGameObject("Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    BossSuperPowerViz& widget = BossSuperPowerViz::Create(WidgetKit::Fill(canvas, "Hud"));
    const auto definition = Velmora::TestSupport::DefinitionFromJson<BossSuperPowerDefinition>(
        R"({"id": "boss-power-church-freeze", "icon": "icons/boss-power-church-freeze",
            "bossSuperWeaponType": 0, "timerDuration": 45, "warnDuration": 5})");
    const auto power = std::make_shared<BossSuperPower>(*definition, nullptr);
    widget.AttachTo(power);
    // The power is not added to the battlefield, so the test moves its timer by hand: 13 of 45
    // seconds leave 32, well short of the 5-second warning.
    power->Update(13.0f);

    // The opening strikes are on their way: about a second in, the meteors fly towards their cells.
    StepSeconds(1.2f);
    // Pausing any later risks the meteors having landed, and with them gone there would be no
    // warnings to draw.
    Battlefield::Pause(true);
    overlay->StartShowing();
    StepSeconds(2.0f);
    std::vector<IncomingDangerViz*> warnings;
    hub->IncomingDangerHolder().GetComponentsInChildren(warnings, false);
    ASSERT_FALSE(warnings.empty());
    ASSERT_TRUE(widget.ContentActive());
    ExpectLooksLike("MeteorShowerAndBossPower");
}

}  // namespace
}  // namespace Velmora::Fight
