/*
 * Checks the game options from the stored keys through the in-memory cache to the sound engine.
 * Setters write to the store and, for volumes and muting, push the result to the engine at once.
 * Getters answer from a cache that is filled from the store once and emptied by Reset. The fixture
 * resets that cache before every test, so keys written at the start of a test are picked up by the
 * first read.
 */
#include "OptionsTestSupport.h"

#include "2_rules/options/PlayerPrefsTools.h"

#include "1_foundation/engine/NullSoundEngine.h"

namespace Velmora::PlayerStatus {
namespace {

using Engine::StoredSettings;
using P = PlayerPrefsTools;
using Testing::OptionsTest;

TEST_F(OptionsTest, AFreshStoreGivesTheDefaultOptions) {
    EXPECT_TRUE(GameOptions::RimEnabled());
    EXPECT_TRUE(GameOptions::TypewritingEnabled());
    EXPECT_EQ(GameOptions::SFXVolume(), 1.0f);
    EXPECT_EQ(GameOptions::MusicVolume(), 1.0f);
    EXPECT_FALSE(GameOptions::SFXMuted());
    EXPECT_FALSE(GameOptions::MusicMuted());
    EXPECT_EQ(GameOptions::VadarSkin(), "skin-vadar-classic");
    EXPECT_FALSE(GameOptions::VadarSkinEmperor());
}

TEST_F(OptionsTest, OptionsAreStoredAsTheKeyTableSays) {
    GameOptions::EnableVadarSkinEmperor(true);
    EXPECT_EQ(StoredSettings::GetString(P::VADAR_SKIN_PREFNAME), "skin-vadar-grand-admiral");
    EXPECT_TRUE(GameOptions::VadarSkinEmperor());
    // Off removes the key instead of writing the classic skin.
    GameOptions::EnableVadarSkinEmperor(false);
    EXPECT_FALSE(StoredSettings::HasKey(P::VADAR_SKIN_PREFNAME));
    EXPECT_EQ(GameOptions::VadarSkin(), "skin-vadar-classic");

    GameOptions::EnableRim(false);
    GameOptions::EnableTypewriting(false);
    // The default of -5 tells a stored 0 from a missing key.
    EXPECT_EQ(StoredSettings::GetInt(P::FX_RIM_PREFNAME, -5), 0);
    EXPECT_EQ(StoredSettings::GetInt(P::TYPEWRITING_PREFNAME, -5), 0);
    EXPECT_FALSE(GameOptions::RimEnabled());
    EXPECT_FALSE(GameOptions::TypewritingEnabled());
}

TEST_F(OptionsTest, MutingKeepsTheVolumeAndEveryChangeReachesTheSoundEngine) {
    // The recorder is the fixture's sound engine; it keeps the parameters it receives instead of
    // playing sound.
    Engine::NullSoundEngine* sound = Engine::SoundEngine::Recorder();
    ASSERT_NE(sound, nullptr);
    GameOptions::SetMusicVolume(0.4f);
    GameOptions::SetSFXVolume(0.7f);
    EXPECT_EQ(sound->RtpcValue("Music_Volume"), 0.4f);
    EXPECT_EQ(sound->RtpcValue("SFX_Volume"), 0.7f);

    GameOptions::MuteMusic();
    GameOptions::MuteSFX();
    // Muting sends 0 to the engine but leaves the chosen volume untouched, so unmuting can bring
    // back 0.4 and 0.7. The muted state has a key of its own.
    EXPECT_EQ(sound->RtpcValue("Music_Volume"), 0.0f);
    EXPECT_EQ(sound->RtpcValue("SFX_Volume"), 0.0f);
    EXPECT_EQ(GameOptions::MusicVolume(), 0.4f);
    EXPECT_EQ(StoredSettings::GetInt(P::MUSIC_MUTED_PREFNAME), 1);

    GameOptions::UnmuteMusic();
    GameOptions::UnmuteSFX();
    EXPECT_EQ(sound->RtpcValue("Music_Volume"), 0.4f);
    EXPECT_EQ(sound->RtpcValue("SFX_Volume"), 0.7f);

    // The master and interface faders are stored and pushed likewise, full until set; muting
    // the effects leaves them be.
    sound->Clear();
    GameOptions::UpdateSoundEngine();
    EXPECT_EQ(sound->RtpcValue("Master_Volume"), 1.0f);
    EXPECT_EQ(sound->RtpcValue("UI_Volume"), 1.0f);
    GameOptions::SetMasterVolume(0.6f);
    GameOptions::SetInterfaceVolume(0.3f);
    GameOptions::MuteSFX();
    EXPECT_EQ(sound->RtpcValue("Master_Volume"), 0.6f);
    EXPECT_EQ(sound->RtpcValue("UI_Volume"), 0.3f);
    EXPECT_EQ(StoredSettings::GetFloat(P::MASTER_VOLUME_PREFNAME, -1.0f), 0.6f);
    EXPECT_EQ(StoredSettings::GetFloat(P::INTERFACE_VOLUME_PREFNAME, -1.0f), 0.3f);
    // Needed for the last part: with the effects still muted, the final push would send 0 for them
    // instead of 0.7.
    GameOptions::UnmuteSFX();

    // The root scene's push at start-up sets every parameter, music first; the stored music and
    // effects volumes are pushed as they are, fader positions.
    sound->Clear();
    GameOptions::UpdateSoundEngine();
    // Exactly four entries show that the update sends each parameter once; the checks below fix
    // their order.
    ASSERT_EQ(sound->Rtpcs().size(), 4u);
    EXPECT_EQ(sound->Rtpcs()[0].name, "Music_Volume");
    EXPECT_EQ(sound->Rtpcs()[1].name, "SFX_Volume");
    EXPECT_EQ(sound->Rtpcs()[2].name, "Master_Volume");
    EXPECT_EQ(sound->Rtpcs()[3].name, "UI_Volume");
    EXPECT_EQ(sound->Rtpcs()[0].value, 0.4f);
    EXPECT_EQ(sound->Rtpcs()[1].value, 0.7f);
}

TEST_F(OptionsTest, TheCacheIsReadOnceAndNeverReloaded) {
    // Writes to the store directly, past the setters, which works here because nothing has filled
    // the cache yet.
    StoredSettings::SetInt(P::FX_RIM_PREFNAME, 0);
    StoredSettings::SetString(P::VADAR_SKIN_PREFNAME, "skin-vadar-grand-admiral");
    EXPECT_FALSE(GameOptions::RimEnabled());
    EXPECT_TRUE(GameOptions::VadarSkinEmperor());
    // Only 1 is on; deleting the keys shows at the next start only.
    PlayerPrefsTools::DeleteAllUserPreferences();
    EXPECT_FALSE(GameOptions::RimEnabled());
    EXPECT_TRUE(GameOptions::VadarSkinEmperor());
    // Plays the part of a new start: the cache is emptied and the next read finds the keys gone,
    // so rim lighting is back at its default.
    GameOptions::Reset();
    EXPECT_TRUE(GameOptions::RimEnabled());
    // Typewriting is on by default, so a stored 2 reading as off shows that a value other than 1
    // does not count as on.
    StoredSettings::SetInt(P::TYPEWRITING_PREFNAME, 2);
    GameOptions::Reset();
    EXPECT_FALSE(GameOptions::TypewritingEnabled());
}

TEST_F(OptionsTest, DeletingTheUserPreferencesKeepsCountersConsentAndRegion) {
    // Every key in the table gets a value, even those that normally hold text, so a key missing
    // afterwards was surely deleted.
    for (const StoredSettingKey& entry : PlayerPrefsTools::KeyTable()) StoredSettings::SetInt(entry.key, 1);
    // These two keys are not in the table: they survive the deletion and yet do not turn up in the
    // kept list.
    StoredSettings::SetInt("dataProcessingOn", 1);
    StoredSettings::SetString("regionChecked", "GDPR");

    PlayerPrefsTools::DeleteAllUserPreferences();

    std::vector<std::string_view> kept;
    for (const StoredSettingKey& entry : PlayerPrefsTools::KeyTable())
        if (StoredSettings::HasKey(entry.key)) kept.push_back(entry.key);
    // The order counts as well: the kept keys are collected in table order.
    EXPECT_EQ(kept,
              (std::vector<std::string_view>{
                  "googlePlayGamesNonSuccessfulAuthAttempts", "hasAlreadyRatedOrSaidTheyDidntEnjoyTheGame",
                  "numberOfTimeProposedRatingToPlayer", "chapterWonDuringLastSession"}));
    EXPECT_TRUE(StoredSettings::HasKey("dataProcessingOn"));
    EXPECT_EQ(StoredSettings::GetString("regionChecked"), "GDPR");
    // Of 32 keys, 4 are kept and 28 deleted. A new key changes this number, and whether it
    // survives the deletion has to be decided then.
    EXPECT_EQ(PlayerPrefsTools::KeyTable().size(), 32u);
}

TEST_F(OptionsTest, RimLightingIsOffOnMobileAndConsoleWhateverTheOption) {
    // The option is stored as on, so a false result can only come from the platform.
    StoredSettings::SetInt(P::FX_RIM_PREFNAME, 1);
    const struct {
        Tools::RuntimePlatform platform;
        bool rim;
    } cases[] = {{Tools::RuntimePlatform::Linux, true},    {Tools::RuntimePlatform::Windows, true},
                 {Tools::RuntimePlatform::Android, false}, {Tools::RuntimePlatform::IOS, false},
                 {Tools::RuntimePlatform::Switch, false},  {Tools::RuntimePlatform::PS4, false}};
    for (const auto& c : cases) {
        // The options are not reset between cases, so the platform must be asked on each read and
        // not cached along with the option.
        Tools::PlatformOverride::SetReportedPlatform(c.platform);
        EXPECT_EQ(GameOptions::RimEnabled(), c.rim) << static_cast<int>(c.platform);
    }
}

}  // namespace
}  // namespace Velmora::PlayerStatus
