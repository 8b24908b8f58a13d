#include "1_foundation/engine/EngineFixture.h"

#include "5_kit/rootview/LoadingController.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GenericButton.h"
#include "1_foundation/ui/InputContext.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/IntroCutsceneFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::RootView {
namespace {

// The root's overlays on a running engine: how long each takes before it calls back.
class OverlayTimingTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::Device::SetScreenSize(1280, 720);
        systems = Engine::EngineSystems::Install(loop);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Root");
        Engine::GameObject& object = scene.CreateGameObject("Loading");
        object.UseTransform<Engine::RectTransform>();
        overlays = &object.AddComponent<LoadingController>();
    }
    void TearDown() override {
        systems.clear();
        Engine::SceneManager::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::Tweens::Reset();
        Engine::Device::Reset();
        EngineFixture::TearDown();
    }
    // Steps 0.05 s frames until `_seconds` have passed.
    void Run(float _seconds) {
        for (float t = 0.0f; t < _seconds - 1e-4f; t += 0.05f) StepFrames(1, 0.05f);
    }

    std::vector<Engine::Subscription> systems;
    LoadingController* overlays = nullptr;
};

TEST_F(OverlayTimingTest, TheBlackScreenCallsBackOnceShownAndCanLiftItselfAfterwards) {
    struct Case {
        float duration;
        bool instant;
    };
    for (const Case& c : {Case{1.0f, false}, Case{0.25f, false}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.duration);
        int called = 0;
        overlays->ShowBlackScreen(
            c.duration, [&called] { ++called; }, c.instant, true);
        if (!c.instant) {
            Run(c.duration - 0.1f);
            EXPECT_EQ(called, 0);
        }
        Run(0.2f);
        EXPECT_EQ(called, 1);
        // Lifted 1 s after the call, over 1.5 s.
        int hidden = 0;
        overlays->HideBlackScreen([&hidden] { ++hidden; });
        Run(3.0f);
        EXPECT_EQ(hidden, 1);
    }
}

TEST_F(OverlayTimingTest, TheLoadingScreenIsUpUntilItHasFadedOutAndRunsOnUnscaledTime) {
    Engine::Time::SetTimeScale(0.0f);
    int shown = 0;
    overlays->ShowLoading(2, [&shown] { ++shown; });
    EXPECT_TRUE(overlays->IsLoading());
    // The fade, then the shortest time the screen stays up, before the screen change may start.
    const float covered =
        LoadingController::TRANSITION_DURATION + LoadingController::MINIMAL_LOADING_SCREEN_DELAY;
    Run(covered - 0.1f);
    EXPECT_EQ(shown, 0);
    Run(0.2f);
    EXPECT_EQ(shown, 1);
    int hidden = 0;
    overlays->HideLoading([&hidden] { ++hidden; });
    Run(LoadingController::TRANSITION_DURATION - 0.1f);
    EXPECT_TRUE(overlays->IsLoading());
    EXPECT_EQ(hidden, 0);
    Run(0.2f);
    EXPECT_FALSE(overlays->IsLoading());
    EXPECT_EQ(hidden, 1);
    Engine::Time::SetTimeScale(1.0f);
}

// The end of a chapter shows its two answers as buttons (Continue selected first for the keys and a
// pad); an answer brings the black screen up once, however often it is clicked meanwhile, and once
// it is up the end-chapter screen goes (here without a root, so the menu is only asked for).
TEST_F(OverlayTimingTest, TheEndOfAChapterAnswersOnceBehindTheBlackScreen) {
    logCapture.Allow("RootScene instance does not exists");
    overlays->ShowEndChapter(1, {}, false);
    Run(1.2f);
    std::vector<UI::GenericButton*> buttons;
    overlays->gameObject().GetComponentsInChildren(buttons);
    std::vector<std::string> names;
    for (UI::GenericButton* button : buttons)
        if (button->IsActiveAndEnabled()) names.push_back(button->gameObject().Name());
    ASSERT_EQ(names, (std::vector<std::string>{"Continue", "ReturnToMenu"}));
    std::vector<UI::InputContext*> contexts;
    overlays->gameObject().GetComponentsInChildren(contexts);
    ASSERT_EQ(contexts.size(), 1u);
    EXPECT_EQ(contexts[0]->FirstSelectable(), &buttons[0]->gameObject());

    buttons[1]->onClick.Raise();
    Run(0.5f);
    buttons[1]->onClick.Raise();
    buttons[0]->onClick.Raise();
    EXPECT_LT(overlays->SectorOverlay().Alpha(), 1.0f);
    Run(0.7f);
    EXPECT_FLOAT_EQ(overlays->SectorOverlay().Alpha(), 1.0f);
    EXPECT_FALSE(buttons[1]->IsActiveAndEnabled()) << "the end-chapter screen is gone";

    // Shown again, it answers again.
    overlays->ShowEndChapter(2, {}, true);
    EXPECT_TRUE(buttons[0]->IsActiveAndEnabled());
}

// Chapter four's own ending (the intro's chapter-four flag raised) goes from Continue to the main
// menu, where the intro plays the first start of chapter five; once that start has been seen, and
// after any other chapter, Continue starts a new run. The main menu's answer always drops the flag.
TEST_F(OverlayTimingTest, ContinueAfterChapterFoursEndingGoesThroughTheMainMenuOnce) {
    // Without a root and a loaded configuration, the run's end only reports them.
    logCapture.Allow("RootScene instance does not exists").Allow("Unable to find ConfigurationHolder");
    struct Case {
        const char* name;
        bool fromChapterFour;
        bool chapterFiveStarted;
        std::size_t button;  // 0 Continue, 1 main menu
        ReloadingStrategy strategy;
        bool flagKept;
    };
    const Case cases[] = {
        {"chapter four's ending", true, false, 0, ReloadingStrategy::ReturnToMenu, true},
        {"chapter five already started", true, true, 0, ReloadingStrategy::RestartGame, false},
        {"another chapter's end", false, false, 0, ReloadingStrategy::RestartGame, false},
        {"the main menu after chapter four", true, false, 1, ReloadingStrategy::ReturnToMenu, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto profile = std::make_shared<SaveState>();
        profile->firstStartChapter5Done = c.chapterFiveStarted;
        GameState::SetCurrentSaveState(profile);
        GameState::SetReloadingStrategy(ReloadingStrategy::None);
        IntroCutsceneFlags::isFromChapterFour = c.fromChapterFour;
        overlays->ShowEndChapter(4, {}, true);
        std::vector<UI::GenericButton*> buttons;
        overlays->gameObject().GetComponentsInChildren(buttons);
        ASSERT_GT(buttons.size(), c.button);
        buttons[c.button]->onClick.Raise();
        Run(1.2f);
        EXPECT_EQ(GameState::GetReloadingStrategy(), c.strategy);
        EXPECT_EQ(IntroCutsceneFlags::isFromChapterFour, c.flagKept);
    }
    IntroCutsceneFlags::Reset();
    GameState::Reset();
}

// The overlays are built with the root, in the language of the start: a language chosen since
// then is the one the end-chapter screen speaks, its heading and its answers.
TEST_F(OverlayTimingTest, TheEndOfAChapterSpeaksTheLanguageInUseWhenItShows) {
    using Tools::Internationalization::i18n;
    logCapture.Allow("RootScene instance does not exists");
    struct LanguageBack {
        ~LanguageBack() { i18n::Reset(); }
    } languageBack;
    i18n::SetLang("EN");
    overlays->ShowEndChapter(1, {}, true);
    const auto texts = [this] {
        std::vector<Engine::UIText*> found;
        overlays->gameObject().GetComponentsInChildren(found);
        std::vector<std::string> shown;
        for (Engine::UIText* text : found)
            if (text->IsActiveAndEnabled()) shown.push_back(text->Text());
        return shown;
    };
    const auto shows = [](const std::vector<std::string>& _texts, const std::string& _text) {
        return std::find(_texts.begin(), _texts.end(), _text) != _texts.end();
    };
    EXPECT_TRUE(shows(texts(), "Main menu"));
    i18n::SetLang("ES");
    overlays->ShowEndChapter(1, {}, true);
    const std::vector<std::string> spanish = texts();
    for (const char* text : {"Capítulo completado", "Continuar", "Menú principal"})
        EXPECT_TRUE(shows(spanish, text)) << text;
    EXPECT_FALSE(shows(spanish, "Main menu"));
}

}  // namespace
}  // namespace Velmora::RootView
