/*
 * Follows a yes-or-no question from the static ConfirmPanel to the panel component and back.
 * Asking activates the panel object, which lays itself out for two frames, counts as active and
 * fades in; a button, the back key or a dismissal from code then starts the fade-out, and the
 * answer goes to the callers once that has finished. Development builds in confined mode and
 * setups without a panel take shorter paths. The panel registration, the closed event and the
 * back-key listeners are static, so they are reset around each test.
 */
#include "1_foundation/ui/AndroidBackButtonListeners.h"
#include "1_foundation/ui/ConfinedMode.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/ConfirmPanelUI.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GraphicRaycaster.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::UI {
namespace {

class ConfirmPanelTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // Done before the panel component is created, because after SetUp the tests rely on
        // ConfirmPanel::Get() returning that component without registering it themselves.
        ConfirmPanel::Reset();
        AndroidBackButtonListeners::Reset();
        auto& root = NewObject("ConfirmPanel");
        panel = &root.AddComponent<ConfirmPanelUI>();
        // At 60 frames a second this is 15 default frames, so the StepFrames(20) calls below
        // outlast a whole fade.
        panel->fadeDuration = 0.25f;
        auto text = [&](const char* name) { return &root.CreateChild(name).AddComponent<Engine::UIText>(); };
        panel->titleText = text("Title");
        panel->panelText = text("Message");
        confirm = &root.CreateChild("Confirm").AddComponent<Engine::Button>();
        dismiss = &root.CreateChild("Dismiss").AddComponent<Engine::Button>();
        panel->confirmButton = confirm;
        panel->dismissButton = dismiss;
        panel->confirmButtonText = &confirm->gameObject().CreateChild("Label").AddComponent<Engine::UIText>();
        panel->dismissButtonText = &dismiss->gameObject().CreateChild("Label").AddComponent<Engine::UIText>();
        background = &root.CreateChild("Background").AddComponent<Engine::UIImage>();
        panel->confirmPanelBgImage = background;
        closedSub =
            ConfirmPanel::OnPanelClosed().Subscribe([this](bool answer) { closed.push_back(answer); });
    }
    void TearDown() override {
        // Unsubscribed before the static panel state is reset, so a close raised during cleanup
        // cannot reach the recording vector.
        closedSub.Reset();
        ConfirmPanel::Reset();
        AndroidBackButtonListeners::Reset();
        WidgetFixture::TearDown();
    }
    // The callback keeps only the pointer, so the vector must outlive the time in which the
    // question can still be answered, also after another question has replaced it.
    void Ask(const char* confirmText, const char* dismissText, std::vector<bool>* answers) {
        ConfirmPanel::Display("Fuel", "Last jump?", confirmText, dismissText,
                              [answers](bool a) { answers->push_back(a); });
    }

    ConfirmPanelUI* panel = nullptr;
    Engine::Button* confirm = nullptr;
    Engine::Button* dismiss = nullptr;
    Engine::UIImage* background = nullptr;
    std::vector<bool> closed;
    Engine::Subscription closedSub;
};

TEST_F(ConfirmPanelTest, LaysOutForTwoFramesThenAnswersOnceWhenFadedOut) {
    ASSERT_EQ(ConfirmPanel::Get(), panel);
    int shown = 0;
    auto shownSub = ConfirmPanel::OnPanelShown().Subscribe([&] { ++shown; });
    std::vector<bool> answers;
    Ask("Jump", "Stay", &answers);
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    StepFrames(1);
    // The object is active at once but the panel does not count as active until its second layout
    // frame; the shown event comes with that frame and not with the call.
    EXPECT_FALSE(ConfirmPanel::IsActive());
    StepFrames(1);
    EXPECT_TRUE(ConfirmPanel::IsActive());
    EXPECT_EQ(shown, 1);
    StepFrames(20);
    EXPECT_EQ(panel->State(), UIGroupManagerState::shown);
    confirm->onClick.Raise();
    confirm->onClick.Raise();  // a second answer while fading out changes nothing
    // The click only starts the fade-out. Callers are told after it, so a caller that opens
    // another question from its callback does not meet a panel still fading.
    EXPECT_TRUE(closed.empty());
    StepFrames(20);
    // Comparing whole vectors checks the value and also that the second click did not produce a
    // second answer.
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(ConfirmPanel::IsActive());
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
}

TEST_F(ConfirmPanelTest, ASecondQuestionReplacesTheFirstAndBothCallersGetTheAnswer) {
    // The replacement is reported in the log, so the message is permitted here.
    logCapture.Allow("replaces the question");
    std::vector<bool> first, second;
    Ask("Jump", "Stay", &first);
    StepFrames(10);
    // An empty text hides its button, which is why the confirm button is inactive after this
    // question has taken over.
    Ask("", "Stay", &second);
    StepFrames(10);
    EXPECT_FALSE(confirm->gameObject().ActiveSelf());
    EXPECT_EQ(panel->panelText->Text(), "Last jump?");
    dismiss->onClick.Raise();
    StepFrames(20);
    // Two questions were asked but the panel closed once, so the closed event is raised a single
    // time while each caller's callback still runs.
    EXPECT_EQ(closed, std::vector<bool>{false});
    EXPECT_EQ(first, std::vector<bool>{false});
    EXPECT_EQ(second, std::vector<bool>{false});
}

TEST_F(ConfirmPanelTest, CodeDismissalKeepsTheMinimumDurationAndWaitsForTheLayout) {
    ConfirmPanel::DisplayWithoutControl("Saving", "Please wait", 2.0f);
    ConfirmPanel::Dismiss();  // before the layout has finished: waits for it
    StepFrames(30);           // 0.5 s
    EXPECT_TRUE(ConfirmPanel::IsActive());
    // 30 + 84 frames are 114 / 60 = 1.9 s, just short of the minimum, so the early dismissal must
    // still be on hold.
    StepFrames(84);  // 1.4 s more: still short of the 2 s
    EXPECT_EQ(panel->State(), UIGroupManagerState::shown);
    // The total is now 144 frames or 2.4 s, enough for the 2 s minimum and the 0.25 s fade. A
    // dismissal from code counts as a yes.
    StepFrames(30);  // the answer, then the 0.25 s fade-out
    EXPECT_EQ(closed, std::vector<bool>{true});

    // A question with a confirm button is closed only by its buttons.
    std::vector<bool> answers;
    Ask("Jump", "", &answers);
    StepFrames(5);
    ConfirmPanel::Dismiss();
    // Forty frames would be ample for a fade-out, so a panel still active shows that the dismissal
    // was ignored.
    StepFrames(40);
    EXPECT_TRUE(ConfirmPanel::IsActive());
}

TEST_F(ConfirmPanelTest, BackgroundColourReturnsToTheOriginalOnHide) {
    background->color = {0.1f, 0.2f, 0.3f, 1.0f};
    std::vector<bool> answers;
    Ask("Ok", "", &answers);
    ConfirmPanel::SetCurrentPanelBgColor({1.0f, 0.0f, 0.0f, 1.0f});
    // The second change is what matters: the colour to restore must be the one from before the
    // first change, not the red it set.
    ConfirmPanel::SetCurrentPanelBgColor({0.0f, 1.0f, 0.0f, 1.0f});
    StepFrames(10);
    confirm->onClick.Raise();
    StepFrames(20);
    // Blue is 0.3 only in the original colour and 0 in both replacements, so one channel is
    // enough.
    EXPECT_FLOAT_EQ(background->color.b, 0.3f);
}

TEST_F(ConfirmPanelTest, BackKeyAnswersAsTheDismissButtonOnAndroid) {
    Tools::PlatformOverride::ApplyOverrideText("rp:android");
    std::vector<bool> answers;
    Ask("", "Close", &answers);
    StepFrames(3);
    ASSERT_EQ(AndroidBackButtonListeners::Top(), panel);
    // A true result means the key was consumed. The panel is the top listener while it is up and
    // must be gone from the list once it has closed.
    EXPECT_TRUE(AndroidBackButtonListeners::Dispatch(true, true));  // overrides the in-game menu
    StepFrames(20);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(AndroidBackButtonListeners::Top(), nullptr);
}

TEST_F(ConfirmPanelTest, OtherCanvasesStopTakingThePointerWhileThePanelIsUp) {
    auto& hud = NewObject("Hud");
    auto& raycaster = hud.AddComponent<Engine::GraphicRaycaster>();
    std::vector<bool> answers;
    Ask("Ok", "", &answers);
    // Blocked within the call, before the layout frames, so no click can slip through to the other
    // canvas while the panel is being prepared.
    EXPECT_FALSE(raycaster.Enabled());
    StepFrames(5);
    confirm->onClick.Raise();
    StepFrames(20);
    EXPECT_TRUE(raycaster.Enabled());
}

TEST_F(ConfirmPanelTest, ConfinedModeAnswersByItselfOnlyInDevelopmentAndNeverForConsent) {
    ConfinedMode::Set(true);
    const bool development = Engine::Device::IsDevelopmentBuild();
    std::vector<bool> answers;
    Ask("Jump", "Stay", &answers);
    // No frame has been stepped: in a development build the answer arrives inside Display and the
    // panel object stays inactive. In other builds the question waits as usual, so the
    // expectations depend on the build.
    EXPECT_EQ(answers, development ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(panel->gameObject().ActiveSelf(), !development);
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "CONFINED MODE - Popups with a confirm button are automatically validated"),
              development ? 1 : 0);

    std::vector<bool> consent;
    // Confined mode is still on. Consent has to come from the user, so this question stays open in
    // both kinds of build.
    ConfirmPanel::DisplayConsent("Data", "May we?", "Yes", "No", [&](bool a) { consent.push_back(a); });
    StepFrames(5);
    EXPECT_TRUE(consent.empty());
    EXPECT_TRUE(ConfirmPanel::IsActive());
}

TEST_F(ConfirmPanelTest, HeadlessQuestionsWaitForAnAnswerAndCodeDismissesButtonlessOnes) {
    // Without a panel there is no fade or layout to wait for. The question stays pending until
    // Dismiss, which answers it and raises the closed event in the same call.
    ConfirmPanel::Set(nullptr);
    std::vector<bool> answers;
    ConfirmPanel::DisplayWithoutControl("Saving", "Please wait", 0.0f, nullptr,
                                        [&](bool a) { answers.push_back(a); });
    EXPECT_TRUE(ConfirmPanel::HasPendingQuestion());
    ConfirmPanel::Dismiss();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(closed, std::vector<bool>{true});
}

}  // namespace
}  // namespace Velmora::UI
