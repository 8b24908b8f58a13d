/*
 * Loads the shipped dialog scene, plays one story event on it and follows the sentinel's view from
 * hidden, through its spoken line, to hidden again once a choice is taken. SetUp builds a seeded
 * run, registers the component types and finds the view, whose Shown and Hidden events feed two
 * counters. StepUntil drives frames until a condition holds, so the test does not depend on exact
 * dialog timings. While the view is up, one frame is drawn, checked for legible text and compared
 * with a stored picture, or stored as the new picture when references are being updated.
 */
#include "1_foundation/engine/UIFixture.h"

#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/TextLegibility.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/SoftwareRenderBackend.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/events/DialogHost.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/rendering/lineworks/LineWorksAnimatedElement.h"
#include "5_kit/rendering/lineworks/LineWorksAnimationController.h"
#include "6_screens/events/view/AnimatedDialogView.h"
#include "6_screens/events/view/DialogChoiceView.h"
#include "6_screens/events/view/DialogScreen.h"
#include "6_screens/events/view/EventsViewComponents.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace Velmora::Dialogs {
namespace {

using Engine::KeyCode;

// The phalanx's story event on the dialog screen of the shipped layout: the sentinel's line comes
// in the animated frame made from the "AnimatedDialogView" template, the narrator's in the
// illustrated view. Frames are drawn by the software backend only where they are compared.
class SentinelTransmissionTest : public Engine::Testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Held in an optional so that the run starts after the base fixture is up and ends, by
        // reset() in TearDown, before the base fixture goes down.
        run.emplace();
        Engine::StoredSettings::SetString("SelectedLanguage", "EN");
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Tools::Internationalization::i18n::SetLang("EN");
        // The same size as the backend in ExpectFrameLooksLike; the two must change together, and
        // the stored picture with them.
        Engine::Device::SetScreenSize(1280, 720);
        logCapture.Allow("No fight-side factory registered: no ");
        GameState::StartNewRun(3, false);
        // With a fixed seed, whatever draws from this shared source gives the same values on each
        // run, which the picture comparison needs. TearDown resets it for the next test.
        Engine::UnseededRandom::Seed(41);
        run->Run().SetBattleShip("player-empire", {});
        run->Run().Initialize();
        run->Run().ResetPlayerPosition(true);
        // Both registrations come before LoadScene, so that the component types named in the scene
        // are known when it is built.
        Engine::AnimationComponents::Register();
        EventsViewComponents::Register();
        auto& camera = NewScene("Root").CreateGameObject("Camera").AddComponent<Engine::Camera>();
        camera.orthographic = true;
        camera.clearFlags = Engine::CameraClearFlags::SolidColor;
        // Where nothing is drawn the background shows, so this colour is part of the stored
        // picture.
        camera.backgroundColor = {0.043f, 0.063f, 0.125f, 1.0f};
        const Engine::SceneLoadResult loaded = Engine::SceneManager::LoadScene("scenes/Dialog");
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs, so it
        // has to cope with a half-built fixture.
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        ASSERT_THAT(loaded.problems, ::testing::IsEmpty());
        screen = DialogScreen::Current();
        ASSERT_NE(screen, nullptr);
        // The cast gives null when the view under this key is of another type, so the assertion
        // after the loop catches a wrong kind of view as well as an absent one.
        for (const auto& handle : screen->Controller().Views()) {
            if (handle.Get() != nullptr && handle->key == "PHALANX.SENTINEL")
                sentinel = dynamic_cast<AnimatedDialogView*>(handle.Get());
        }
        ASSERT_NE(sentinel, nullptr) << "the sentinel has no animated view";
        // The lambdas capture this and count into the fixture; the subscriptions are kept in a
        // member so that they last beyond SetUp.
        subscriptions.push_back(sentinel->Shown.Subscribe([this](DialogView&) { ++shown; }));
        subscriptions.push_back(sentinel->Hidden.Subscribe([this](DialogView&) { ++hidden; }));
    }
    void TearDown() override {
        // Dropped first, while the view they listen to still exists; the scenes go further down.
        subscriptions.clear();
        Engine::UnseededRandom::Reset();
        DialogHost::Reset();
        Engine::SceneManager::Reset();
        run.reset();
        Tools::Internationalization::i18n::Reset();
        UIFixture::TearDown();
    }
    // Tests the condition before each frame and once more at the end, so a condition that already
    // holds costs no frame and one met on the last frame still counts. It must have no side
    // effects, as it is called once more after it first holds.
    bool StepUntil(const std::function<bool()>& _condition, int _frames = 900) {
        for (int i = 0; i < _frames && !_condition(); ++i) StepFrames(1);
        return _condition();
    }
    // Down and up go in separate frames, so the key is held at the end of the first and released
    // in the second.
    void Press(KeyCode _key) {
        Frame({KeyEvent(_key, true)});
        Frame({KeyEvent(_key, false)});
    }
    // An ASSERT in here leaves only this helper; the calling test goes on with its next line.
    void ExpectFrameLooksLike(const std::string& _name) {
        Engine::SoftwareRenderBackend backend(1280, 720);
        Engine::RenderPass pass(backend);
        {
            // The inner block limits the subscription to a single frame: the pass draws that one,
            // and later steps run without the cost of software drawing.
            const Engine::Subscription render = pass.Install(loop);
            StepFrames(1);
        }
        Engine::Testing::ExpectLegibleTexts(pass.LastFrame(), backend.Target(), _name);
        const std::filesystem::path reference =
            std::filesystem::path(VELMORA_TEST_DATA_DIR) / (_name + ".png");
        std::string error;
        // In update mode the legibility check above has already run, but nothing is compared: the
        // new picture is the reference.
        if (Engine::Testing::UpdatingReferences()) {
            ASSERT_TRUE(backend.SaveScreenshot(reference, error)) << error;
            return;
        }
        const auto expected = Engine::PngFile::Read(reference, error);
        ASSERT_TRUE(expected) << error;
        const Engine::Testing::ImageDifference d = Engine::Testing::Compare(backend.Target(), *expected, 8);
        const std::filesystem::path actual = Engine::Testing::ActualPictureOf(_name);
        // The same limits as the two expectations below, so the drawn picture is saved just when
        // one of them is about to fail.
        if (!d.sameSize || d.differingShare > 0.002) backend.SaveScreenshot(actual, error);
        EXPECT_TRUE(d.sameSize);
        EXPECT_LE(d.differingShare, 0.002) << "the frame drawn is in " << actual;
    }

    std::optional<TestSupport::RunGame> run;
    DialogScreen* screen = nullptr;
    AnimatedDialogView* sentinel = nullptr;
    int shown = 0;
    int hidden = 0;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(SentinelTransmissionTest, TheSentinelHailsInTheAnimatedFrameWhichGoesWhenTheNarratorTakesOver) {
    // Made from its template: hidden until the dialog needs it, its frame's shapes bound to their
    // animated elements, each with a material of its own.
    EXPECT_FALSE(sentinel->gameObject().ActiveSelf());
    screen->PlayEvent("story-phalanx-start", std::make_shared<Tools::SeededRandomizer>(5, 0));
    // The list can be empty while the dialog is still getting to its choices, hence the check
    // before views[0]. Waiting for Interactable, not mere presence, matters for the key press
    // further down.
    ASSERT_TRUE(StepUntil([&] {
        const auto views = screen->ChoiceViews();
        return !views.empty() && views[0]->Interactable();
    }));
    StepFrames(20);
    // Raised on each frame the frame holds past its appearance (the dialog heard the first).
    EXPECT_GT(shown, 1);
    ASSERT_TRUE(sentinel->speechText);
    EXPECT_THAT(sentinel->speechText->Text(), ::testing::HasSubstr("This lane is held by the Phalanx"));
    ASSERT_TRUE(sentinel->speakerLabel);
    EXPECT_FALSE(sentinel->speakerLabel->Text().empty());
    EXPECT_THAT(sentinel->speakerLabel->Text(), ::testing::Not(::testing::StartsWith("MT:")));
    auto* drawing =
        sentinel->gameObject().GetComponentInChildren<Rendering::LineWorks::LineWorksAnimationController>();
    ASSERT_NE(drawing, nullptr);
    // The count is asserted first, since the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(drawing->animatedElements.size(), 7u);
    for (const auto& element : drawing->animatedElements) {
        ASSERT_NE(element.Get(), nullptr);
        EXPECT_NE(element->Graphic(), nullptr) << element->key;
        EXPECT_NE(element->Material(), nullptr) << element->key;
        // The frame has been drawn in to the end.
        EXPECT_FLOAT_EQ(element->uvAnimationPhase.y, 1.0f) << element->key;
    }
    ExpectFrameLooksLike("SentinelTransmission_EN");

    // Running the blockade: the narrator answers and the frame plays out and goes.
    Press(KeyCode::Alpha1);
    // Waiting for more than zero and then asking for exactly one lets a Hidden raised twice in
    // that frame fail the test.
    ASSERT_TRUE(StepUntil([&] { return hidden > 0; }, 300));
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(sentinel->gameObject().ActiveSelf());
    EXPECT_FALSE(sentinel->Visible());
}

}  // namespace
}  // namespace Velmora::Dialogs
