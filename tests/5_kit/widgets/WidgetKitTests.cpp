/*
 * Builds stars, panels, a button and a space canvas through WidgetKit in a live scene, then reads
 * the made objects back by child index, rect and image. The order in which the builders add
 * children is therefore part of what these tests fix. StarPlaces turns a field into a list that
 * can be compared, so that two builds can be held against each other. The palette test needs no
 * scene and compares the colour constants with 8-bit channel values.
 */
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/GenericButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace Velmora::Widgets {
namespace {

class WidgetKitTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = &Engine::SceneManager::CreateScene("Widgets");
    }

    // Names need not be unique: the star test makes two objects called "Stars" in the same scene.
    Engine::GameObject& NewObject(const std::string& _name) { return scene->CreateGameObject(_name); }

    // Null until SetUp has run; gtest makes a new fixture object for each test, so no test sees
    // another's pointer.
    Engine::Scene* scene = nullptr;
};

// The stars' places, in the order they were made.
std::vector<std::pair<float, float>> StarPlaces(Engine::GameObject& _field) {
    std::vector<std::pair<float, float>> places;
    for (std::size_t i = 0; i < _field.ChildCount(); ++i) {
        // Places are kept as pairs because std::pair brings the ordering that the std::set of
        // distinct places needs.
        const Engine::Vector2 p = WidgetKit::RectOf(*_field.GetChild(i)).AnchoredPosition();
        places.emplace_back(p.x, p.y);
    }
    return places;
}

TEST_F(WidgetKitTest, AStarFieldKeepsItsStarsFaintSmallAndInsideItsAreaTheSameOnEveryBuild) {
    const Engine::Vector2 area{1280, 720};
    for (const StarSpread spread : {StarSpread::Plastic, StarSpread::GoldenBands}) {
        Engine::GameObject& field = NewObject("Stars");
        WidgetKit::StarField(field, area, 90, spread);
        ASSERT_EQ(field.ChildCount(), 90u);
        std::set<std::pair<float, float>> distinct;
        for (std::size_t i = 0; i < field.ChildCount(); ++i) {
            Engine::GameObject& star = *field.GetChild(i);
            const Engine::RectTransform& rect = WidgetKit::RectOf(star);
            const Engine::Vector2 p = rect.AnchoredPosition();
            // Places count from the middle of the area, so the limits are half of it: 640 across
            // and 360 up or down. Only the place is bounded; the star's own size is not added.
            EXPECT_LE(std::abs(p.x), area.x / 2) << i;
            EXPECT_LE(std::abs(p.y), area.y / 2) << i;
            EXPECT_TRUE(rect.SizeDelta().x == 1.0f || rect.SizeDelta().x == 2.0f) << i;
            const Engine::UIImage* image = star.GetComponent<Engine::UIImage>();
            ASSERT_NE(image, nullptr);
            EXPECT_GE(image->color.a, 0.4f) << i;
            EXPECT_LE(image->color.a, 0.8f) << i;
            EXPECT_EQ(image->color.r, Palette::TEXT.r);
            // Exact floats go in, so two stars fall together only when both coordinates are equal;
            // near neighbours still count as two.
            distinct.insert({p.x, p.y});
        }
        EXPECT_EQ(distinct.size(), 90u) << "two stars on one place";

        // The second field is a new object built with the same arguments, so equal lists show that
        // neither the object nor an earlier build changes the places or their order.
        Engine::GameObject& again = NewObject("Again");
        WidgetKit::StarField(again, area, 90, spread);
        EXPECT_EQ(StarPlaces(again), StarPlaces(field));
    }
    Engine::GameObject& plastic = NewObject("Plastic");
    Engine::GameObject& bands = NewObject("Bands");
    // Area and count are the same for both, which leaves the spread as the only cause of a
    // difference.
    WidgetKit::StarField(plastic, area, 40, StarSpread::Plastic);
    WidgetKit::StarField(bands, area, 40, StarSpread::GoldenBands);
    EXPECT_NE(StarPlaces(plastic), StarPlaces(bands)) << "each screen keeps its own sky";
}

TEST_F(WidgetKitTest, PanelsAndTheButtonAreFramedOnePixelAroundTheirInsideAndOnlyTheirBoxesTakeThePointer) {
    Engine::GameObject& root = NewObject("Root");
    Engine::GameObject& panel = WidgetKit::Panel(root, "Panel", {200, 100}, {10, 20});
    EXPECT_EQ(WidgetKit::RectOf(panel).AnchoredPosition().x, 10.0f);
    EXPECT_EQ(WidgetKit::RectOf(panel).SizeDelta().y, 100.0f);
    ASSERT_EQ(panel.ChildCount(), 1u);
    Engine::GameObject& inside = *panel.GetChild(0);
    // The inside's size is relative to the panel's: 200 - 2 = 198 wide, which leaves one pixel of
    // the border-coloured panel on each side.
    EXPECT_EQ(WidgetKit::RectOf(inside).SizeDelta().x, -2.0f);
    EXPECT_EQ(panel.GetComponent<Engine::UIImage>()->color.b, Palette::BORDER.b);
    EXPECT_EQ(inside.GetComponent<Engine::UIImage>()->color.a, Palette::PANEL.a);
    EXPECT_TRUE(inside.GetComponent<Engine::UIImage>()->raycastTarget)
        << "a panel keeps clicks from what is under it";

    UI::GenericButton& button = WidgetKit::TextButton(root, "Button", {160, 40}, {}, "Go");
    const Engine::UIImage* frame = button.gameObject().GetComponent<Engine::UIImage>();
    ASSERT_NE(frame, nullptr);
    // The frame catches the pointer for the whole button; the fill and the label above it must
    // not, as checked below.
    EXPECT_TRUE(frame->raycastTarget);
    EXPECT_EQ(frame->color.g, Palette::ACCENT.g);
    ASSERT_NE(button.targetGraphic.Get(), nullptr);
    EXPECT_EQ(button.targetGraphic->color.a, 1.0f) << "the button's fill is opaque";
    EXPECT_FALSE(button.targetGraphic->raycastTarget);
    // The label is found as the second child, so a change in the order of the button's children
    // has to be followed here.
    const Engine::UIText* label = button.gameObject().GetChild(1)->GetComponent<Engine::UIText>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->raycastTarget);
    EXPECT_EQ(label->Text(), "Go");

    // The backdrop is child 0 and the star field child 1; the 12 passed in comes back as the
    // number of stars.
    Engine::GameObject& canvas = WidgetKit::SpaceCanvas(NewObject("Screen"), 12);
    const Engine::UIImage* space = canvas.GetChild(0)->GetComponent<Engine::UIImage>();
    ASSERT_NE(space, nullptr);
    EXPECT_FALSE(space->raycastTarget) << "deep space lets the pointer through";
    EXPECT_EQ(space->color.r, Palette::SPACE.r);
    EXPECT_EQ(canvas.GetChild(1)->ChildCount(), 12u);
}

TEST(PaletteTest, TheNamedColoursAreTheArtDirectionsHexCodes) {
    const struct {
        Engine::Color colour;
        int r, g, b;
    } cases[] = {{Palette::SPACE, 0x0B, 0x10, 0x20},     {Palette::PANEL, 0x14, 0x1B, 0x2D},
                 {Palette::BORDER, 0x2A, 0x35, 0x50},    {Palette::TEXT, 0xE8, 0xEC, 0xF4},
                 {Palette::SECONDARY, 0x9A, 0xA6, 0xBF}, {Palette::ACCENT, 0x3D, 0xA5, 0xFF},
                 {Palette::ALLIED, 0x5B, 0xD1, 0x8B},    {Palette::ENEMY, 0xFF, 0x5A, 0x4E},
                 {Palette::NEUTRAL, 0x8A, 0x93, 0xA6},   {Palette::WARNING, 0xFF, 0xB0, 0x20},
                 {Palette::CRITICAL, 0xFF, 0x3B, 0x3B}};
    for (const auto& c : cases) {
        // Channels are stored as fractions, so they are scaled back and rounded: 0x0B is 11, kept
        // as about 0.0431, and times 255 it may land just beside 11. Cutting off the decimals
        // instead could give 10.
        EXPECT_EQ(std::lround(c.colour.r * 255.0f), c.r);
        EXPECT_EQ(std::lround(c.colour.g * 255.0f), c.g);
        EXPECT_EQ(std::lround(c.colour.b * 255.0f), c.b);
    }
    // The table holds no alpha, so the one of the panel is checked by itself.
    EXPECT_FLOAT_EQ(Palette::PANEL.a, 0.92f) << "panels are 92 % opaque";
}

}  // namespace
}  // namespace Velmora::Widgets
