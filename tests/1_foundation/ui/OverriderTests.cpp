/*
 * Checks the components that overwrite properties of a neighbouring component with values chosen
 * by platform and language. Each test adds a target and its overrider to one object, turns on the
 * control switch for a property, gives it a value and then either calls Apply or steps frames so
 * that the overrider runs by itself. The target is read back to see what was written and what was
 * left alone. Platform, language and content root are shared by the whole process, so they are set
 * before the overriders run, and the fixture clears the language afterwards.
 */
#include "1_foundation/ui/AnimatorOverrider.h"
#include "1_foundation/ui/CanvasGroupOverrider.h"
#include "1_foundation/ui/LayoutGroupOverrider.h"
#include "1_foundation/ui/RectTransformOverrider.h"
#include "1_foundation/ui/RichTextOverrider.h"
#include "1_foundation/ui/SelectableOverrider.h"
#include "1_foundation/ui/TransformOverrider.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/VerticalLayoutGroup.h"
#include "1_foundation/tools/PlatformOverrideFallbacks.h"
#include "1_foundation/tools/i18n.h"

namespace Velmora::UI {
namespace {

using Tools::SupportedLanguages;

class OverriderTest : public Testing::WidgetFixture {
protected:
    // The language lives in a singleton, so a test's RU or JA would otherwise carry over into the
    // next one. TearDown also runs when an ASSERT has ended the test early.
    void TearDown() override {
        Tools::Internationalization::i18n::Instance().ChangeLanguage(std::nullopt, false);
        WidgetFixture::TearDown();
    }
};

// The first overrider keeps its default phase: it writes in the first frame and then disables
// itself. The second is set to PerFrame and undoes outside changes on each step.
TEST_F(OverriderTest, AtStartWritesOnceAndSwitchesOffWhilePerFrameKeepsWriting) {
    auto& object = NewObject("Panel");
    auto& once = object.AddComponent<TransformOverrider>();
    once.controlScale = true;
    once.scale = Tools::OverridableVector3Property(Engine::Vector3{2, 2, 1});
    StepFrames(1);
    EXPECT_TRUE(once.HasBeenAppliedAtLeastOnce());
    EXPECT_FALSE(once.Enabled());
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 2.0f);
    // Changed by hand after the overrider has switched off; the 3 surviving the next frame shows
    // that the 2 is not written again.
    object.transform().SetLocalScale({3, 3, 1});
    StepFrames(1);
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 3.0f);

    auto& group = object.AddComponent<Engine::CanvasGroup>();
    auto& always = object.AddComponent<CanvasGroupOverrider>();
    always.applyOn = OverridePhase::PerFrame;
    always.controlBlocksRaycast = true;
    always.blocksRaycasts = Tools::OverridableBoolProperty(false);
    StepFrames(1);
    EXPECT_FALSE(group.blocksRaycasts);
    // Flipped back so that the next step has something to correct. Without this, the second check
    // would also pass for an overrider that wrote just once.
    group.blocksRaycasts = true;
    StepFrames(1);
    EXPECT_FALSE(group.blocksRaycasts);
}

// A value alone does nothing: fontSize is 40 here, but controlFontSize is not set, so the text
// keeps its 18. HasBeenAppliedAtLeastOnce records that Apply ran, not that it changed something.
TEST_F(OverriderTest, WithEverySwitchOffNothingIsWrittenButTheApplyCounts) {
    auto& object = NewObject("Label");
    auto& text = object.AddComponent<Engine::UIText>();
    text.EditSettings().size = 18.0f;
    auto& overrider = object.AddComponent<RichTextOverrider>();
    overrider.fontSize = Tools::OverridableFloatProperty(40.0f);
    overrider.Apply();
    EXPECT_TRUE(overrider.HasBeenAppliedAtLeastOnce());
    EXPECT_FLOAT_EQ(text.Settings().size, 18.0f);
}

// The offset is added when the current language is in the list and, if mobileOnly is set, the
// platform is mobile or console. With RU active, the second row gives 20 - 4 = 16; the first keeps
// 20 because desktop is excluded, and the fourth because its list holds just JA.
TEST_F(OverriderTest, FontSizeOffsetFollowsLanguageAndPlatform) {
    Tools::Internationalization::i18n::Instance().ChangeLanguage("RU", false);
    struct Row {
        const char* platform;
        bool mobileOnly;
        std::vector<SupportedLanguages> languages;
        float size;
    };
    const std::vector<Row> rows = {
        {"pg:desktop",
         true,
         {SupportedLanguages::RU},
         20.0f},  // desktop: the offset is for mobile and console
        {"pg:desktop", false, {SupportedLanguages::RU}, 16.0f},
        {"pg:mobile", true, {SupportedLanguages::RU}, 16.0f},
        {"pg:mobile", true, {SupportedLanguages::JA}, 20.0f},  // another language
        {"pg:mobile", true, {}, 20.0f},                        // a list never authored matches nothing
    };
    for (const Row& row : rows) {
        Tools::PlatformOverride::ApplyOverrideText(row.platform);
        // A new object for each row, so a size or an applied state from the row before cannot
        // affect the result.
        auto& object = NewObject("Label");
        auto& text = object.AddComponent<Engine::UIText>();
        auto& overrider = object.AddComponent<RichTextOverrider>();
        overrider.controlFontSize = true;
        overrider.fontSize = Tools::OverridableFloatProperty(20.0f);
        overrider.adjustForLangs = true;
        overrider.adjustForMobileAndConsoleOnly = row.mobileOnly;
        overrider.fontSizeApplicableLanguages = row.languages;
        overrider.l10nFontSizeOffset = -4.0f;
        // The fields are filled in code instead of being loaded, so the hook that follows loading
        // is called by hand. It belongs after the language list is set and before Apply.
        overrider.OnAfterDeserialize();
        overrider.Apply();
        // The platform and the flag are printed on failure to help find the row.
        EXPECT_FLOAT_EQ(text.Settings().size, row.size) << row.platform << " " << row.mobileOnly;
    }
}

TEST_F(OverriderTest, RectangleSpacingAndNavigationTakeTheirPlatformValues) {
    Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
    Tools::Internationalization::i18n::Instance().ChangeLanguage("JA", false);
    auto& object = NewObject("Menu");
    // The object needs a RectTransform before the overrider runs, since sizeDelta is a property of
    // that transform type.
    auto& rect = object.UseTransform<Engine::RectTransform>();
    auto& overrider = object.AddComponent<RectTransformOverrider>();
    overrider.controlSizeDelta = true;
    overrider.sizeDelta = Tools::OverridableVector2Property(Engine::Vector2{300, 40});
    // JA is both listed and active, so the offset is added per axis: the width becomes 300 + 40 =
    // 340.
    overrider.sizeDeltaApplicableLanguages = {SupportedLanguages::JA};
    overrider.l10nSizeDeltaOffset = Tools::OverridableVector2Property(Engine::Vector2{40, 0});
    overrider.OnAfterDeserialize();
    overrider.Apply();
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 340.0f);

    auto& layout = object.AddComponent<Engine::VerticalLayoutGroup>();
    auto& spacing = object.AddComponent<LayoutGroupOverrider>();
    spacing.controlSpacing = true;
    // One plain value with nothing specific to consoles; it is what gets written although the
    // console platform is active.
    spacing.spacing = Tools::OverridableFloatProperty(8.0f);
    spacing.Apply();
    EXPECT_FLOAT_EQ(layout.spacing, 8.0f);

    auto& selectable = NewObject("Button").AddComponent<Engine::Selectable>();
    auto& navigation = selectable.gameObject().AddComponent<SelectableOverrider>();
    navigation.controlNavigationMode = true;
    navigation.navigationMode =
        Tools::OverridableProperty<Engine::Navigation::Mode>(Engine::Navigation::Mode::Vertical);
    navigation.Apply();
    EXPECT_EQ(selectable.GetNavigation().mode, Engine::Navigation::Mode::Vertical);
}

// The on/off flag is written in both passes, but the range just in the second: with auto sizing
// off the text keeps 10 to 30, with it on the range becomes 12 to 40. The sprite asset has its own
// switch and is written either way.
TEST_F(OverriderTest, AutoSizingWritesItsRangeOnlyWhenSwitchedOnAndTheSpriteAssetFollows) {
    for (const bool autoSize : {false, true}) {
        auto& object = NewObject("Label");
        auto& text = object.AddComponent<Engine::UIText>();
        text.EditSettings().autoSizeMin = 10.0f;
        text.EditSettings().autoSizeMax = 30.0f;
        auto& overrider = object.AddComponent<RichTextOverrider>();
        overrider.controlAutoFontSize = true;
        overrider.enableAutoFontSize = Tools::OverridableBoolProperty(autoSize);
        overrider.minAutoFontSize = Tools::OverridableFloatProperty(12.0f);
        overrider.maxAutoFontSize = Tools::OverridableFloatProperty(40.0f);
        overrider.controlSpriteAsset = true;
        overrider.spriteAsset = Tools::OverridableTextSpriteAssetProperty(std::string("sprites/controls"));
        overrider.Apply();
        EXPECT_EQ(text.Settings().autoSize, autoSize);
        EXPECT_FLOAT_EQ(text.Settings().autoSizeMin, autoSize ? 12.0f : 10.0f);
        EXPECT_FLOAT_EQ(text.Settings().autoSizeMax, autoSize ? 40.0f : 30.0f);
        EXPECT_EQ(text.Settings().iconFolder, "sprites/controls");
    }
}

TEST_F(OverriderTest, AnAnimatorGetsItsPlatformGraphOnceAndKeepsPlayingIt) {
    // The graph is this folder's test data; the platform table is read from the game's content
    // first, since it is read once.
    Tools::PlatformOverrideFallbacks::Instance();
    // The root is global, so asset paths resolve in the test data until the last line points it
    // back at the game's content for later tests.
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    auto& object = NewObject("Cursor");
    auto& animator = object.AddComponent<Engine::Animator>();
    auto& overrider = object.AddComponent<AnimatorOverrider>();
    // PerFrame serves both halves of the test: it repeats the write of the same graph, and it
    // later picks up the emptied reference without a call to Apply.
    overrider.applyOn = OverridePhase::PerFrame;
    overrider.controlAnimatorController = true;
    overrider.animatorController =
        Tools::OverridableAnimatorControllerProperty(Engine::AssetReference("animations/PadLayout"));
    StepFrames(1);
    const Engine::AnimatorController* graph = animator.Controller();
    ASSERT_NE(graph, nullptr);
    // A marker in the animator's running state: assigning the graph afresh would restart it and
    // lose the value, even if the pointer compared equal.
    animator.SetBool("expanded", true);
    StepFrames(2);  // written again each frame: the same graph is not restarted
    EXPECT_EQ(animator.Controller(), graph);
    EXPECT_TRUE(animator.GetBool("expanded"));

    // An empty reference is written like any other value while the switch is on, so it removes the
    // controller instead of leaving the last one in place.
    overrider.animatorController.SetValue(Engine::AssetReference());
    StepFrames(1);
    EXPECT_EQ(animator.Controller(), nullptr);
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
}

}  // namespace
}  // namespace Velmora::UI
