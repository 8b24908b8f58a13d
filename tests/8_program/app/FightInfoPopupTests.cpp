#include "8_program/app/FightSceneFixture.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/TextLegibility.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "2_rules/fight/model/HcoAsteroidField.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/CriticalEffect.h"
#include "5_kit/widgets/Palette.h"
#include "6_screens/fight/hud/CriticalUIManager.h"
#include "6_screens/fight/hud/IHudCommandCenter.h"
#include "6_screens/fight/hud/PlayerCriticalEffectUI.h"
#include "6_screens/fight/screen/FightSceneViews.h"
#include "6_screens/fight/screen/FightScreenLayout.h"
#include "6_screens/infopanels/CriticalInfoPanelUI.h"
#include "6_screens/infopanels/DefaultInfoUI.h"
#include "6_screens/infopanels/SquadronInfoUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/infopanels/WeaponInfoUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Velmora::App {
namespace {

using Testing::FightSceneViewsTest;

// The command centre as the battleship HUD's widgets see it, with its popup on the fight's canvas.
class PopupOnlyCommandCenter : public Fight::IHudCommandCenter {
public:
    explicit PopupOnlyCommandCenter(InfoPanels::UnitInfoPopupUI& _popup) : popup(&_popup) {}
    Fight::IHudInfoPopup* UnitInfoPopup() override { return popup; }
    void ShowCoreSystemPanels(float) override {}
    void HideCoreSystemPanels() override {}

    InfoPanels::UnitInfoPopupUI* popup;
};

InfoPanels::UnitInfoPopupUI* FightCanvasPopup(const Fight::FightController& _controller, const char* _name) {
    Engine::Scene* scene = _controller.gameObject().GetScene();
    for (std::size_t i = 0; scene != nullptr && i < scene->RootCount(); ++i) {
        Engine::GameObject* root = scene->GetRoot(i);
        if (root->Name() != "FightCanvas") continue;
        if (Engine::GameObject* found = root->FindChild(_name))
            return found->GetComponent<InfoPanels::UnitInfoPopupUI>();
    }
    return nullptr;
}

Engine::GameObject* FightCanvasOf(const Fight::FightController& _controller) {
    Engine::Scene* scene = _controller.gameObject().GetScene();
    for (std::size_t i = 0; scene != nullptr && i < scene->RootCount(); ++i)
        if (scene->GetRoot(i)->Name() == "FightCanvas") return scene->GetRoot(i);
    return nullptr;
}

// The frame on a 1280 x 720 screen, legible and as its committed reference.
void ExpectTheFrameLooksLike(const std::string& _name) {
    Engine::RenderComponents::Register();
    Engine::SoftwareRenderBackend backend(1280, 720);
    Engine::RenderPass pass(backend);
    pass.Render();
    Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), _name);
    const std::filesystem::path reference = std::filesystem::path(VELMORA_TEST_DATA_DIR) / (_name + ".png");
    std::string error;
    if (Engine::Testing::UpdatingReferences()) {
        ASSERT_TRUE(backend.SaveScreenshot(reference, error)) << error;
        return;
    }
    const auto expected = Engine::PngFile::Read(reference, error);
    ASSERT_TRUE(expected) << error;
    const Engine::Testing::ImageDifference d = Engine::Testing::Compare(backend.Target(), *expected, 8);
    const std::filesystem::path actual = Engine::Testing::ActualPictureOf(_name);
    if (!d.sameSize || d.differingShare > 0.005) backend.SaveScreenshot(actual, error);
    EXPECT_LE(d.differingShare, 0.005) << "the frame drawn is in " << actual;
}

// The pointer on an asteroid field standing alone in the middle of the paused fight shows the
// field's own block in the popup that follows what is hovered.
TEST_F(FightSceneViewsTest, HoveringAnAsteroidFieldShowsItsBlockBesideIt) {
    const FightScreen::FightSceneViews* wiring = EnterFight();
    ASSERT_NE(wiring, nullptr);
    Fight::Battlefield& battlefield = *Fight::Battlefield::Instance();
    Fight::HexCell* open = nullptr;
    for (int x = 6; x < 12 && open == nullptr; ++x) {
        for (int y = 3; y < 8 && open == nullptr; ++y) {
            Fight::HexCell* cell = battlefield.Grid().GetCellAt(Fight::Coords(x, y));
            if (cell != nullptr && cell->IsEmpty()) open = cell;
        }
    }
    ASSERT_NE(open, nullptr);
    auto field = std::make_shared<Fight::HcoAsteroidField>();
    field->SetPosition(*open);
    battlefield.HcoCreated(field);
    StepFrames(2);

    const Engine::Vector3 at =
        wiring->SpaceCamera()->WorldToScreenPoint(wiring->Grid()->GetCellUIFromCell(open)->Position());
    Point({at.x, at.y});
    StepFrames(20);
    InfoPanels::UnitInfoPopupUI* popup =
        FightCanvasPopup(*Fight::FightController::Instance(), "MovableUnitInfoPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Shown());
    EXPECT_TRUE(popup->IsLinkedTo(*field));
    EXPECT_TRUE(popup->Default()->gameObject().ActiveSelf());
    EXPECT_FALSE(popup->Squadron()->gameObject().ActiveSelf());
    ExpectTheFrameLooksLike("FightAsteroidFieldPopup");
}

// The popup that follows what is hovered, for a field on the battlefield's lowest free cell, keeps
// its bottom edge above the pad's hint row and the pause banner under it, where it ran before.
TEST_F(FightSceneViewsTest, ThePopupOfAUnitLowOnTheBattlefieldStaysAboveTheHintRow) {
    const FightScreen::FightSceneViews* wiring = EnterFight();
    ASSERT_NE(wiring, nullptr);
    Fight::Battlefield& battlefield = *Fight::Battlefield::Instance();
    // The free cell lowest on the screen (screen points count up from the bottom).
    Fight::HexCell* low = nullptr;
    float lowest = 0.0f;
    for (const std::shared_ptr<Fight::HexCell>& cell : battlefield.Grid().Cells()) {
        if (cell == nullptr || !cell->IsEmpty()) continue;
        const Engine::Vector3 at = wiring->SpaceCamera()->WorldToScreenPoint(
            wiring->Grid()->GetCellUIFromCell(cell.get())->Position());
        if (low == nullptr || at.y < lowest) {
            low = cell.get();
            lowest = at.y;
        }
    }
    ASSERT_NE(low, nullptr);
    auto field = std::make_shared<Fight::HcoAsteroidField>();
    field->SetPosition(*low);
    battlefield.HcoCreated(field);
    StepFrames(2);

    const Engine::Vector3 at =
        wiring->SpaceCamera()->WorldToScreenPoint(wiring->Grid()->GetCellUIFromCell(low)->Position());
    Point({at.x, at.y});
    StepFrames(20);
    InfoPanels::UnitInfoPopupUI* popup =
        FightCanvasPopup(*Fight::FightController::Instance(), "MovableUnitInfoPopup");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->Shown());
    ASSERT_TRUE(popup->IsLinkedTo(*field));
    Engine::RectTransform* rect = popup->RectTransform();
    ASSERT_NE(rect, nullptr);
    // Its pivot is its top-left corner, from the canvas's top-left.
    const float bottom = -rect->AnchoredPosition().y + rect->GetRect().height;
    EXPECT_LE(bottom, FightScreen::FightScreenLayout::HEIGHT - FightScreen::FightScreenLayout::PAD_HINTS_TOP)
        << "the popup runs " << bottom << " px down the screen";
    EXPECT_GE(-rect->AnchoredPosition().y, 0.0f) << "the popup stays on the screen";
}

// The pointer on the dock of a deployed battleship weapon shows the weapon's block in the command
// centre's popup.
TEST_F(FightSceneViewsTest, HoveringADeployedWeaponsDockShowsItsWeaponBlock) {
    const FightScreen::FightSceneViews* wiring = EnterFight();
    ASSERT_NE(wiring, nullptr);
    Fight::FightController& controller = *Fight::FightController::Instance();
    Engine::GameObject* canvas = FightCanvasOf(controller);
    ASSERT_NE(canvas, nullptr);
    InfoPanels::UnitInfoPopupUI& popup =
        InfoPanels::UnitInfoPopupUI::Create(*canvas, "HudInfoPopup", false, {0, 0});
    PopupOnlyCommandCenter commandCenter(popup);
    Fight::IHudCommandCenter::Set(&commandCenter);

    PlayerStatus::BattleshipState& ours =
        Fight::Battlefield::Instance()->PlayerBattleship()->BattleshipState();
    ours.AddBattleshipWeaponState("laser-mk1", -1);
    auto weapon = std::dynamic_pointer_cast<Fight::DeployableWeapon>(ours.DeployableWeapons()->back());
    auto dock = std::dynamic_pointer_cast<Fight::Dock>(ours.WeaponDocks()[0]);
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(dock, nullptr);
    dock->StartDeploying(weapon, true, true);
    StepFrames(2);
    Fight::DockUI* dockUI = nullptr;
    for (Fight::DockUI* button : wiring->Hud()->WeaponDockUIGroup().DockUIs())
        if (button->GetDock() == dock.get()) dockUI = button;
    ASSERT_NE(dockUI, nullptr);

    Point(CenterOf(dockUI->gameObject()));
    StepFrames(20);
    EXPECT_TRUE(popup.Shown());
    EXPECT_TRUE(popup.Weapon()->gameObject().ActiveSelf());
    EXPECT_FALSE(popup.Squadron()->gameObject().ActiveSelf());
    EXPECT_EQ(popup.ShownDeployable(), weapon.get());
    ExpectTheFrameLooksLike("FightWeaponDockPopup");
    Fight::IHudCommandCenter::Set(nullptr);
}

// The pointer on the HUD's widget of two fires in the weapons room shows the first one's block in
// the command centre's popup: its name with the count of like criticals, in the critical colours.
TEST_F(FightSceneViewsTest, HoveringACriticalShowsItsBlockInTheCriticalColours) {
    const FightScreen::FightSceneViews* wiring = EnterFight();
    ASSERT_NE(wiring, nullptr);
    // The command centre's popup stands over the player's HUD, as the hub's HUD canvas does.
    Engine::GameObject* canvas = harness.hud->gameObject().Parent();
    ASSERT_NE(canvas, nullptr);
    InfoPanels::UnitInfoPopupUI& popup =
        InfoPanels::UnitInfoPopupUI::Create(*canvas, "HudInfoPopup", false, {0, 0});
    PopupOnlyCommandCenter commandCenter(popup);
    Fight::IHudCommandCenter::Set(&commandCenter);

    auto* player = dynamic_cast<Fight::BattleshipStateForFight*>(
        Fight::Battlefield::Instance()->PlayerBattleship().get());
    ASSERT_NE(player, nullptr);
    Fight::BattleshipStateForFight& ours = *player;
    ours.AddCriticalEffect(PlayerStatus::BattleshipRoom::Weapons, Fight::CriticalEffectType::fire);
    ours.AddCriticalEffect(PlayerStatus::BattleshipRoom::Weapons, Fight::CriticalEffectType::fire);
    const Fight::CriticalEffect* first =
        ours.GetFirstCriticalEffect(Fight::CriticalEffectType::fire, PlayerStatus::BattleshipRoom::Weapons);
    ASSERT_NE(first, nullptr);
    // Both appear one after the other, then the widget shows them.
    StepFrames(150);
    Fight::PlayerCriticalEffectUI* widget = wiring->Hud()->CriticalManager().WidgetFor(*first);
    ASSERT_NE(widget, nullptr);
    ASSERT_FLOAT_EQ(widget->Alpha(), 1.0f);

    Point(CenterOf(widget->gameObject()));
    StepFrames(20);
    EXPECT_TRUE(popup.Shown());
    EXPECT_TRUE(popup.IsLinkedTo(first));
    EXPECT_TRUE(popup.Critical()->gameObject().ActiveSelf());
    EXPECT_FALSE(popup.Squadron()->gameObject().ActiveSelf());
    EXPECT_EQ(popup.Critical()->NameLabel()->Text(), first->TranslatedName() + " x 2");
    const ColorsConfiguration& colors = Widgets::Palette::Colors();
    EXPECT_EQ(popup.Border()->color, colors.CriticalColorDefault());
    ExpectTheFrameLooksLike("FightCriticalPopup");

    // The pointer gone from the widget, the popup goes too.
    Point({640, 360});
    StepFrames(20);
    EXPECT_FALSE(popup.Shown());
    Fight::IHudCommandCenter::Set(nullptr);
}

}  // namespace
}  // namespace Velmora::App
