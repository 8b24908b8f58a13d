/*
 * Checks how a UINavigationGroup links buttons for directional selection and which of them it
 * selects. The fixture leaves the group's container inactive, so a test can choose the mode and
 * add buttons first; activating the container then computes the links within that call. The test
 * by angles calls UpdateNavigation directly on holders of its own instead. Results are read from
 * each button's Navigation, and for selection from the event system. The platform override matters
 * throughout, because the group computes nothing off consoles.
 */
#include "UIInputFixture.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/ui/UINavigationGroup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmora::UI::Testing {

namespace {

using Engine::Selectable;

class UINavigationGroupTest : public UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
        Engine::GameObject& canvas = NewObject("Canvas");
        canvas.UseTransform<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        container = &canvas.CreateChild("Grid");
        container->UseTransform<Engine::RectTransform>();
        // Must come before the group is added: an active container would let the group compute its
        // links while there are no buttons and before its settings are made.
        container->SetActive(false);
        group = &container->AddComponent<UINavigationGroup>();
    }
    // A 100 × 50 button whose bottom-left corner is at (x, y) in canvas pixels.
    Selectable& AddButton(const std::string& name, float x, float y) {
        // Buttons go under whatever container points to at the time; the angle test redirects it
        // to give each case its own parent.
        Engine::GameObject& object = container->CreateChild(name);
        auto& rect = object.UseTransform<Engine::RectTransform>();
        // With both anchors and the pivot at (0, 0) the anchored position is the offset from the
        // parent's bottom-left corner to the button's own. Any other pivot would shift the gaps
        // the tests work out from x and y.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({100, 50});
        rect.SetAnchoredPosition({x, y});
        return object.AddComponent<Engine::Button>();
    }
    Engine::GameObject* container = nullptr;
    UINavigationGroup* group = nullptr;
};

TEST_F(UINavigationGroupTest, CornersModeLinksAFourByThreeGridToItsNeighbours) {
    group->mode = UINavigationGroup::Mode::CardinalSpaceFromCorners;
    Selectable* grid[3][4];  // [row from the top][column]
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col)
            grid[row][col] = &AddButton("B" + std::to_string(row) + std::to_string(col),
                                        200.0f + 150.0f * col, 600.0f - 100.0f * row);
    }
    container->SetActive(true);  // recomputes within the enabling
    ASSERT_TRUE(group->NavWasUpdated());
    ASSERT_EQ(group->SelectablesBuffer().size(), 12u);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(col));
            const Engine::Navigation n = grid[row][col]->GetNavigation();
            EXPECT_EQ(n.mode, Engine::Navigation::Mode::Explicit);
            // The outer buttons must have no link outwards: nothing wraps round to the opposite
            // side of the grid.
            EXPECT_EQ(n.selectOnUp.Get(), row > 0 ? grid[row - 1][col] : nullptr);
            EXPECT_EQ(n.selectOnDown.Get(), row < 2 ? grid[row + 1][col] : nullptr);
            EXPECT_EQ(n.selectOnLeft.Get(), col > 0 ? grid[row][col - 1] : nullptr);
            EXPECT_EQ(n.selectOnRight.Get(), col < 3 ? grid[row][col + 1] : nullptr);
        }
    }
}

TEST_F(UINavigationGroupTest, CornersModeBreaksNearTiesTowardsTheLeftAndNeverLinksOverlaps) {
    group->mode = UINavigationGroup::Mode::CardinalSpaceFromCorners;
    // Covers x 300 to 400 and y 500 to 550. BelowRight's top edge is at 390 + 50 = 440, hence its
    // gap of 60; BelowLeft's is at 430, hence 70.
    Selectable& self = AddButton("Self", 300, 500);
    Selectable& belowRight = AddButton("BelowRight", 360, 390);  // gap 60
    Selectable& belowLeft = AddButton("BelowLeft", 250, 380);    // gap 70: within 20 of the other
    // Shares x 380 to 400 and y 520 to 550 with Self, so although its centre lies to the right it
    // is no candidate for the right link.
    Selectable& overlapping = AddButton("Overlapping", 380, 520);
    container->SetActive(true);
    // The nearest button below is BelowRight, but the gaps differ by only 10, so the one further
    // left wins.
    EXPECT_EQ(self.GetNavigation().selectOnDown.Get(), &belowLeft);
    EXPECT_NE(self.GetNavigation().selectOnRight.Get(), &overlapping);
    (void)belowRight;
}

TEST_F(UINavigationGroupTest, LinearChainsFillEdgesFromTheOutsideControlAndSelectionFollowsTheIndex) {
    Engine::GameObject& systemObject = NewObject("EventSystem");
    auto& system = systemObject.AddComponent<Engine::EventSystem>();
    Engine::GameObject& outsideObject = NewObject("Outside");
    auto& outside = outsideObject.AddComponent<Engine::Button>();
    auto& above = NewObject("Above").AddComponent<Engine::Button>();
    Engine::Navigation outsideNav;
    // The edges are filled with the outside control's own neighbours, not with the control itself:
    // A has nothing above it in the group, so its up link becomes Above.
    outsideNav.selectOnUp = &above;
    outside.SetNavigation(outsideNav);
    group->outOfBoundNavigation = &outside;
    group->selectionStrategy = UINavigationGroup::SelectionStrategy::WhenEnabled;
    // Index 1 is the second button, B, which must be selected as soon as the container is
    // activated.
    group->indexToSelect = 1;
    Selectable& a = AddButton("A", 0, 0);
    Selectable& b = AddButton("B", 200, 0);
    container->SetActive(true);
    EXPECT_EQ(a.GetNavigation().selectOnRight.Get(), &b);
    EXPECT_EQ(b.GetNavigation().selectOnLeft.Get(), &a);
    EXPECT_EQ(a.GetNavigation().selectOnUp.Get(), &above);
    EXPECT_EQ(system.CurrentSelectedGameObject(), &b.gameObject());
    // With two buttons the valid indices are 0 and 1. An index past the end makes TrySelectItem
    // return false.
    group->indexToSelect = 2;
    EXPECT_FALSE(group->TrySelectItem());
}

TEST_F(UINavigationGroupTest, CentresModeSplitsDirectionsAtThirtyDegreesFromTheHorizontal) {
    struct Case {
        float degrees;
        const char* direction;
    };
    // The limits belong to the horizontal side: exactly 30, -30 and 150 degrees still count as
    // right or left, and one degree steeper is up or down. Left and right thus cover 60 degrees
    // each, up and down 120 each.
    const Case cases[] = {{30, "right"}, {31, "up"},    {150, "left"},
                          {149, "up"},   {-31, "down"}, {-30, "right"}};
    Engine::GameObject& canvas = *container->Parent();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + " degrees");
        // A fresh parent for each case keeps the buttons of earlier cases from being candidates.
        Engine::GameObject& holder = canvas.CreateChild("Case" + std::to_string(index++));
        holder.UseTransform<Engine::RectTransform>();
        container = &holder;
        Selectable& self = AddButton("Self", 500, 500);
        const float radians = c.degrees * 3.14159265f / 180.0f;
        // Both buttons have the same size, so the offset between their corners is also the offset
        // between their centres: 200 pixels at the given angle.
        Selectable& other = AddButton("Other", 500 + 200 * std::cos(radians), 500 + 200 * std::sin(radians));
        // Brings the rectangles up to date first, since the links are worked out from positions
        // that were only just set.
        Engine::Canvas::UpdateCanvases();
        // The group's own container stays inactive in this test, so no links come from enabling;
        // root and mode are passed in by hand.
        group->UpdateNavigation(holder.transform(), UINavigationGroup::Mode::CardinalSpaceFromCenter, nullptr,
                                true, true, false, nullptr);
        const Engine::Navigation n = self.GetNavigation();
        // Reports the first match in the order right, left, up, down, so a button linked in two
        // directions shows only the earlier one.
        const std::string got = n.selectOnRight.Get() == &other  ? "right"
                                : n.selectOnLeft.Get() == &other ? "left"
                                : n.selectOnUp.Get() == &other   ? "up"
                                : n.selectOnDown.Get() == &other ? "down"
                                                                 : "none";
        EXPECT_EQ(got, c.direction);
    }

    // Two candidates at the same distance: the first in member order keeps the link.
    Engine::GameObject& holder = canvas.CreateChild("Tie");
    holder.UseTransform<Engine::RectTransform>();
    container = &holder;
    Selectable& self = AddButton("Self", 500, 500);
    Selectable& first = AddButton("First", 700, 500);
    // 192² + 56² = 36864 + 3136 = 40000 = 200², in whole numbers, so the tie is a real one and not
    // a matter of rounding.
    AddButton("Second", 692, 556);  // also 200 away (192, 56), 16 degrees up
    Engine::Canvas::UpdateCanvases();
    group->UpdateNavigation(holder.transform(), UINavigationGroup::Mode::CardinalSpaceFromCenter, nullptr,
                            true, true, false, nullptr);
    EXPECT_EQ(self.GetNavigation().selectOnRight.Get(), &first);
}

TEST_F(UINavigationGroupTest, OffConsolesNothingIsComputed) {
    // Replaces the console override from SetUp. It has to happen before the container is
    // activated, as that is when the links would be computed.
    Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
    Selectable& a = AddButton("A", 0, 0);
    AddButton("B", 200, 0);
    container->SetActive(true);
    EXPECT_FALSE(group->NavWasUpdated());
    // Automatic is the mode an untouched button has, so this shows that the group wrote nothing.
    EXPECT_EQ(a.GetNavigation().mode, Engine::Navigation::Mode::Automatic);
    EXPECT_FALSE(group->TrySelectItem());
}

}  // namespace

}  // namespace Velmora::UI::Testing
