/*
 * Builds a small screen from the engine's UI components, then checks it as a picture and through
 * scripted input. SetUp points the content root at the game's content, selects English and calls
 * Build, which keeps pointers to the parts the tests look at. One test draws the screen in
 * software and compares it with a stored picture, or writes that picture when references are being
 * updated. The other plays recorded input over a number of frames and checks that the button,
 * toggle and list responded. Both step frames first, so that the layout and translated texts are
 * in place.
 */
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/UIFixture.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/GridLayoutGroup.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/engine/LayoutElement.h"
#include "1_foundation/engine/RectMask2D.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/ScrollRect.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/Toggle.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/VerticalLayoutGroup.h"
#include "1_foundation/tools/UITranslate.h"
#include "1_foundation/tools/i18n.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmora::Tools {
namespace {

using namespace Engine;
using Internationalization::i18n;
using Internationalization::UITranslate;

// The fixture screen: a translated title, two translated buttons and a toggle in a column, a grid
// of six icons, a scrolling list of fuel lines and a status line the OK button fills in.
class UIScreenTest : public Engine::Testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Assets::Reset();
        TextEngine::Reset();
        i18n::Reset();
        i18n::SetLang("EN");
        // Build comes last because it loads sprites and creates translated texts, which need the
        // content root and language set above.
        Build();
    }
    void TearDown() override {
        i18n::Reset();
        TextEngine::Reset();
        // The base fixture is torn down last, the reverse of SetUp.
        UIFixture::TearDown();
    }

    // The text and its UITranslate sit on a child named "Label" that stretches over the parent.
    // Callers that need the UITranslate must look that child up by name, since only the text is
    // returned.
    static UIText& Label(GameObject& parent, const std::string& key, float size, TextAlignment alignment) {
        GameObject& object = Child(parent, "Label", {0, 0}, {1, 1}, {0, 0});
        auto& text = object.AddComponent<UIText>();
        text.EditSettings().size = size;
        text.EditSettings().alignment = alignment;
        auto& translate = object.AddComponent<UITranslate>();
        translate.translationKey = key;
        return text;
    }
    Button& NewButton(GameObject& parent, const std::string& name, const std::string& key) {
        // The position is left empty because the column's layout group places the button.
        GameObject& object = Box(parent, name, {}, {100, 28}, {0.25f, 0.35f, 0.55f, 1});
        Label(object, key, 14, TextAlignment::Center);
        return object.AddComponent<Button>();
    }

    void Build() {
        Scene& scene = NewScene("Fixture");
        NewEventSystem(scene);
        GameObject& canvas = NewCanvas(scene);
        canvas.AddComponent<CanvasScaler>();
        Child(canvas, "Background", {0, 0}, {1, 1}, {0, 0}).AddComponent<UIImage>().color = {0.08f, 0.1f,
                                                                                             0.14f, 1};

        GameObject& title = Child(canvas, "Title", {0, 1}, {1, 1}, {-20, 24}, {0, -16});
        Label(title, "velx.ui.welcome", 16, TextAlignment::Center);
        // The list holds a name followed by its value, which fill the variable in the welcome
        // text.
        title.FindChild("Label")->GetComponent<UITranslate>()->keyValuePairs = {"name", "Hale"};

        GameObject& column = Child(canvas, "Column", {0, 1}, {0, 1}, {100, 100}, {60, -84});
        auto& vertical = column.AddComponent<VerticalLayoutGroup>();
        vertical.spacing = 6;
        // With neither expansion nor height control, the rows keep their own heights. Two buttons
        // of 28, a toggle row of 24 and two gaps of 6 take 92 of the column's 100 units.
        vertical.childForceExpandHeight = false;
        vertical.childControlHeight = false;
        ok = &NewButton(column, "OK", "velx.ui.ok");
        NewButton(column, "Cancel", "velx.ui.cancel");
        GameObject& row = Child(column, "ToggleRow", {0, 0}, {0, 0}, {100, 24});
        GameObject& box = Box(row, "Box", {10, 12}, {20, 20}, {0.9f, 0.9f, 0.9f, 1});
        toggle = &box.AddComponent<Toggle>();
        // The check mark is the toggle's graphic, a separate image inside the box, so the box
        // stays visible whichever state the toggle is in.
        toggle->graphic =
            Box(box, "Check", {10, 10}, {12, 12}, {0.1f, 0.6f, 0.2f, 1}).GetComponent<UIImage>();
        GameObject& toggleLabel = Child(row, "Caption", {0, 0}, {1, 1}, {-26, 0}, {13, 0});
        Label(toggleLabel, "velx.ui.language.EN", 12, TextAlignment::Left);

        GameObject& grid = Child(canvas, "Icons", {0.5f, 1}, {0.5f, 1}, {104, 68}, {0, -78});
        auto& cells = grid.AddComponent<GridLayoutGroup>();
        // Three cells of 32 with two gaps of 4 make the grid's width of 104, and two rows with one
        // gap make its height of 68. The cell size replaces the 10 by 10 given to each icon below.
        cells.cellSize = {32, 32};
        cells.spacing = {4, 4};
        cells.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        cells.constraintCount = 3;
        for (const char* icon : {"Hull", "Shield", "Engine", "Radar", "Hangar", "Cargo"}) {
            Box(grid, icon, {}, {10, 10})
                .GetComponent<UIImage>()
                ->LoadSprite(std::string("ui/icons/") + icon);
        }

        GameObject& view = Child(canvas, "List", {1, 1}, {1, 1}, {100, 110}, {-60, -100});
        view.AddComponent<UIImage>().color = {0.15f, 0.17f, 0.22f, 1};
        view.AddComponent<RectMask2D>();
        list = &view.AddComponent<ScrollRect>();
        list->horizontal = false;
        // Each line takes 20 units plus a gap of 2, so the content is 176 high in a view of 110.
        // The difference of 66 is what leaves the list something to scroll.
        GameObject& content = Child(view, "Content", {0, 1}, {1, 1}, {0, 8 * 22.0f});
        // With the pivot on the top edge, position zero lines the content up with the top of the
        // view, so the list opens at its first line.
        RectOf(content).SetPivot({0.5f, 1});
        RectOf(content).SetAnchoredPosition({0, 0});
        auto& lines = content.AddComponent<VerticalLayoutGroup>();
        lines.spacing = 2;
        lines.padding = {6, 6, 0, 0};
        list->content = &content;
        for (int i = 0; i < 8; ++i) {
            GameObject& line = Child(content, "Line" + std::to_string(i), {0, 0}, {0, 0}, {0, 20});
            line.AddComponent<LayoutElement>().preferredHeight = 20;
            auto& text = line.AddComponent<UIText>();
            text.EditSettings().size = 12;
            text.EditSettings().alignment = TextAlignment::Left;
            auto& translate = line.AddComponent<UITranslate>();
            translate.translationKey = "velx.ui.fuel";
            translate.handlePlural = true;
            // Counts run from 0 to 7, so the list shows the singular form at 1 and plural forms
            // beside it.
            translate.count = i;
        }

        GameObject& statusLine = Child(canvas, "Status", {0, 0}, {1, 0}, {-20, 20}, {0, 14});
        // The key starts empty, so the line stays blank until the OK button's handler gives it
        // one.
        status = &Label(statusLine, "", 12, TextAlignment::Left);
        statusKey = statusLine.FindChild("Label")->GetComponent<UITranslate>();
        clicked = ok->onClick.Subscribe([this] {
            ++okClicks;
            statusKey->UpdateKey("velx.ui.ok");
        });
    }

    static std::filesystem::path Reference() {
        return std::filesystem::path(VELMORA_TEST_DATA_DIR) / "ui" / "FixtureScreen.png";
    }

    // Plain pointers to components in the scene, set by Build; they are valid only while that
    // scene exists.
    Button* ok = nullptr;
    Toggle* toggle = nullptr;
    ScrollRect* list = nullptr;
    UIText* status = nullptr;
    UITranslate* statusKey = nullptr;
    int okClicks = 0;
    // Holds the click handler, which captures this. As the last member it is destroyed first,
    // before the counter and pointers the handler uses.
    Subscription clicked;
};

TEST_F(UIScreenTest, TheFixtureScreenMatchesItsReference) {
    StepFrames(2);
    SoftwareRenderBackend backend(320, 180);
    RenderPass pass(backend);
    pass.Render();
    EXPECT_EQ(ok->gameObject().GetComponentInChildren<UIText>()->Text(), "OK");
    std::string error;
    // When references are being updated the new picture is written and the test is skipped, so
    // nothing is compared with a file that was only just made.
    if (Engine::Testing::UpdatingReferences()) {
        ASSERT_TRUE(backend.SaveScreenshot(Reference(), error)) << error;
        GTEST_SKIP() << "wrote " << Reference();
    }
    const auto reference = PngFile::Read(Reference(), error);
    // The check must stop the test here, because the picture is dereferenced below.
    ASSERT_TRUE(reference) << error;
    const auto d = Engine::Testing::Compare(backend.Target(), *reference, 8);
    const std::filesystem::path actual = Engine::Testing::ActualPictureOf("FixtureScreen");
    // The drawn frame is saved only when a check below is going to fail, using the same limit. At
    // 320 by 180, a share of 0.005 is 288 of 57600 pixels.
    if (!d.sameSize || d.differingShare > 0.005) backend.SaveScreenshot(actual, error);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.differingShare, 0.005) << "the frame drawn is in " << actual;
}

TEST_F(UIScreenTest, AScriptedSessionClicksThroughTheScreen) {
    std::vector<std::string> errors;
    auto script =
        InputScript::Load(std::filesystem::path(VELMORA_TEST_DATA_DIR) / "ui" / "FixtureClicks.json", errors);
    ASSERT_TRUE(script) << (errors.empty() ? "" : errors.front());
    InputScriptPlayer player(std::move(*script));
    // The player is declared before the subscription, so the input source is released before the
    // player it reads from is destroyed.
    const Subscription source = Input::AddSource(player);
    StepFrames(2);
    EXPECT_EQ(status->Text(), "");
    // Together with the two frames above, the script has 14 frames to finish, which is checked
    // before its effects are.
    StepFrames(12);
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(status->Text(), "OK");
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_LT(list->VerticalNormalizedPosition(), 1.0f);  // the wheel scrolled the list down
}

}  // namespace
}  // namespace Velmora::Tools
