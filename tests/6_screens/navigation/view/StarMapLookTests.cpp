#include "6_screens/navigation/view/StarMapTestSupport.h"

#include "6_screens/navigation/view/NavigationSystemLinkViz.h"
#include "6_screens/navigation/view/NavigationSystemViz.h"
#include "6_screens/navigation/view/StarMapStyle.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LineRenderer.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Velmora::Navigation::Testing {
namespace {

Engine::Color LookChildColor(NavigationSystemViz& _viz, const char* _child) {
    Engine::GameObject* object = _viz.gameObject().FindChild(_child);
    const auto* renderer = object != nullptr ? object->GetComponent<Engine::VectorShapeRenderer>() : nullptr;
    return renderer != nullptr ? renderer->color : Engine::Color{};
}

float LookChildRadius(NavigationSystemViz& _viz, const char* _child) {
    Engine::GameObject* object = _viz.gameObject().FindChild(_child);
    const auto* renderer = object != nullptr ? object->GetComponent<Engine::VectorShapeRenderer>() : nullptr;
    return renderer != nullptr && !renderer->Shapes().empty() ? renderer->Shapes().front().radius : 0.0f;
}

class StarMapLookTest : public StarMapFixture {};

// A system is a star of the star colour whatever its alert, sized by its kind (the way in and
// out larger); the alert shows on its outer ring only.
TEST_F(StarMapLookTest, TheAlertColoursTheRingNotTheStarAndTheKindSizesIt) {
    MakeScreen();
    ShowMap();
    NavigationSystem* neighbour = Neighbour();
    NavigationSystemViz* entry = ViewOf(Graph().RootSystem());
    NavigationSystemViz* normal = ViewOf(neighbour);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(normal, nullptr);
    EXPECT_GT(LookChildRadius(*entry, "Sun"), LookChildRadius(*normal, "Sun") * 1.4f);
    for (const NavigationAlertLevel level : {NavigationAlertLevel::Neutral, NavigationAlertLevel::Hostile}) {
        SCOPED_TRACE(static_cast<int>(level));
        normal->RefreshSystemVisibleAlertLevel(level, false);
        const Engine::Color star = LookChildColor(*normal, "Sun");
        const Engine::Color ring = LookChildColor(*normal, "AlertRing");
        const Engine::Color alert = StarMapStyle::AlertColor(level);
        EXPECT_FLOAT_EQ(star.r, StarMapStyle::STAR.r);
        EXPECT_FLOAT_EQ(star.b, StarMapStyle::STAR.b);
        EXPECT_FLOAT_EQ(ring.r, alert.r);
        EXPECT_FLOAT_EQ(ring.g, alert.g);
        EXPECT_FLOAT_EQ(ring.b, alert.b);
    }
}

// While the map shrinks away for a jump its links thin with it, so no line outlives its stars.
TEST_F(StarMapLookTest, LinksThinWithTheMapAsItHides) {
    MakeScreen();
    ShowMap();
    NavigationSystemLinkViz* link = GraphViz().LinkVizAt(0);
    ASSERT_NE(link, nullptr);
    const auto* line = link->gameObject().GetComponent<Engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    const float shown = line->startWidth;
    EXPECT_GT(shown, 0.0f);
    Controller().HideNavigation();
    // Past the captions' fade, into the map's shrinking.
    StepFrames(28);
    const float scale = Controller().GetParts().graphStars->LossyScale().x;
    ASSERT_LT(scale, 0.9f);
    ASSERT_GT(scale, 0.05f);
    EXPECT_LT(line->startWidth, shown * (scale + 0.15f));
}

class StarMapOpeningLookTest : public StarMapFixture {
protected:
    StarMapOpeningLookTest() { pastPremises = false; }
};

// In the story's opening the map holds the launch point and one system: they are framed about the
// centre of the map's area and drawn larger, not left in a corner of the sector's frame.
TEST_F(StarMapOpeningLookTest, TheFewSystemsShownAreFramedAboutTheCentre) {
    MakeScreen();
    ShowMap();
    std::vector<const NavigationSystemViz*> shown;
    for (std::size_t i = 0; i < GraphViz().SystemVizCount(); ++i) {
        const NavigationSystemViz* viz = GraphViz().SystemVizAt(i);
        if (viz != nullptr && viz->gameObject().ActiveInHierarchy()) shown.push_back(viz);
    }
    ASSERT_GE(shown.size(), 2u);
    ASSERT_LT(shown.size(), GraphViz().SystemVizCount());
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const NavigationSystemViz* viz : shown) {
        const Engine::Vector3 at = viz->transform().Position();
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
    }
    const Engine::Rect area = screenObject->GetComponent<StarMapScreen>()->SystemsArea();
    EXPECT_LT(std::fabs(0.5f * (minX + maxX) - (area.x + 0.5f * area.width)), 0.05f);
    EXPECT_LT(std::fabs(0.5f * (minY + maxY) - (area.y + 0.5f * area.height)), 0.05f);
    const Engine::Vector3 frameScale = Controller().GetParts().graphViz->transform().LossyScale();
    EXPECT_GT(frameScale.x, 1.4f * screenObject->GetComponent<StarMapScreen>()->LaidOutScale())
        << "the few systems are drawn larger than the whole sector";
}

}  // namespace
}  // namespace Velmora::Navigation::Testing
