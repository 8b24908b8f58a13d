/*
 * Checks that the shipped star map keeps its systems and cards inside the map's area and its
 * captions, legend and refuel panel outside it. It renders nothing: the helpers turn positions,
 * text measures and shape sizes into rectangles in world units, which are then compared with the
 * area the screen reports. The fixture chooses the seed and the shipped layout while it is being
 * constructed, and the test runs once for each seed.
 */
#include "6_screens/navigation/view/StarMapTestSupport.h"

#include "6_screens/navigation/view/NavigationHostileCounter.h"
#include "6_screens/navigation/view/NavigationSystemUI.h"
#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Navigation::Testing {
namespace {

// Rectangles in world units, which the map's camera draws 72 pixels to the unit at 1280 x 720.
std::string LayoutDescribe(const Engine::Rect& _rect) {
    // The screen's centre is at pixel 640, 360, so a world x of 1 gives 640 + 72 = 712. The cast
    // drops the fraction.
    auto px = [](float _x, float _half) { return std::to_string(static_cast<int>(_half + _x * 72.0f)); };
    // World y grows upwards and pixel y downwards, so the sign is turned and the top edge comes
    // from YMax: a top at 2 gives 360 - 144 = 216.
    return "[" + px(_rect.XMin(), 640.0f) + ".." + px(_rect.XMax(), 640.0f) + "] x [" +
           px(-_rect.YMax(), 360.0f) + ".." + px(-_rect.YMin(), 360.0f) + "] px from the top-left";
}

// Shared edges count as inside, so a rectangle may fill the outer one exactly.
bool LayoutInside(const Engine::Rect& _inner, const Engine::Rect& _outer) {
    return _inner.XMin() >= _outer.XMin() && _inner.XMax() <= _outer.XMax() &&
           _inner.YMin() >= _outer.YMin() && _inner.YMax() <= _outer.YMax();
}

// The comparisons are strict, so rectangles that merely touch, such as 0..2 and 2..4, do not
// overlap.
bool LayoutOverlap(const Engine::Rect& _a, const Engine::Rect& _b) {
    return _a.XMin() < _b.XMax() && _b.XMin() < _a.XMax() && _a.YMin() < _b.YMax() && _b.YMin() < _a.YMax();
}

// Where a text of the map stands on screen, by its size and its alignment about its object.
Engine::Rect LayoutTextRect(const Engine::TextRenderer& _text) {
    // The measure is divided by the pixels per unit and then scaled: 200 at 100 per unit and a
    // scale of 0.5 is 1 world unit. The x scale serves for the height too, so the text must be
    // scaled evenly.
    const Engine::Vector2 size = _text.Measure();
    const float scale = _text.transform().LossyScale().x;
    const float width = size.x / _text.pixelsPerUnit * scale;
    const float height = size.y / _text.pixelsPerUnit * scale;
    const Engine::Vector3 at = _text.transform().Position();
    // Centred unless the alignment says otherwise. A text 2 units wide at x 5 spans 4..6 centred,
    // 5..7 when left-aligned and 3..5 when right-aligned. Vertically it is centred on its object
    // in each case.
    float left = at.x - width / 2.0f;
    if (_text.Settings().alignment == Engine::TextAlignment::Left) left = at.x;
    if (_text.Settings().alignment == Engine::TextAlignment::Right) left = at.x - width;
    return {left, at.y - height / 2.0f, width, height};
}

// The texts under an object that show something (inactive ones too when asked).
std::vector<const Engine::TextRenderer*> LayoutTexts(Engine::GameObject& _root, bool _includeInactive) {
    std::vector<Engine::TextRenderer*> found;
    _root.GetComponentsInChildren(found, _includeInactive);
    std::vector<const Engine::TextRenderer*> texts;
    for (const Engine::TextRenderer* text : found) {
        // Empty texts draw nothing and would add to the line counts, so they are dropped even when
        // inactive ones are asked for.
        if (!text->Text().empty() && (_includeInactive || text->gameObject().ActiveInHierarchy()))
            texts.push_back(text);
    }
    return texts;
}

// The star map as the command centre ships it, over sectors of several seeds.
class StarMapLayoutTest : public StarMapFixture, public ::testing::WithParamInterface<int> {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so both settings are in place by
    // the time the base fixture's SetUp runs.
    StarMapLayoutTest() {
        seed = GetParam();
        shippedLayout = true;
    }
    // Dereferences the component unchecked, so the screen must have been made first.
    const StarMapScreen& Screen() const { return *screenObject->GetComponent<StarMapScreen>(); }
};

// Every system with its rings, and every line of its card, stands inside the map's area; the
// captions above (the headings, the turn counter), the legend and the refuel panel below stand
// outside it, so no card crosses them.
TEST_P(StarMapLayoutTest, TheSystemsAndTheirCardsKeepToTheMapsAreaClearOfTheCaptionsAndTheLegend) {
    MakeScreen();
    ShowMap();
    StepFrames(30);
    const Engine::Rect area = Screen().MapArea();
    // A tiny area would make the later checks against overlap easy to pass. The limits of 8 by 6
    // units come to 576 by 432 pixels.
    ASSERT_GT(area.width, 8.0f);
    ASSERT_GT(area.height, 6.0f);

    int shownSystems = 0;
    for (std::size_t i = 0; i < GraphViz().SystemVizCount(); ++i) {
        const NavigationSystemViz* viz = GraphViz().SystemVizAt(i);
        if (viz == nullptr || !viz->gameObject().ActiveInHierarchy() || viz->SystemModel() == nullptr)
            continue;
        ++shownSystems;
        // The hover ring, the widest of the system's rings.
        const float radius =
            StarMapStyle::SystemRadius(viz->SystemModel()->Type()) * 2.1f * viz->transform().LossyScale().x;
        const Engine::Vector3 at = viz->transform().Position();
        // A square around the rings: a star of radius 0.2 at scale 0.5 has a hover ring of 0.2 *
        // 2.1 * 0.5 = 0.21, so the square is 0.42 wide.
        const Engine::Rect rings{at.x - radius, at.y - radius, 2.0f * radius, 2.0f * radius};
        EXPECT_TRUE(LayoutInside(rings, area)) << viz->SystemModel()->Name() << ": " << LayoutDescribe(rings)
                                               << " beyond " << LayoutDescribe(area);
    }
    // The loop skips inactive systems, so this count keeps a hidden one from escaping the check
    // unnoticed.
    EXPECT_EQ(shownSystems, Graph().SystemCount());

    int lines = 0;
    for (std::size_t i = 0; i < GraphViz().SystemVizCount(); ++i) {
        NavigationSystemUI* label = GraphViz().LabelAt(i);
        if (label == nullptr || !label->gameObject().ActiveInHierarchy()) continue;
        for (const Engine::TextRenderer* text : LayoutTexts(label->gameObject(), false)) {
            ++lines;
            const Engine::Rect rect = LayoutTextRect(*text);
            EXPECT_TRUE(LayoutInside(rect, area)) << "\"" << text->Text() << "\": " << LayoutDescribe(rect)
                                                  << " beyond " << LayoutDescribe(area);
        }
    }
    // Also keeps the loop above from passing without having looked at any text: twelve systems
    // need at least thirteen lines.
    EXPECT_GT(lines, shownSystems) << "every card has its lines";

    const NavigationControllerBehaviour::Parts& parts = Controller().GetParts();
    // Inactive texts are included, so a caption or refuel text that is hidden at this moment must
    // still have its place outside the area.
    std::vector<const Engine::TextRenderer*> around = LayoutTexts(*parts.graphCaptions, true);
    for (const Engine::TextRenderer* text : LayoutTexts(*parts.refuelPanel, true)) around.push_back(text);
    ASSERT_GE(around.size(), 5u) << "the headings, the counter's lines, the legend and the refuel text";
    for (const Engine::TextRenderer* text : around) {
        const Engine::Rect rect = LayoutTextRect(*text);
        EXPECT_FALSE(LayoutOverlap(rect, area))
            << "\"" << text->Text() << "\": " << LayoutDescribe(rect) << " in " << LayoutDescribe(area);
    }
    // The refuel panel's background, and the turn counter's ring.
    std::vector<Engine::VectorShapeRenderer*> panels;
    parts.refuelPanel->GetComponentsInChildren(panels, true);
    ASSERT_FALSE(panels.empty());
    for (const Engine::VectorShapeRenderer* panel : panels) {
        for (const Engine::VectorShape& shape : panel->Shapes()) {
            const Engine::Vector3 at = panel->transform().Position();
            // A shape's centre is an offset from its object. No scale is applied, so this holds
            // for a panel drawn at scale 1.
            const Engine::Rect rect{at.x + shape.center.x - shape.width / 2.0f,
                                    at.y + shape.center.y - shape.height / 2.0f, shape.width, shape.height};
            EXPECT_FALSE(LayoutOverlap(rect, area)) << "the refuel panel " << LayoutDescribe(rect);
        }
    }
    const Engine::Vector3 ring = parts.navigationHostileCounter->transform().Position();
    // The ring is taken as a box 0.6 units wide about its object: at (0, 4) it covers -0.3..0.3 by
    // 3.7..4.3.
    EXPECT_FALSE(LayoutOverlap({ring.x - 0.3f, ring.y - 0.3f, 0.6f, 0.6f}, area))
        << "the turn counter's ring";
}

// Each seed becomes a test of its own, so a failure names the sector that caused it by its place
// in this list.
INSTANTIATE_TEST_SUITE_P(Seeds, StarMapLayoutTest, ::testing::Values(4242, 2024, 7, 31337));

}  // namespace
}  // namespace Velmora::Navigation::Testing
