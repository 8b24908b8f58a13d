/*
 * Draws small UI screens in software and checks which layout faults are found in the drawn frame.
 * Each screen is built from boxes and labels at fixed pixel positions, rendered once by Check, and
 * its findings are compared as sorted lines of rule and element path. Two further tests cover the
 * report's way through JSON and the list of known faults, where a finding must be listed and a
 * listed entry must still be found.
 */
#include "UIFixture.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/LayoutCheck.h"
#include "1_foundation/engine/LayoutReport.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIText.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Velmora::Engine::Testing {
namespace {

// At an alpha of 0.92 a box in this colour still counts as covering what lies beneath it, which
// the case with the hidden text depends on.
const Color kPanel{0x14 / 255.0f, 0x1B / 255.0f, 0x2D / 255.0f, 0.92f};
const Color kText{0xE8 / 255.0f, 0xEC / 255.0f, 0xF4 / 255.0f, 1.0f};

class LayoutReportTest : public UIFixture {
protected:
    // The text engine's state is shared between tests, so it is reset before and after each one.
    // The screen size has to match the backend's in Check, since the cases place their boxes
    // against edges at 1280 and 720.
    void SetUp() override {
        UIFixture::SetUp();
        TextEngine::Reset();
        Device::SetScreenSize(1280, 720);
    }
    void TearDown() override {
        TextEngine::Reset();
        UIFixture::TearDown();
    }
    // A text in a box of `size` centred at `centre` of its parent (from the parent's bottom-left).
    static UIText& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 centre,
                         Vector2 size = {200, 30}) {
        // Both anchors sit in the parent's bottom-left corner, which is why `centre` is measured
        // from there.
        auto& label = Child(parent, name, {0, 0}, {0, 0}, size, centre).AddComponent<UIText>();
        label.SetText(text);
        label.EditSettings().size = 18;
        label.EditSettings().color = kText;
        // Without wrapping a long text stays on one line and runs out of its box, which the cases
        // about cut and overrunning texts need.
        label.EditSettings().wrap = false;
        return label;
    }
    // Renders a single frame and judges what was drawn in it, so the scene has to be complete
    // before this is called.
    LayoutReport Check() {
        SoftwareRenderBackend backend(1280, 720);
        RenderPass pass(backend);
        pass.Render();
        return CheckLayout(pass.LastFrame());
    }
};

// The findings as "rule element" lines, sorted, so a case names exactly what it expects.
std::vector<std::string> Lines(const LayoutReport& report) {
    std::vector<std::string> lines;
    for (const LayoutFinding& f : report.findings) lines.push_back(f.rule + " " + f.element);
    // Sorting makes the comparison independent of the order in which the rules report. Duplicates
    // stay, so a fault reported twice fails the case.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// One small screen per rule, each beside a panel that is clean (a titled panel with a button on
// it), and the clean screen alone: each rule names the element that breaks it, and only that.
TEST_F(LayoutReportTest, EachRuleNamesTheElementThatBreaksItAndACleanScreenHasNone) {
    // `build` adds to a canvas that already holds the clean panel, and `expected` has to be in
    // sorted order, as Lines returns it.
    struct Case {
        const char* what;
        std::function<void(GameObject& canvas, Scene& scene)> build;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"clean", [](GameObject&, Scene&) {}, {}},
        {"a name cut by an ellipsis",
         [](GameObject& canvas, Scene&) {
             // The label's 80 pixels are too few for the name, but its box lies inside the 120
             // wide card, from 20 to 100, so no other rule applies.
             GameObject& card = Box(canvas, "Card", {300, 500}, {120, 60}, kPanel);
             Label(card, "Name", "Demolition expert", {60, 30}, {80, 30}).EditSettings().overflow =
                 TextOverflow::Ellipsis;
         },
         {"cut-text Canvas/Card/Name"}},
        {"a text clipped by its list's mask",
         [](GameObject& canvas, Scene&) {
             GameObject& list = Box(canvas, "List", {300, 500}, {200, 100}, kPanel);
             list.AddComponent<RectMask2D>();
             // The row is centred on the list's top edge: it reaches from 85 to 115 in a list 100
             // high, so the mask takes off its upper half.
             Label(list, "Row", "Seventh row", {100, 100}, {160, 30});
         },
         {"cut-text Canvas/List/Row"}},
        {"two texts over each other",
         [](GameObject& canvas, Scene&) {
             GameObject& card = Box(canvas, "Card", {300, 500}, {300, 100}, kPanel);
             Label(card, "Cooldown", "12 s", {150, 50});
             // Of two overlapping texts the one added later is named, here Name and not Cooldown.
             Label(card, "Name", "12 s", {150, 50});
         },
         {"text-overlap Canvas/Card/Name"}},
        {"a text under an opaque box is hidden, not overlapped",
         [](GameObject& canvas, Scene&) {
             GameObject& card = Box(canvas, "Card", {300, 500}, {300, 100}, kPanel);
             Label(card, "Under", "12 s", {150, 50});
             Box(card, "Cover", {150, 50}, {220, 40}, kPanel);
             Label(card, "Over", "12 s", {150, 50});
         },
         {}},
        {"a text running past its panel",
         [](GameObject& canvas, Scene&) {
             GameObject& depot = Box(canvas, "Depot", {300, 500}, {160, 60}, kPanel);
             // The label's box runs from 50 to 350 in a panel only 160 wide.
             Label(depot, "Column", "Second column of the depot", {200, 30}, {300, 30});
         },
         {"outside-panel Canvas/Depot/Column"}},
        {"a panel leaving the screen",
         [](GameObject& canvas, Scene&) {
             // The dock spans 1210 to 1310, so 30 pixels lie beyond the right edge. The finding
             // names the panel alone, not the label on it.
             GameObject& dock = Box(canvas, "Dock", {1260, 500}, {100, 60}, kPanel);
             Label(dock, "Officer", "Ada", {50, 30}, {60, 30});
         },
         {"outside-screen Canvas/Dock"}},
        {"a panel over another panel",
         [](GameObject& canvas, Scene&) {
             GameObject& strip = Box(canvas, "Strip", {300, 500}, {300, 60}, kPanel);
             Label(strip, "Scrap", "Scrap 40", {150, 30});
             // The strip ends at a height of 530 and the bar begins at 500, so they share 30
             // pixels. The two labels' boxes stay apart, which leaves the panels as the only
             // fault.
             GameObject& bar = Box(canvas, "RoomBar", {300, 530}, {300, 60}, kPanel);
             Label(bar, "Hull", "Hull", {40, 50}, {60, 20});
         },
         {"panel-overlap Canvas/RoomBar"}},
        {"cards on their list's backplate lie on it",
         [](GameObject& canvas, Scene&) {
             GameObject& list = Child(canvas, "List", {0, 0}, {0, 0}, {300, 200}, {300, 450});
             // The backplate is a sibling of the cards, not their parent. They pass because they
             // lie wholly within it: 120 to 180 and 40 to 100 in a height of 200, with the count
             // below them.
             GameObject& backplate = Box(list, "Backplate", {150, 100}, {300, 200}, kPanel);
             Label(backplate, "Count", "2 ships", {150, 10}, {200, 16}).EditSettings().size = 14;
             for (int row = 0; row < 2; ++row) {
                 GameObject& card =
                     Box(list, "Card" + std::to_string(row), {150, 150.0f - 80.0f * row}, {260, 60}, kPanel);
                 Label(card, "Name", "Frigate", {130, 30});
             }
         },
         {}},
        {"a bar across the screen's width, sliding in from above",
         [](GameObject& canvas, Scene&) {
             // The bar reaches from 680 to 740, 20 pixels above the screen, yet is no fault.
             // Unlike the dock, it spans the full width, and its title stays in view.
             GameObject& bar = Box(canvas, "TopBar", {640, 710}, {1280, 60}, {0, 0, 0, 1});
             Label(bar, "Title", "Sector 2", {640, 15});
         },
         {}},
        {"a modal over its veil covers what lies under it",
         [](GameObject& canvas, Scene&) {
             GameObject& strip = Box(canvas, "Strip", {300, 500}, {300, 60}, kPanel);
             Label(strip, "Scrap", "Scrap 40", {150, 30});
             // The veil is drawn between the strip and the modal. The modal, 100 to 500 wide and
             // 400 to 600 high, also covers the strip completely, where the room bar covered its
             // strip only in part.
             Box(canvas, "Veil", {640, 360}, {1280, 720}, {0, 0, 0, 0.6f});
             GameObject& modal = Box(canvas, "Modal", {300, 500}, {400, 200}, kPanel);
             Label(modal, "Title", "Surrender?", {200, 150});
         },
         {}},
        {"a selection that draws nothing",
         [](GameObject& canvas, Scene& scene) {
             // Child gives the row a place but nothing to draw, and the button adds no picture.
             // The next case differs only in using Box.
             GameObject& row = Child(canvas, "Row", {0, 0}, {0, 0}, {200, 30}, {300, 500});
             row.AddComponent<Button>();
             NewEventSystem(scene).SetSelectedGameObject(&row);
         },
         {"unseen-selection Canvas/Row"}},
        {"a selection that is drawn",
         [](GameObject& canvas, Scene& scene) {
             GameObject& row = Box(canvas, "Row", {300, 500}, {200, 30}, kPanel);
             row.AddComponent<Button>();
             NewEventSystem(scene).SetSelectedGameObject(&row);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's screen, so that its elements cannot show up in this one's
        // findings.
        SceneManager::Reset();
        Scene& scene = NewScene();
        GameObject& canvas = NewCanvas(scene);
        // The panel takes up 600 to 1000 across and 180 to 420 in height, clear of the boxes that
        // the cases put around (300, 500).
        GameObject& panel = Box(canvas, "Panel", {800, 300}, {400, 240}, kPanel);
        Label(panel, "Header", "Shipyard", {200, 210}, {360, 30});
        GameObject& button =
            Box(panel, "Buy", {200, 40}, {160, 40}, {0x3D / 255.0f, 0xA5 / 255.0f, 1.0f, 1.0f});
        button.AddComponent<Button>();
        Label(button, "Label", "Buy", {80, 20}, {140, 30});
        c.build(canvas, scene);
        const LayoutReport report = Check();
        // The clean screen alone has four elements: panel, header, button and its label. The count
        // keeps a report that looked at nothing from passing as clean.
        EXPECT_GE(report.elementsChecked, 4);
        EXPECT_EQ(Lines(report), c.expected) << report.Describe();
    }
}

// The report reads back from its JSON as it was written.
TEST_F(LayoutReportTest, ReadsBackFromItsJson) {
    Scene& scene = NewScene();
    GameObject& canvas = NewCanvas(scene);
    GameObject& card = Box(canvas, "Card", {300, 500}, {300, 100}, kPanel);
    Label(card, "A", "12 s", {150, 50});
    Label(card, "B", "12 s", {150, 50});
    const LayoutReport report = Check();
    // Without a finding the round trip would prove little, and front() below needs one to exist.
    ASSERT_FALSE(report.findings.empty());
    const LayoutReport read = LayoutReport::FromJson(report.ToJson());
    EXPECT_EQ(read.elementsChecked, report.elementsChecked);
    EXPECT_EQ(read.Describe(), report.Describe());
    EXPECT_EQ(read.findings.front().text, "12 s");
    EXPECT_EQ(read.findings.front().other, "Canvas/Card/A");
}

// A listed fault lets its finding pass; a listed fault that matches nothing found fails, so an
// entry left after its fault was mended does not stay on the list.
TEST(KnownLayoutFaultTest, ExcusesWhatItMatchesAndFailsWhenItMatchesNothing) {
    LayoutReport report;
    report.elementsChecked = 2;
    report.findings.push_back({"cut-text", "Canvas/Shop/Row/Label", "Heavy fri…", "", 0, 0, 10, 10});
    // "Row/Label" matches as part of the full path, and the empty text accepts whatever text the
    // finding has.
    const KnownLayoutFault matching[] = {{"cut-text", "Row/Label", ""}};
    ExpectCleanLayoutReport(report, "listed", matching);

    // The first entry excuses the finding. The second has the right element but another rule, so
    // it matches nothing. That makes one failure, and EXPECT_NONFATAL_FAILURE demands exactly one.
    const KnownLayoutFault stale[] = {{"cut-text", "Row/Label", ""}, {"text-overlap", "Row/Label", ""}};
    EXPECT_NONFATAL_FAILURE(ExpectCleanLayoutReport(report, "stale", stale), "text-overlap Row/Label");
    // Rule and element are the same in both, so the text decides: "Heavy" is part of the finding's
    // text, "Light" is not.
    const KnownLayoutFault otherText[] = {{"cut-text", "Row/Label", "Heavy"},
                                          {"cut-text", "Row/Label", "Light"}};
    EXPECT_NONFATAL_FAILURE(ExpectCleanLayoutReport(report, "other text", otherText),
                            "\"Light\" is no longer found");
    // With an empty list the finding itself is the failure, and there are no entries that could be
    // stale.
    EXPECT_NONFATAL_FAILURE(ExpectCleanLayoutReport(report, "unlisted", {}), "Heavy fri");
}

}  // namespace
}  // namespace Velmora::Engine::Testing
