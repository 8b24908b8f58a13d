/*
 * Attaches the environment widget to the shipped meteor shower, then sends it pointer events under
 * three platform overrides and counts its `showInfo` and `hideInfo` calls. Hovering has to open
 * the info on desktop, clicking on mobile and consoles. The override is shared state, so it is put
 * back after each case.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/EnvironmentViz.h"

#include "1_foundation/definitions/EnvironmentDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "2_rules/fight/model/Environment.h"

#include <gtest/gtest.h>

namespace Velmora::Fight {
namespace {

class EnvironmentVizTest : public TestSupport::FightViewTest {
protected:
    // Resets the override here as well, because a test that leaves its body early would skip its
    // own reset.
    void TearDown() override {
        Tools::PlatformOverride::Reset();
        FightViewTest::TearDown();
    }
};

TEST_F(EnvironmentVizTest,
       TheWidgetNamesItsEnvironmentAndAsksForItsPopupByHoverOnDesktopAndBySelectionElsewhere) {
    const auto* meteors =
        GameConfig::GetDefinition<EnvironmentDefinition>(DatabaseType::Environments, "meteor-shower");
    ASSERT_NE(meteors, nullptr);
    // Built with an empty owner, the pointer refers to the definition without owning it: nothing
    // is deleted when the environment goes.
    Environment environment(EnvironmentType::Meteor,
                            std::shared_ptr<const EnvironmentDefinition>(std::shared_ptr<void>(), meteors));
    Engine::GameObject& canvas = Engine::SceneManager::CreateScene("Hud").CreateGameObject("Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    EnvironmentViz& widget = EnvironmentViz::Create(canvas);
    int shown = 0;
    int hidden = 0;
    widget.showInfo = [&shown](EnvironmentViz&) { ++shown; };
    widget.hideInfo = [&hidden] { ++hidden; };
    widget.AttachTo(&environment);
    // Attaching the same environment again must not add a second picture, hence the child count of
    // one below.
    widget.AttachTo(&environment);
    EXPECT_EQ(widget.environmentNameText.Get()->Text(), meteors->I18nName());
    EXPECT_EQ(widget.descriptionText.Get()->Text(), meteors->I18nDescription());
    StepFrames(1);
    EXPECT_EQ(widget.environmentRepresentationHolder.Get()->ChildCount(), 1u);

    struct Case {
        const char* platform;
        int shownByHover;
        int shownByClick;
    };
    for (const Case c : {Case{"pg:desktop", 1, 0}, Case{"pg:mobile", 0, 1}, Case{"pg:consoles", 0, 1}}) {
        SCOPED_TRACE(c.platform);
        Tools::PlatformOverride::ApplyOverrideText(c.platform);
        shown = 0;
        hidden = 0;
        Engine::PointerEventData pointer;
        widget.OnPointerEnter(pointer);
        widget.OnPointerExit(pointer);
        EXPECT_EQ(shown, c.shownByHover);
        // Leaving hides exactly as often as entering showed: 1 and 1 on desktop, 0 and 0
        // elsewhere.
        EXPECT_EQ(hidden, c.shownByHover);
        // Cleared so that the desktop hover is not counted as a click.
        shown = 0;
        widget.OnPointerClick(pointer);
        EXPECT_EQ(shown, c.shownByClick);
        widget.CloseInfo();
        Tools::PlatformOverride::Reset();
    }
}

}  // namespace
}  // namespace Velmora::Fight
