#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/fight/hud/BattleshipLifeUI.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/CriticalUIManager.h"
#include "6_screens/navigation/view/NavigationHostileCounter.h"
#include "6_screens/navigation/view/ShippedStarMapLayout.h"
#include "6_screens/navigation/view/StarMapScreen.h"
#include "6_screens/navigation/view/StarMapStyle.h"
#include "7_shell/commandcenter/CommandCenterController.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGraphics.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/TextRenderer.h"
#include "2_rules/playerstatus/BattleshipLife.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Navigation::StarMapStyle;

// Screen rectangles at the reference resolution, in pixels from the bottom-left corner.
bool Overlap(const Engine::Rect& _a, const Engine::Rect& _b) {
    return _a.XMin() < _b.XMax() && _b.XMin() < _a.XMax() && _a.YMin() < _b.YMax() && _b.YMin() < _a.YMax();
}

std::string Describe(const Engine::Rect& _rect) {
    return "(" + std::to_string(_rect.x) + ", " + std::to_string(_rect.y) + ") " +
           std::to_string(_rect.width) + " x " + std::to_string(_rect.height);
}

// The star map drawn under the ship's status panel, as the command centre shows them: the
// player's HUD in the command centre's layout on a 1280 x 720 canvas, lowered as on the star map,
// and the star map's captions under the map's camera (720 pixels over 10 units, centred on the
// screen).
class StarMapOverHudTest : public Fight::TestSupport::HudFightTest {
protected:
    void SetUp() override {
        HudFightTest::SetUp();
        Widgets::WidgetKit::RectOf(*canvas).SetSizeDelta({1280, 720});
    }

    // Where the map's camera draws a world point.
    static Engine::Vector2 OnScreen(Engine::Vector3 _world) {
        return {640.0f + _world.x * StarMapStyle::TEXT_PIXELS_PER_UNIT,
                360.0f + _world.y * StarMapStyle::TEXT_PIXELS_PER_UNIT};
    }

    // The player's HUD lowered as on the star map, with the longest row of hull boxes; with its
    // docks (and the hull room) when `_docks`, as a fight shows them, or without them, as the command
    // centre shows the HUD on the star map.
    void ShowTheHud(bool _docks) {
        GameState::SetCurrentScene(SceneName::Navigation, false);
        PlayerStatus::BattleshipLife& life = *player->BattleshipState().BattleshipLife();
        while (life.GetHullPartCount() < Fight::BattleshipLifeUI::MAX_BARS) life.AddLifeBar(30.0f);
        Engine::GameObject& hudObject = Widgets::WidgetKit::Fill(*canvas, "PlayerBattleshipStateUI");
        auto& hud = hudObject.AddComponent<Fight::BattleshipStateUI>();
        hud.Init(player->SharedState(), nullptr);
        // Outside a fight, as the command centre has it, the rooms carry no critical effect.
        if (!_docks) hud.CriticalManager().Init(nullptr);
        hud.SwitchToCommandCenterMode();
        hud.SetDockVisibility(_docks);
        hud.SetTopInset(CommandCenterController::STAR_MAP_HUD_INSET);
        Frames(10, 0.1f, false);
    }

    // The panel's pictures that show, from the canvas's bottom-left corner.
    std::vector<Engine::Rect> PanelPieces() const {
        const Engine::Rect canvasRect =
            Engine::CanvasGraphics::ScreenRect(Widgets::WidgetKit::RectOf(*canvas), nullptr);
        std::vector<Engine::Rect> panel;
        std::vector<Engine::CanvasGraphic> graphics;
        Engine::CanvasGraphics::Collect(*canvas->GetComponent<Engine::Canvas>(), nullptr, graphics);
        for (const Engine::CanvasGraphic& entry : graphics) {
            if (entry.tint.a <= 0.0f || entry.rect == nullptr) continue;
            Engine::Rect rect = Engine::CanvasGraphics::ScreenRect(*entry.rect, nullptr);
            rect.x -= canvasRect.x;
            rect.y -= canvasRect.y;
            if (rect.width > 0.0f && rect.height > 0.0f && rect.XMin() < 640.0f) panel.push_back(rect);
        }
        return panel;
    }
};

// The turn counter's ring and its lines (the turns, what they mean, the turns delayed) keep off
// every part of the ship's status panel: its row of hull boxes at its longest, and its rooms with
// their docks, the hull room's included (shown once a fight is won).
TEST_F(StarMapOverHudTest, TheTurnCounterStandsClearOfTheShipsStatusPanel) {
    ShowTheHud(true);
    const std::vector<Engine::Rect> panel = PanelPieces();
    ASSERT_FALSE(panel.empty());

    Engine::GameObject& map = Engine::SceneManager::CreateScene("StarMap").CreateGameObject("StarMap");
    map.AddComponent<Navigation::StarMapScreen>();
    Frames(1, 0.1f, false);
    const Navigation::NavigationHostileCounter* counter =
        map.GetComponentInChildren<Navigation::NavigationHostileCounter>(true);
    ASSERT_NE(counter, nullptr);
    struct Part {
        std::string name;
        Engine::Rect rect;
    };
    std::vector<Part> parts;
    const Engine::Vector3 centre = counter->transform().Position();
    const float radius = 0.24f * StarMapStyle::TEXT_PIXELS_PER_UNIT + 2.0f;
    const Engine::Vector2 ring = OnScreen(centre);
    parts.push_back({"the ring", {ring.x - radius, ring.y - radius, 2.0f * radius, 2.0f * radius}});
    std::vector<Engine::TextRenderer*> lines;
    counter->gameObject().GetComponentsInChildren(lines, true);
    for (const Engine::TextRenderer* line : lines) {
        if (line->Text().empty() || line->Settings().alignment != Engine::TextAlignment::Left) continue;
        Engine::TextSettings settings = line->Settings();
        const Engine::Vector2 size = Engine::TextEngine::Measure(line->Text(), settings);
        const Engine::Vector2 at = OnScreen(line->transform().Position());
        parts.push_back({line->Text(), {at.x, at.y - size.y / 2.0f, size.x, size.y}});
    }
    ASSERT_GE(parts.size(), 4u) << "the ring and the counter's lines";

    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        for (const Engine::Rect& piece : panel)
            EXPECT_FALSE(Overlap(part.rect, piece))
                << Describe(part.rect) << " over the panel's " << Describe(piece);
    }
}

// The area the shipped star map keeps its systems and their cards to stands beside the ship's
// status panel as the star map shows it (its rooms with their officers' seats, no docks), clear of
// every one of its pictures.
TEST_F(StarMapOverHudTest, TheMapsAreaStandsClearOfTheShipsStatusPanel) {
    ShowTheHud(false);
    const std::vector<Engine::Rect> panel = PanelPieces();
    ASSERT_FALSE(panel.empty());
    const std::unique_ptr<Navigation::StarMapScreen> map = Navigation::Testing::ShippedStarMapScreen();
    const Engine::Rect world = map->MapArea();
    const Engine::Vector2 corner = OnScreen({world.x, world.y, 0.0f});
    const Engine::Rect area{corner.x, corner.y, world.width * StarMapStyle::TEXT_PIXELS_PER_UNIT,
                            world.height * StarMapStyle::TEXT_PIXELS_PER_UNIT};
    ASSERT_GT(area.width, 640.0f);
    for (const Engine::Rect& piece : panel)
        EXPECT_FALSE(Overlap(area, piece))
            << "the map's " << Describe(area) << " over the panel's " << Describe(piece);
}

}  // namespace
}  // namespace Velmora::CommandCenter
