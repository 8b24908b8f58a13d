#include "TextLegibility.h"
#include "UIFixture.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Velmora::Engine::Testing {
namespace {

class TextLegibilityTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        TextEngine::Reset();
        Device::SetScreenSize(1280, 720);
    }
    void TearDown() override {
        TextEngine::Reset();
        UIFixture::TearDown();
    }
    static UIText& Label(GameObject& canvas, const std::string& text, Vector2 centre, float size,
                         Color color) {
        auto& label = Child(canvas, text, {0, 0}, {0, 0}, {400, 40}, centre).AddComponent<UIText>();
        label.SetText(text);
        label.EditSettings().size = size;
        label.EditSettings().color = color;
        return label;
    }
    static bool Names(const TextLegibilityReport& report, const std::string& text) {
        return std::any_of(report.findings.begin(), report.findings.end(),
                           [&](const TextLegibilityFinding& f) { return f.text == text; });
    }
};

// On a dark panel: a body text passes; a 10 px one, a dark one and the dim run of a two-colour
// text are named with their measures; a text under a later box, a dark one under a later
// translucent veil (a modal's shade) and a transparent one are not judged. The report reads back
// from its JSON. At twice the reference size the 18 px text is too small in turn.
TEST_F(TextLegibilityTest, NamesEveryRunTooSmallOrTooFaintAndSkipsWhatCannotBeSeen) {
    Scene& scene = NewScene();
    GameObject& canvas = NewCanvas(scene);
    const Color panel{0x14 / 255.0f, 0x1B / 255.0f, 0x2D / 255.0f, 1.0f};
    const Color text{0xE8 / 255.0f, 0xEC / 255.0f, 0xF4 / 255.0f, 1.0f};
    Box(canvas, "Panel", {640, 360}, {1280, 720}, panel);
    Label(canvas, "Hull 30", {640, 600}, 18, text);
    Label(canvas, "Tiny", {640, 520}, 10, text);
    Label(canvas, "Faint", {640, 440}, 18, {0x2A / 255.0f, 0x35 / 255.0f, 0x50 / 255.0f, 1.0f});
    Label(canvas, "<color=#2A3550>dim</color> bright", {640, 360}, 18, text);
    Label(canvas, "Hidden", {640, 280}, 10, text);
    Box(canvas, "Cover", {640, 280}, {420, 60}, panel);
    Label(canvas, "Gone", {640, 200}, 10, {1, 1, 1, 0});
    Label(canvas, "Veiled", {640, 120}, 18, {0x0B / 255.0f, 0x10 / 255.0f, 0x20 / 255.0f, 1.0f});
    Box(canvas, "Veil", {640, 120}, {420, 60}, {0, 0, 0, 0.6f});

    SoftwareRenderBackend backend(1280, 720);
    RenderPass pass(backend);
    pass.Render();
    const TextLegibilityReport report = CheckTextLegibility(pass.LastFrame(), backend.Target());
    EXPECT_EQ(report.runsChecked, 5) << report.Describe();
    ASSERT_EQ(report.findings.size(), 3u) << report.Describe();
    EXPECT_TRUE(Names(report, "Tiny"));
    EXPECT_TRUE(Names(report, "Faint"));
    EXPECT_TRUE(Names(report, "dim")) << report.Describe();
    for (const TextLegibilityFinding& f : report.findings) {
        if (f.text == "Tiny") {
            EXPECT_NEAR(f.height, 10.0f, 0.5f);
            EXPECT_FLOAT_EQ(f.minimum, 14.0f);
            EXPECT_GT(f.contrast, 4.5);
        } else {
            EXPECT_NEAR(f.height, 18.0f, 0.5f) << f.text;
            EXPECT_LT(f.contrast, 2.0) << f.text;
            EXPECT_EQ(f.backgroundColor[0], 0x14) << f.text;
        }
    }

    const TextLegibilityReport read = TextLegibilityReport::FromJson(report.ToJson());
    EXPECT_EQ(read.runsChecked, report.runsChecked);
    EXPECT_EQ(read.Describe(), report.Describe());

    SoftwareRenderBackend twice(2560, 1440);
    Device::SetScreenSize(2560, 1440);
    RenderPass large(twice);
    large.Render();
    const TextLegibilityReport scaled = CheckTextLegibility(large.LastFrame(), twice.Target());
    EXPECT_TRUE(Names(scaled, "Hull 30")) << "a canvas that does not scale leaves 18 px below 28\n"
                                          << scaled.Describe();
}

// A text faded on purpose, or caught mid-fade, is judged as it is seen: a light text at 0.3 alpha
// on the dark panel is too faint, one at 0.08 alpha cannot be seen and is not judged.
TEST_F(TextLegibilityTest, JudgesAFadedTextAsItIsSeenAndSkipsOneThatCannotBe) {
    Scene& scene = NewScene();
    GameObject& canvas = NewCanvas(scene);
    Box(canvas, "Panel", {640, 360}, {1280, 720}, {0x14 / 255.0f, 0x1B / 255.0f, 0x2D / 255.0f, 1.0f});
    Label(canvas, "Set back", {640, 500}, 18, {0xE8 / 255.0f, 0xEC / 255.0f, 0xF4 / 255.0f, 0.3f});
    Label(canvas, "Nearly gone", {640, 300}, 18, {0xE8 / 255.0f, 0xEC / 255.0f, 0xF4 / 255.0f, 0.08f});

    SoftwareRenderBackend backend(1280, 720);
    RenderPass pass(backend);
    pass.Render();
    const TextLegibilityReport report = CheckTextLegibility(pass.LastFrame(), backend.Target());
    EXPECT_EQ(report.runsChecked, 1) << report.Describe();
    ASSERT_EQ(report.findings.size(), 1u) << report.Describe();
    EXPECT_EQ(report.findings[0].text, "Set back");
    EXPECT_LT(report.findings[0].contrast, 4.5);
}

}  // namespace
}  // namespace Velmora::Engine::Testing
