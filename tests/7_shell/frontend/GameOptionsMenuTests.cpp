/*
 * Builds the options screen from the shipped root layout and drives it through its controls and
 * callbacks, checking what reaches the stored settings, the sound recorder, the time scale and the
 * save files. A test fills the store if it needs to, calls Build, then opens the screen, since the
 * controls are filled on opening and write back only while it is open. Questions go to
 * AnsweringPanel, which holds the callback until the test answers. The services behind the screen
 * are static, so the fixture resets them before and after each test.
 */
#include "1_foundation/ui/WidgetFixture.h"

#include "7_shell/frontend/cloudsave/CloudSaveFetchGameInMainMenuCallbackHandler.h"
#include "7_shell/frontend/cloudsave/CloudSaveFetchGameInOptionsCallbackHandler.h"
#include "7_shell/frontend/options/GameOptionsMenu.h"
#include "7_shell/frontend/options/OptionsComponents.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/DataDirectories.h"
#include "1_foundation/engine/Dropdown.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/SceneLayoutReader.h"
#include "1_foundation/engine/Slider.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Toggle.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/ToolsComponents.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/IConfirmPanel.h"
#include "1_foundation/ui/InputToolkitComponents.h"
#include "1_foundation/ui/UIToolkitComponents.h"
#include "2_rules/options/DisplayOptions.h"
#include "2_rules/options/GameOptions.h"
#include "2_rules/options/PlayerPrefsTools.h"
#include "2_rules/save/SaveWriter.h"
#include "3_services/platform/DataProcessingManager.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/rendering/SpriteAndMaterialHelpers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace Velmora::Frontend::Testing {
namespace {

using Engine::StoredSettings;
using P = PlayerStatus::PlayerPrefsTools;

// Keeps the questions asked, for the test to answer.
class AnsweringPanel final : public UI::IConfirmPanel {
public:
    // Titles and messages pile up over the test, while only the latest callback is kept: a second
    // question replaces one that is still unanswered.
    void Display(std::string_view _title, std::string_view _message, std::string_view, std::string_view,
                 std::function<void(bool)> _onClosed, std::shared_ptr<const Engine::Sprite>) override {
        titles.emplace_back(_title);
        messages.emplace_back(_message);
        answer = std::move(_onClosed);
    }
    void SetMinimumDuration(float) override {}
    void Dismiss() override {}
    bool IsActive() const override { return static_cast<bool>(answer); }
    void SetCurrentPanelBgColor(Engine::Color) override {}
    void Answer(bool _confirmed) {
        // The stored callback is emptied before it runs, so a new question asked from inside it is
        // kept, and answering twice runs it once.
        auto callback = std::exchange(answer, {});
        if (callback) callback(_confirmed);
    }

    std::vector<std::string> titles;
    std::vector<std::string> messages;
    std::function<void(bool)> answer;
};

// The options screen of the game's root layout, built alone into a scene with the game's
// configuration, over a fresh store in a scratch folder on the desktop.
class GameOptionsMenuTest : public UI::Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        static std::atomic<int> counter{0};
        // The process id keeps test processes running side by side apart, and the counter does the
        // same for tests within one process. The folder is removed first in case an earlier
        // process with the same id left one behind.
        dataDir = std::filesystem::temp_directory_path() /
                  ("velmora-options-menu-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dataDir);
        // Comes before the resets and the registrations, so files touched from here on land in the
        // scratch folder.
        Engine::DataDirectories::SetOverride(dataDir);
        ResetStatics();
        Tools::PlatformOverride::SetReportedPlatform(Tools::RuntimePlatform::Linux);
        Engine::UIComponents::Register();
        Tools::RegisterToolsComponents();
        UI::RegisterInputToolkitComponents();
        UI::RegisterUIToolkitComponents();
        ConfigurationHolder::Register();
        OptionsComponents::Register();
        // The Vadar skin row's preview swatch.
        Rendering::RegisterSpriteAndMaterialHelpers();
        // Must follow ResetStatics, which clears the confirm panel. The same reset in TearDown
        // drops this pointer while the member it points to still exists.
        UI::ConfirmPanel::Set(&panel);
    }
    void TearDown() override {
        // The manager's reset destroys the scene, so the pointer is cleared first and cannot
        // dangle.
        scene = nullptr;
        Engine::SceneManager::Reset();
        ResetStatics();
        Engine::DataDirectories::Reset();
        std::error_code ignored;
        // The overload with an error code does not throw for a file system error, so a folder that
        // cannot be removed does not stop the rest of the teardown.
        std::filesystem::remove_all(dataDir, ignored);
        WidgetFixture::TearDown();
    }
    static void ResetStatics() {
        StoredSettings::Reset();
        PlayerStatus::GameOptions::Reset();
        PlayerStatus::DisplayOptions::Reset();
        Engine::SoundEngine::Reset();
        UI::ConfirmPanel::Reset();
        Platform::DataProcessingManager::Reset();
        GameOptionsMenu::ResetStatics();
        Root::RootScene::Reset();
        GameState::Reset();
        GameConfig::Reset();
        Tools::Internationalization::i18n::Reset();
        Tools::Audio::WwiseEventLinks::Reset();
    }

    // Builds the configuration holder and the root layout's options screen.
    GameOptionsMenu& Build() {
        // A scene with a single object, the configuration holder. It is built before the options
        // screen, so the configuration is there when the screen's components start.
        const Engine::Json config = Engine::Json::parse(
            R"({"objects": [{"name": "Config", "components": [{"type": "ConfigurationHolder", "fields": {"gameConfig": "Configuration"}}]}]})");
        std::vector<std::string> problems;
        Engine::SceneLayoutReader::Build(config, *scene, "config", problems);
        std::ifstream in(std::filesystem::path(VELMORA_CONTENT_DIR) / "scenes" / "Root.json");
        std::stringstream text;
        text << in.rdbuf();
        const Engine::Json root = Engine::Json::parse(text.str());
        Engine::Json only = Engine::Json::object();
        only["objects"] = Engine::Json::array();
        for (const Engine::Json& object : root["objects"]) {
            // Only the top-level object with this name is taken over, so the rest of the root
            // scene is never created and the screen runs alone.
            if (object["name"] == "OptionsMenu") only["objects"].push_back(object);
        }
        Engine::SceneLayoutReader::Build(only, *scene, "Root.json", problems);
        // The message is evaluated only on failure, when the list has at least one entry, so
        // front() is never called on an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        StepFrames(1);
        GameOptionsMenu* menu = GameOptionsMenu::Instance();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // The sound events posted, by name.
    static std::vector<std::uint32_t> Posted() {
        std::vector<std::uint32_t> ids;
        // The ids keep the order of posting, so comparing the whole list checks both which sounds
        // were played and in what order.
        for (const auto& posted : Engine::SoundEngine::Recorder()->Posted()) ids.push_back(posted.eventId);
        return ids;
    }
    static std::uint32_t Id(std::string_view _name) { return Engine::SoundEngine::IdFromName(_name); }

    std::filesystem::path dataDir;
    AnsweringPanel panel;
};

// The store is filled before the screen is built, with values that differ from the defaults, so a
// control showing one of them must have read it. The toggles show the opposite of the stored mute
// flags: music muted as 1 gives an unchecked toggle, and sound without a flag a checked one.
TEST_F(GameOptionsMenuTest, OpeningFillsTheControlsFromTheStoreAndWritesNothingBack) {
    StoredSettings::SetFloat(P::SFX_VOLUME_PREFNAME, 0.0f);
    StoredSettings::SetInt(P::MUSIC_MUTED_PREFNAME, 1);
    StoredSettings::SetFloat(P::MUSIC_VOLUME_PREFNAME, 0.4f);
    StoredSettings::SetInt(P::TYPEWRITING_PREFNAME, 0);
    GameOptionsMenu& menu = Build();
    // Building the screen does not fill it; that happens in Open.
    EXPECT_FALSE(menu.Initialized());

    menu.Open(false);
    EXPECT_TRUE(menu.Initialized());
    EXPECT_TRUE(menu.soundToggle.Get()->IsOn());
    // A stored volume of 0 is shown as 0.001. Filling the slider must not send that value back,
    // which is why the store is read again further down.
    EXPECT_FLOAT_EQ(menu.soundSlider.Get()->Value(), 0.001f);
    EXPECT_FALSE(menu.musicToggle.Get()->IsOn());
    EXPECT_FLOAT_EQ(menu.musicSlider.Get()->Value(), 0.4f);
    EXPECT_FALSE(menu.typewritingToggle.Get()->IsOn());
    EXPECT_TRUE(menu.rimToggle.Get()->IsOn());
    EXPECT_EQ(menu.aspectRatioDropdown.Get()->Value(), 2);
    // The slider's 0.001 was shown, not stored; the lists stored nothing either.
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat(P::SFX_VOLUME_PREFNAME, 1.0f), 0.0f);
    // Asks for the key itself, because reading with a default could not tell a missing setting
    // from one stored with the default value.
    for (const std::string_view key :
         {P::SFX_MUTED_PREFNAME, P::FPS_LIMITER_PREFNAME, P::SCREEN_ASPECT_RATIO_PREFNAME,
          P::SCREEN_RESOLUTION_SET_PREFNAME, P::FX_RIM_PREFNAME})
        EXPECT_FALSE(StoredSettings::HasKey(key)) << key;

    // Open, the controls write through the options.
    menu.soundToggle.Get()->SetIsOn(false);
    // Open, 0.7 reaches the options; after Hide, 0.2 moves the slider alone and the option stays
    // at 0.7.
    menu.musicSlider.Get()->SetValue(0.7f);
    EXPECT_EQ(StoredSettings::GetInt(P::SFX_MUTED_PREFNAME), 1);
    EXPECT_FLOAT_EQ(PlayerStatus::GameOptions::MusicVolume(), 0.7f);
    // Closed, they do not.
    menu.Hide(true);
    menu.musicSlider.Get()->SetValue(0.2f);
    EXPECT_FLOAT_EQ(PlayerStatus::GameOptions::MusicVolume(), 0.7f);
}

// Opened with false, the screen stops the time and puts it back on closing; opened with true, over
// the game menu, it leaves the time alone, hides the overlay and the reset button, and posts no
// sounds.
TEST_F(GameOptionsMenuTest, FromTheMainMenuTheGamePausesUntilTheScreenClosesAndFromTheGameMenuItDoesNot) {
    GameOptionsMenu& menu = Build();
    // Neither 0 nor the usual 1, so the check after closing proves that the earlier scale came
    // back and not a fixed one.
    Engine::Time::SetTimeScale(0.5f);
    ASSERT_EQ(Root::RootScene::OptionsMenu(), &menu);
    Root::RootScene::OpenOptionsMenu(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(menu.overlayImage.Get()->ActiveSelf());
    EXPECT_TRUE(menu.resetAllData.Get()->gameObject().ActiveSelf());
    menu.BackToGame();
    EXPECT_TRUE(menu.Initialized());  // closes at the end of the frame
    StepFrames(1);
    EXPECT_FALSE(menu.Initialized());
    EXPECT_FALSE(Root::RootScene::OptionsMenu()->IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
    EXPECT_EQ(Posted(), (std::vector<std::uint32_t>{Id("GameMenuEnter"), Id("GameMenuExit"),
                                                    Id("GameMenuButtonReturnToGame")}));

    // Emptied so that the last check of the test sees only the sounds of the second half.
    Engine::SoundEngine::Recorder()->Clear();
    Root::RootScene::ActivateGameMenu(false);
    // Set after the game menu is activated, so the check below measures what opening the options
    // does to the time and nothing the game menu did.
    Engine::Time::SetTimeScale(1.0f);
    Root::RootScene::OpenOptionsMenu(true);
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(menu.overlayImage.Get()->ActiveSelf());
    EXPECT_FALSE(menu.resetAllData.Get()->gameObject().ActiveSelf());
    menu.BackToGame();
    StepFrames(1);
    EXPECT_FALSE(menu.Initialized());
    EXPECT_TRUE(Root::RootScene::GameMenuActive());
    EXPECT_TRUE(Posted().empty());
}

// Languages are chosen by their place in the list: 0 is the one in use at the start, and 1, 2 and
// 3 store FR, DE and JA.
TEST_F(GameOptionsMenuTest, TheLanguageListShowsTheGamesLanguagesAndOnlyAnotherOneChangesIt) {
    GameOptionsMenu& menu = Build();
    menu.Open(false);
    Engine::Dropdown& list = *menu.languageDropdown.Get();
    ASSERT_EQ(list.options, (std::vector<std::string>{"English", "Français", "Deutsch", "日本語"}));
    EXPECT_EQ(list.Value(), 0);

    // The language in use: the validation sound and nothing else.
    Engine::SoundEngine::Recorder()->Clear();
    // The list already stands at 0, so the callback is called directly instead of through a change
    // of value.
    menu.OnLanguageChangedCB(0);
    EXPECT_FALSE(StoredSettings::HasKey(P::LANG_PREFNAME));
    EXPECT_TRUE(menu.Initialized());
    EXPECT_EQ(Posted(), std::vector<std::uint32_t>{Id("UI_Validate_Gen_Meta")});

    // Another one: the screen closes, the texts change and the game goes back to the main menu
    // (at once without a root's black screen).
    logCapture.Allow("RootScene instance does not exists");
    // Goes through the list itself, which shows that the open screen listens to it.
    list.SetValue(1);
    EXPECT_EQ(StoredSettings::GetString(P::LANG_PREFNAME), "FR");
    EXPECT_EQ(Tools::Internationalization::i18n::Instance().LanguageKey(), "FR");
    EXPECT_FALSE(menu.Initialized());
    EXPECT_EQ(GameState::GetReloadingStrategy(), ReloadingStrategy::ReturnToMenu);
    // A change of language closes the screen, and a closed screen no longer writes, so it is
    // opened again before each further choice. Opening also reads the stored language back into
    // the list: FR gives 1.
    menu.Open(false);
    EXPECT_EQ(menu.languageDropdown.Get()->Value(), 1);
    menu.languageDropdown.Get()->SetValue(2);
    EXPECT_EQ(StoredSettings::GetString(P::LANG_PREFNAME), "DE");
    EXPECT_EQ(Tools::Internationalization::i18n::Instance().LanguageKey(), "DE");
    menu.Open(false);
    EXPECT_EQ(menu.languageDropdown.Get()->Value(), 2);
    menu.languageDropdown.Get()->SetValue(3);
    EXPECT_EQ(StoredSettings::GetString(P::LANG_PREFNAME), "JA");
    EXPECT_EQ(Tools::Internationalization::i18n::Instance().LanguageKey(), "JA");
    menu.Open(false);
    EXPECT_EQ(menu.languageDropdown.Get()->Value(), 3);
    EXPECT_EQ(menu.languageDropdown.Get()->options[3], "日本語");
}

// The profile is a file, while volume and language live in the stored settings; the reset removes
// the first and must leave the second untouched.
TEST_F(GameOptionsMenuTest, ResettingAllDataAsksFirstAndKeepsTheOptions) {
    GameOptionsMenu& menu = Build();
    ASSERT_TRUE(GameState::LoadFromFiles());
    ASSERT_TRUE(GameState::ImmediateSave());
    // The save is finished in the background, so the file can be expected on disk only once the
    // writer is idle. The same wait follows the reset further down.
    SaveWriter::WaitUntilIdle();
    const std::filesystem::path profile = GameState::GetSaveStateFullPath();
    ASSERT_TRUE(std::filesystem::exists(profile));
    StoredSettings::SetFloat(P::MUSIC_VOLUME_PREFNAME, 0.3f);
    StoredSettings::SetString(P::LANG_PREFNAME, "FR");
    menu.Open(false);

    menu.OnResetPlayerSaveButtonClicked();
    ASSERT_EQ(panel.titles.size(), 1u);
    // Refusing keeps both the file and the open screen; only the second question, answered with
    // yes, deletes anything.
    panel.Answer(false);
    EXPECT_TRUE(std::filesystem::exists(profile));
    EXPECT_TRUE(menu.Initialized());

    menu.OnResetPlayerSaveButtonClicked();
    panel.Answer(true);
    // The screen has closed by the end of this frame; the file is looked for only after the wait
    // that follows.
    StepFrames(1);
    SaveWriter::WaitUntilIdle();
    EXPECT_FALSE(menu.Initialized());
    EXPECT_FALSE(std::filesystem::exists(profile));
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat(P::MUSIC_VOLUME_PREFNAME), 0.3f);
    EXPECT_EQ(StoredSettings::GetString(P::LANG_PREFNAME), "FR");
}

// The header is decided on opening, from the rows below it that are active. On the desktop some
// are, so it shows; with the four video rows off and rim lighting hidden on a phone, none is left
// and it goes too.
TEST_F(GameOptionsMenuTest, TheVideoHeaderFollowsTheVideoControlsThePlatformShows) {
    GameOptionsMenu& menu = Build();
    menu.Open(false);
    EXPECT_TRUE(menu.videoHeader.Get()->ActiveSelf());
    // Closed before the platform changes, so the next Open works the rows out again for the phone.
    menu.Hide(true);

    // A phone: no rim lighting, and a phone's layout carries no video lists.
    Tools::PlatformOverride::SetReportedPlatform(Tools::RuntimePlatform::Android);
    logCapture.Allow("Android device kind could not be detected");
    // The layout built here is the desktop's, so the test switches off the rows a phone does not
    // have. The rim toggle is not among them: the screen must hide that one itself.
    for (Engine::GameObject* row : {menu.fpsLimiterDropdown.Get()->gameObject().Parent(),
                                    menu.aspectRatioDropdown.Get()->gameObject().Parent(),
                                    menu.resolutionDropdown.Get()->gameObject().Parent(),
                                    menu.fullscreenToggle.Get()->gameObject().Parent()})
        row->SetActive(false);
    menu.Open(false);
    EXPECT_FALSE(menu.rimToggle.Get()->gameObject().ActiveSelf());
    EXPECT_FALSE(menu.videoHeader.Get()->ActiveSelf());
    // The video lists stay as they were: nothing is offered or stored off the desktop.
    menu.OnFPSLimiterDropdownValueChanged(0);
    EXPECT_FALSE(StoredSettings::HasKey(P::FPS_LIMITER_PREFNAME));
}

// The button follows the answer at once, in both directions. It appears while the screen is still
// closed, so the listening starts when the screen is built, not when it opens.
TEST_F(GameOptionsMenuTest, TheOptOutButtonShowsOnlyWhileThePlayerHasOptedIn) {
    GameOptionsMenu& menu = Build();
    // Unanswered: hidden, and the screen listens for the answer.
    EXPECT_FALSE(menu.optoutButton.Get()->gameObject().ActiveSelf());
    Platform::DataProcessingManager::SetOptIn(true);
    EXPECT_TRUE(menu.optoutButton.Get()->gameObject().ActiveSelf());
    menu.Open(false);
    menu.OnOptOutButtonClickedCb();
    EXPECT_FALSE(Platform::DataProcessingManager::OptIn());
    EXPECT_FALSE(menu.optoutButton.Get()->gameObject().ActiveSelf());
}

TEST_F(GameOptionsMenuTest, TheHiddenDeveloperGestureNeedsTheConfigurationsPermission) {
    GameOptionsMenu& menu = Build();
    Tools::PlatformOverride::SetReportedPlatform(Tools::RuntimePlatform::Android);
    logCapture.Allow("Android device kind could not be detected");
    ASSERT_FALSE(GameConfig::Configuration()->AllowDebugShortcuts());
    // Twice the number of presses needed, so a count that is too low cannot be the reason for the
    // refusal: only the configuration's flag is left.
    for (int i = 0; i < 2 * menu.debugShortcutCounterNeeded; ++i)
        EXPECT_FALSE(menu.OnDebugShortCutActivationButtonClicked());
    EXPECT_FALSE(menu.debugShortcutsButton.Get()->ActiveSelf());
}

// The screens' answers to a cloud fetch: the menu finishes starting when no game is taken and reads
// the files again when one is; the options screen closes on a game taken or on a save error.
TEST_F(GameOptionsMenuTest, TheFetchAnswersFinishTheMenuOrReadTheFetchedGameAndCloseTheOptions) {
    GameOptionsMenu& menu = Build();
    int completed = 0;
    CloudSaveFetchGameInMainMenuCallbackHandler inMenu([&completed] { ++completed; });
    // With no game taken, the handler just reports completion and loads nothing, hence no save
    // state afterwards.
    inMenu.OnDismissFetchedGameCb();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(GameState::HasSaveState());

    // A fetched game is on disk: it is read, and the game goes back to the menu (no root here).
    ASSERT_TRUE(GameState::LoadFromFiles());
    ASSERT_TRUE(GameState::ImmediateSave());
    SaveWriter::WaitUntilIdle();
    // Drops the state from memory but leaves the file, so a save state found after the callback
    // can only have been read from disk.
    GameState::Reset();
    logCapture.Allow("RootScene instance does not exists");
    inMenu.OnValidFetchedGameCb();
    EXPECT_TRUE(GameState::HasSaveState());
    // Still 1: taking a game reloads and does not report completion as dismissing does.
    EXPECT_EQ(completed, 1);

    CloudSaveFetchGameInOptionsCallbackHandler inOptions(menu);
    // The handler is its own error handler. The cast yields the address of its interface part,
    // which may differ from the address of the whole object.
    EXPECT_EQ(&inOptions.SerializationErrorHandler(), static_cast<ISerializationErrorHandler*>(&inOptions));
    menu.Open(false);
    // Dismissing leaves the options open, unlike the two answers that follow.
    inOptions.OnDismissFetchedGameCb();
    EXPECT_TRUE(menu.Initialized());
    inOptions.OnSaveStateLoadErrorConfirmCb(true);
    EXPECT_FALSE(menu.Initialized());
    // Opened again, so that the last check sees the closing done by the fetched game and not the
    // one before.
    menu.Open(false);
    inOptions.OnValidFetchedGameCb();
    EXPECT_FALSE(menu.Initialized());
}

}  // namespace
}  // namespace Velmora::Frontend::Testing
