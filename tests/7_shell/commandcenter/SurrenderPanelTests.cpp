/*
 * Drives the surrender offer with simulated mouse, key and pad input and checks the answers it
 * reports, the button row beneath it and its rendered picture. A test builds a panel for one
 * platform through MakeSurrenderPanel, which subscribes to its closing and appends the answers to
 * reports. The offer is then displayed and held past its fade before Press, PressPad or ClickOn
 * feeds it input frame by frame. An answer reaches reports only once the panel has hidden, so a
 * test waits again before it reads them.
 */
#include "1_foundation/ui/UIInputFixture.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "7_shell/commandcenter/SurrenderPanel.h"

#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/TextLegibility.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/AdvancedStandaloneInputModule.h"
#include "1_foundation/ui/GenericButton.h"
#include "5_kit/widgets/ButtonHints.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Engine::KeyCode;

// The surrender offer on its own canvas, with the game's input module: answered by mouse, keys
// and pad on desktop and on consoles.
class SurrenderPanelTest : public UI::Testing::UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        Engine::Device::SetScreenSize(1280, 720);
        Engine::UIComponents::Register();
        Engine::RenderComponents::Register();
        Engine::TextEngine::Reset();
        Tools::Internationalization::i18n::SetLang("EN");
        // The input module keeps shared state, which is dropped here and again in TearDown so that
        // no test starts from what another left.
        UI::AdvancedStandaloneInputModule::ResetShared();
        Engine::GameObject& events = NewObject("EventSystem");
        events.AddComponent<Engine::EventSystem>();
        events.AddComponent<UI::AdvancedStandaloneInputModule>();
        auto& camera = NewObject("Camera").AddComponent<Engine::Camera>();
        camera.orthographic = true;
        camera.clearFlags = Engine::CameraClearFlags::SolidColor;
        // The fixed clear colour is the backdrop of the rendered picture; changing it can alter
        // the comparison with SurrenderPanel.png.
        camera.backgroundColor = {0.043f, 0.063f, 0.125f, 1.0f};
    }
    void TearDown() override {
        UI::ActiveInputDevice::Reset();
        // The callbacks write to reports through this, so the subscriptions go before the scene is
        // reset.
        subscriptions.clear();
        Engine::SceneManager::Reset();
        UI::AdvancedStandaloneInputModule::ResetShared();
        Engine::TextEngine::Reset();
        Tools::Internationalization::i18n::Reset();
        UIInputFixture::TearDown();
    }

    // The panel of the platform set before it wakes, its answers counted.
    SurrenderPanel& MakeSurrenderPanel(std::string_view _platform) {
        Tools::PlatformOverride::ApplyOverrideText(_platform);
        Engine::GameObject& holder = NewObject("Hub");
        holder.UseTransform<Engine::RectTransform>();
        SurrenderPanel& made = SurrenderPanel::Create(holder);
        // Each panel built in a test adds its own subscription, and all of them append to the same
        // reports.
        subscriptions.push_back(
            made.OnPanelClosed.Subscribe([this](bool _accepted) { reports.push_back(_accepted); }));
        // One frame lets the panel wake, so the caller gets it in its initial hidden state.
        Frame();
        return made;
    }
    // The picture test displays these terms too, so changing an amount also changes what is
    // compared with the reference image.
    static Outcomes::OutcomeResult SurrenderTerms() {
        Outcomes::OutcomeResult terms;
        terms.Add(Outcomes::OutcomeItemType::Scrap, 45);
        terms.Add(Outcomes::OutcomeItemType::Fuel, 3);
        return terms;
    }
    void DisplayAndWait(SurrenderPanel& _panel) {
        _panel.Display("Surrender offered", "The enemy admiral offers to surrender.", SurrenderTerms());
        // The tests count on 0.6 to outlast the fade, here and after an answer. With a longer
        // fade, input would meet a panel still appearing and reports would be read too early.
        Hold(0.6f);
    }
    // Press and release go in separate frames, so the input code sees the key held for one frame
    // and then let go.
    void Press(KeyCode _key) {
        Frame({Key(_key, true)});
        Frame({Key(_key, false)});
    }
    void PressPad(Engine::GamepadButton _button) {
        Frame({PadButton(_button, true)});
        Frame({PadButton(_button, false)});
    }
    void ClickOn(Engine::GameObject& _object) {
        // Corners 0 and 2 are diagonal opposites, so their average is the centre: (400, 200) and
        // (600, 260) give (500, 230). The result is used directly as a pointer position, which
        // needs the canvas's world units to match screen pixels.
        std::array<Engine::Vector3, 4> corners;
        dynamic_cast<Engine::RectTransform&>(_object.transform()).GetWorldCorners(corners);
        const float x = (corners[0].x + corners[2].x) * 0.5f;
        const float y = (corners[0].y + corners[2].y) * 0.5f;
        // The pointer arrives a frame before the press, so the button is already under it when the
        // click begins.
        Frame({PointerTo(x, y)});
        Frame({LeftButton(true)});
        Frame({LeftButton(false)});
    }

    TestSupport::RunGame game;
    std::vector<Engine::Subscription> subscriptions;
    // True for accepted, false for refused, oldest first. Nothing clears it within a test, so
    // expectations spell out the whole history so far.
    std::vector<bool> reports;
};

TEST_F(SurrenderPanelTest, EachDisplayReportsItsAnswerOnceWhenHiddenAndOnDesktopOnlyAClickAccepts) {
    SurrenderPanel& panel = MakeSurrenderPanel("pg:desktop");
    EXPECT_TRUE(panel.IsEffectivelyHidden()) << "it wakes hidden";

    // A click on fighting on refuses; the report waits for the end of the fade, and comes once.
    DisplayAndWait(panel);
    EXPECT_TRUE(panel.HasBeenShown());
    ClickOn(panel.refuseButton.Get()->gameObject());
    EXPECT_TRUE(reports.empty()) << "not before the panel has hidden";
    Hold(0.6f);
    EXPECT_EQ(reports, std::vector<bool>{false});
    panel.Hide(0.0f);
    Hold(0.6f);
    EXPECT_EQ(reports.size(), 1u) << "a hide without a display reports nothing";

    // The keys: Escape refuses; Return on the selection refuses too, and the selection cannot be
    // moved onto accepting: on desktop the validate key never accepts a surrender.
    DisplayAndWait(panel);
    Press(KeyCode::Escape);
    Hold(0.6f);
    DisplayAndWait(panel);
    // Left is the direction that reaches accepting on a console's pad, so this is the move that
    // would expose a selectable accept button.
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Return);
    Hold(0.6f);
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(reports, (std::vector<bool>{false, false, false}));

    // A click accepts. Answering again while it hides keeps only the later answer.
    DisplayAndWait(panel);
    ClickOn(panel.validateButton.Get()->gameObject());
    Hold(0.6f);
    DisplayAndWait(panel);
    panel.OnConfirmClicked();
    Hold(0.1f);
    // The refusal comes 0.1 into the hide begun by the confirmation. It replaces that answer, so
    // the display adds a single false and the history ends at five entries, not six.
    panel.OnRefuseClicked();
    Hold(0.6f);
    EXPECT_EQ(reports, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(SurrenderPanelTest, OnAConsoleThePadMovesToAcceptingAndValidates) {
    SurrenderPanel& panel = MakeSurrenderPanel("pg:consoles");
    DisplayAndWait(panel);
    // The selection starts on fighting on, so one step left is enough to reach accepting.
    PressPad(Engine::GamepadButton::DPadLeft);
    PressPad(Engine::GamepadButton::A);
    Hold(0.6f);
    DisplayAndWait(panel);
    PressPad(Engine::GamepadButton::B);
    Hold(0.6f);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

// The row under the offer names what answers it, for the device in use and switching with it: on
// desktop the keys and the pad take the selection (fighting on) or refuse, as a click alone
// accepts; on a console the pad moves to accepting as well.
TEST_F(SurrenderPanelTest, TheRowUnderTheOfferNamesTheButtonsThatAnswerIt) {
    using UI::InputDeviceKind;
    struct Case {
        std::string_view platform;
        InputDeviceKind device;
        std::string described;
    };
    const Case cases[] = {
        {"pg:desktop", InputDeviceKind::Mouse, "Return: Select | Esc: Fight on"},
        {"pg:desktop", InputDeviceKind::Keyboard, "Return: Select | Esc: Fight on"},
        {"pg:desktop", InputDeviceKind::Pad, "A: Select | B: Fight on"},
        {"pg:consoles", InputDeviceKind::Pad, "D-pad: Pick | A: Accept surrender | B: Fight on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::string(UI::ActiveInputDevice::Name(c.device)));
        // The previous case left its device set; clearing it makes each panel start from the same
        // state.
        UI::ActiveInputDevice::Reset();
        SurrenderPanel& panel = MakeSurrenderPanel(c.platform);
        DisplayAndWait(panel);
        // The device changes after the offer is on screen, so the row has to switch while visible;
        // the next frame lets it do so.
        UI::ActiveInputDevice::Set(c.device);
        Frame();
        const Widgets::ButtonHints* row = panel.hints.Get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Describe(), c.described);
        // The set shown is the device's.
        const Engine::GameObject* pad = row->gameObject().FindChild("Pad");
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->ActiveSelf(), c.device == InputDeviceKind::Pad);
    }
}

TEST_F(SurrenderPanelTest, TheOfferLooksAsDesigned) {
    SurrenderPanel& panel = MakeSurrenderPanel("pg:desktop");
    using Tools::Internationalization::i18n;
    // The texts come from the translations, unlike the literals in DisplayAndWait, so the picture
    // also depends on the English wording chosen in SetUp.
    panel.Display(i18n::t("velx.fight.surrender.title"), i18n::t("velx.fight.surrender.message"),
                  SurrenderTerms());
    Hold(0.6f);
    // The target has the same size as the screen set in SetUp, for which the canvas is laid out.
    Engine::SoftwareRenderBackend backend(1280, 720);
    Engine::RenderPass pass(backend);
    pass.Render();
    Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), "SurrenderPanel");
    Engine::Testing::ExpectMatchesReference(
        backend.Target(), std::filesystem::path(VELMORA_TEST_DATA_DIR) / "SurrenderPanel.png", 0.002);
}

}  // namespace
}  // namespace Velmora::CommandCenter
