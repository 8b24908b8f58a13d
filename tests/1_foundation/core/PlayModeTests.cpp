/*
 * Tests what the game derives from its configuration, its device and its stored settings: the
 * language, the version text, difficulty labels, update notice keys and objects switched by play
 * mode. Where the configuration matters, a test installs one through ConfiguredGame, then sets
 * device or stored values and asks for the result. The settings, the device and the translations
 * are static state, so the fixture resets them before and after a test.
 */
#include "1_foundation/core/BetaInformationLevelExtensions.h"
#include "1_foundation/core/DifficultyTools.h"
#include "1_foundation/core/GlobalGameSettings.h"
#include "1_foundation/core/HideByPlaymode.h"

#include "1_foundation/definitions/DefinitionsTestSupport.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineFixture.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/i18n.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::Core {
namespace {

using Tools::Internationalization::i18n;

// A configuration that offers the languages given by number (EN 1, FR 2, ZH 5 ...).
std::shared_ptr<Configuration> WithLanguages(std::string_view _languages) {
    // The text is pasted into the JSON as it stands, so it must be a whole list such as "[1, 2,
    // 5]". Text that does not parse or does not fit the record fails the expectation, but a
    // configuration is still returned.
    auto configuration = std::make_shared<Configuration>();
    const auto json = Engine::ParseJson("{\"languagesInGame\": " + std::string(_languages) + "}", "inline");
    EXPECT_TRUE(json && Engine::JsonRecord::FromJson(*json, *configuration));
    return configuration;
}

class PlayModeTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::Device::Reset();
        i18n::Reset();
        GlobalGameSettings::Reset();
    }
    void TearDown() override {
        // Tweens are reset here because GlobalSettingsInitializer changes their capacities.
        Engine::Tweens::Reset();
        Engine::Device::Reset();
        i18n::Reset();
        GlobalGameSettings::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(PlayModeTest, DetectedLanguageFollowsTheDeviceWithinTheOfferedLanguages) {
    struct Case {
        Engine::SystemLanguage device;
        std::string_view offered;
        std::string expected;
    };
    // A device language counts if the game offers it; otherwise the result is EN. German gives DE
    // with 3 in the list and EN without it. Simplified Chinese gives ZH when 5 is offered, while
    // Traditional gives EN even then.
    const std::vector<Case> cases = {
        {Engine::SystemLanguage::ChineseTraditional, "[1, 2, 5]", "EN"},
        {Engine::SystemLanguage::ChineseSimplified, "[1, 2, 5]", "ZH"},
        {Engine::SystemLanguage::ChineseSimplified, "[1, 2]", "EN"},
        {Engine::SystemLanguage::French, "[1, 2]", "FR"},
        {Engine::SystemLanguage::German, "[1, 2, 3]", "DE"},
        {Engine::SystemLanguage::German, "[1, 2]", "EN"},
        {Engine::SystemLanguage::Japanese, "[1, 2, 3, 7]", "JA"},
        {Engine::SystemLanguage::Japanese, "[1, 2]", "EN"},
        {Engine::SystemLanguage::Italian, "[1, 2]", "EN"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the next case installs its own language list.
        TestSupport::ConfiguredGame game(WithLanguages(c.offered));
        Engine::Device::SetSystemLanguage(c.device);
        EXPECT_EQ(GlobalGameSettings::GetDetectedDefaultLanguage(), c.expected)
            << Engine::Device::LanguageName(c.device) << " with " << c.offered;
    }
}

TEST_F(PlayModeTest, StoredLanguageWinsOverTheDevice) {
    // The game ships no Russian pack: the key is taken all the same, and the lack reported.
    logCapture.Expect("Missing asset \"LanguagePacks/RU_TranslationPack\"");
    logCapture.Expect("Unable to find translation pack RU in LanguagePacks/");
    logCapture.Expect("No translation pack found at \"LanguagePacks/\" path for language \"RU\"");
    // Number 4 puts Russian on offer, so the device's language is taken even though its pack
    // cannot be found.
    TestSupport::ConfiguredGame game(WithLanguages("[1, 2, 4]"));
    Engine::Device::SetSystemLanguage(Engine::SystemLanguage::Russian);
    GlobalGameSettings::InitLanguage();
    EXPECT_EQ(i18n::Instance().LanguageKey(), "RU");

    Engine::StoredSettings::SetString("SelectedLanguage", "FR");
    // The stored FR now beats the Russian device. This initializer covers the language choice and
    // sets both tween capacities as well.
    GlobalGameSettings::GlobalSettingsInitializer();
    EXPECT_EQ(i18n::Instance().LanguageKey(), "FR");
    EXPECT_EQ(Engine::Tweens::TweenCapacity(), 2048);
    EXPECT_EQ(Engine::Tweens::SequenceCapacity(), 2048);
}

// The stored text names the language pack that is read: anything but a language the game offers
// falls back to the device's language.
TEST_F(PlayModeTest, OnlyAnOfferedStoredLanguageIsTaken) {
    TestSupport::ConfiguredGame game(WithLanguages("[1, 2, 3]"));
    // A French device makes the fallback FR, which can be told apart from a stored EN that was
    // accepted.
    Engine::Device::SetSystemLanguage(Engine::SystemLanguage::French);
    struct Case {
        std::string stored;
        std::string expected;
    };
    // The list [1, 2, 3] means EN, FR and DE, so JA is a real language but not on offer. Case is
    // ignored, as "en" shows, but the text must otherwise match in full: "EN/" is not trimmed to
    // EN, and a path that ends in EN does not pass for it.
    const std::vector<Case> cases = {
        {"EN", "EN"},
        {"en", "EN"},
        {"JA", "FR"},
        {"UNKNOWN", "FR"},
        {"", "FR"},
        {"EN/", "FR"},
        {"../../saves/EN", "FR"},
    };
    for (const Case& c : cases) {
        Velmora::TestSupport::LogCapture capture;
        Engine::StoredSettings::SetString("SelectedLanguage", c.stored);
        GlobalGameSettings::InitLanguage();
        EXPECT_EQ(i18n::Instance().LanguageKey(), c.expected) << "stored \"" << c.stored << "\"";
    }
    Engine::StoredSettings::DeleteKey("SelectedLanguage");
}

TEST_F(PlayModeTest, NormalBuildShowsTheBareVersion) {
    TestSupport::ConfiguredGame game;
    // In a Normal build nothing is added to the app version.
    GlobalGameSettings::InitVersionId();
    EXPECT_EQ(GlobalGameSettings::VersionId(), std::string(Engine::Device::AppVersion()));
}

TEST_F(PlayModeTest, DifficultyRanks) {
    // None gives a dash with no language chosen. The other ranks are translated at the time of the
    // call, so HARD becomes DIFFICILE after the switch to FR.
    EXPECT_EQ(DifficultyTools::EToRank(Difficulty::None), "-");
    i18n::SetLang("EN");
    EXPECT_EQ(DifficultyTools::EToRank(Difficulty::Easy), "EASY");
    EXPECT_EQ(DifficultyTools::EToRank(Difficulty::Hard), "HARD");
    i18n::SetLang("FR");
    EXPECT_EQ(DifficultyTools::EToRank(Difficulty::Hard), "DIFFICILE");
}

TEST_F(PlayModeTest, UpdateInformationKeysByLevel) {
    using E = BetaInformationLevelExtensions;
    EXPECT_EQ(E::ExGetSaveUpdateInfoTitleI18nKey(BetaInformationLevel::BeforeBigUpdate),
              "serialization.bigUpdate.title");
    EXPECT_EQ(E::ExGetSaveUpdateInfoMessageI18nKey(BetaInformationLevel::BeforeBrenvale),
              "serialization.brenvaleUpdate.message");
    EXPECT_EQ(E::ExGetRunUpdateInfoTitleI18nKey(BetaInformationLevel::BeforeBrenvale),
              "serialization.runUpgrade.brenvaleUpdate.title");
    EXPECT_EQ(E::ExGetRunUpdateInfoMessageI18nKey(BetaInformationLevel::BeforeBigUpdate),
              "serialization.runUpgrade.message");
    // None and the unnamed value 7 both give an empty key, with no error.
    EXPECT_EQ(E::ExGetRunUpdateInfoMessageI18nKey(BetaInformationLevel::None), "");
    EXPECT_EQ(E::ExGetSaveUpdateInfoTitleI18nKey(static_cast<BetaInformationLevel>(7)), "");
}

TEST_F(PlayModeTest, HideByPlaymodeSwitchesItsObjectOnTheFirstFrame) {
    TestSupport::ConfiguredGame game;  // a Normal build
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Menu");
    Engine::GameObject& demoOnly = scene.CreateGameObject("DemoBanner");
    auto& a = demoOnly.AddComponent<HideByPlaymode>();
    // Both fields are set after AddComponent, so the component has to read them later than its
    // creation; it acts on the first frame.
    a.type = HideByPlaymodeType::ActivateIfSameDeactivateIfDifferent;
    a.playMode = PlayMode::Demo;
    Engine::GameObject& notInDemo = scene.CreateGameObject("BuyButton");
    auto& b = notInDemo.AddComponent<HideByPlaymode>();
    b.type = HideByPlaymodeType::DeactivateIfSameActivateIfDifferent;
    b.playMode = PlayMode::Demo;
    StepFrames(1);
    // Normal differs from Demo for both objects, so the first rule switches its object off and the
    // second leaves its object on.
    EXPECT_FALSE(demoOnly.ActiveSelf());
    EXPECT_TRUE(notInDemo.ActiveSelf());
}

}  // namespace
}  // namespace Velmora::Core
