/*
 * Answers option reads and carries out option changes, and passes the sound levels on to the sound
 * engine. The rim, typewriting and skin values share one cache behind Data(), and their setters
 * change cache and store together. The sound values have no cached copy: a sound setter writes the
 * store first, then UpdateSoundEngine() reads every level back from it, so that order has to stay.
 */
#include "2_rules/options/GameOptions.h"

#include "2_rules/options/PlayerPrefsTools.h"

#include "1_foundation/engine/ComputeShader.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/tools/PlatformOverride.h"

namespace Velmora::PlayerStatus {

namespace {

using Engine::StoredSettings;

struct Cache {
    bool loaded = false;
    bool rimEnabled = true;
    bool typewritingEnabled = true;
    std::string vadarSkin{PlayerPrefsTools::VADAR_SKIN_CLASSIC};
};

// The defaults given here decide for a key that was never stored: rim and typewriting on, classic
// skin. A stored number other than 1, such as 2, reads as off.
Cache& Data() {
    static Cache cache;
    if (!cache.loaded) {
        cache.loaded = true;
        cache.rimEnabled = StoredSettings::GetInt(PlayerPrefsTools::FX_RIM_PREFNAME, 1) == 1;
        cache.typewritingEnabled = StoredSettings::GetInt(PlayerPrefsTools::TYPEWRITING_PREFNAME, 1) == 1;
        cache.vadarSkin = StoredSettings::GetString(PlayerPrefsTools::VADAR_SKIN_PREFNAME,
                                                    PlayerPrefsTools::VADAR_SKIN_CLASSIC);
    }
    return cache;
}

// Whether the engine can run the rim effect's compute kernel.
bool computeShadersSupported() {
    return Engine::ComputeShaders::Supported();
}

}  // namespace

// The Data() call does not supply the result; it makes the first use of a sound option also fix
// the cached rim, typewriting and skin values. The other sound readers and setters do the same.
bool GameOptions::SFXMuted() {
    Data();
    return StoredSettings::GetInt(PlayerPrefsTools::SFX_MUTED_PREFNAME, 0) == 1;
}

bool GameOptions::MusicMuted() {
    Data();
    return StoredSettings::GetInt(PlayerPrefsTools::MUSIC_MUTED_PREFNAME, 0) == 1;
}

float GameOptions::SFXVolume() {
    Data();
    return StoredSettings::GetFloat(PlayerPrefsTools::SFX_VOLUME_PREFNAME, 1.0f);
}

float GameOptions::MusicVolume() {
    Data();
    return StoredSettings::GetFloat(PlayerPrefsTools::MUSIC_VOLUME_PREFNAME, 1.0f);
}

float GameOptions::MasterVolume() {
    Data();
    return StoredSettings::GetFloat(PlayerPrefsTools::MASTER_VOLUME_PREFNAME, 1.0f);
}

float GameOptions::InterfaceVolume() {
    Data();
    return StoredSettings::GetFloat(PlayerPrefsTools::INTERFACE_VOLUME_PREFNAME, 1.0f);
}

bool GameOptions::ComputeShadersSupported() {
    return computeShadersSupported();
}

// The platform tests come first and short-circuit, so where one fails this call neither reads nor
// caches the stored option.
bool GameOptions::RimEnabled() {
    return computeShadersSupported() && !Tools::PlatformOverride::IsMobile() &&
           !Tools::PlatformOverride::IsConsole() && Data().rimEnabled;
}

bool GameOptions::TypewritingEnabled() {
    return Data().typewritingEnabled;
}

const std::string& GameOptions::VadarSkin() {
    return Data().vadarSkin;
}

// Any stored text other than the grand-admiral value counts as false here, while VadarSkin() still
// returns that text unchanged.
bool GameOptions::VadarSkinEmperor() {
    return Data().vadarSkin == PlayerPrefsTools::VADAR_SKIN_GRAND_ADMIRAL;
}

// The argument reaches the engine by way of the store, so pushing before storing would send the
// former level.
void GameOptions::SetMusicVolume(float volume) {
    Data();
    StoredSettings::SetFloat(PlayerPrefsTools::MUSIC_VOLUME_PREFNAME, volume);
    UpdateSoundEngine();
}

void GameOptions::SetSFXVolume(float volume) {
    Data();
    StoredSettings::SetFloat(PlayerPrefsTools::SFX_VOLUME_PREFNAME, volume);
    UpdateSoundEngine();
}

void GameOptions::SetMasterVolume(float volume) {
    Data();
    StoredSettings::SetFloat(PlayerPrefsTools::MASTER_VOLUME_PREFNAME, volume);
    UpdateSoundEngine();
}

void GameOptions::SetInterfaceVolume(float volume) {
    Data();
    StoredSettings::SetFloat(PlayerPrefsTools::INTERFACE_VOLUME_PREFNAME, volume);
    UpdateSoundEngine();
}

void GameOptions::MuteMusic() {
    Data();
    StoredSettings::SetInt(PlayerPrefsTools::MUSIC_MUTED_PREFNAME, 1);
    UpdateSoundEngine();
}

void GameOptions::UnmuteMusic() {
    Data();
    StoredSettings::SetInt(PlayerPrefsTools::MUSIC_MUTED_PREFNAME, 0);
    UpdateSoundEngine();
}

void GameOptions::MuteSFX() {
    Data();
    StoredSettings::SetInt(PlayerPrefsTools::SFX_MUTED_PREFNAME, 1);
    UpdateSoundEngine();
}

void GameOptions::UnmuteSFX() {
    Data();
    StoredSettings::SetInt(PlayerPrefsTools::SFX_MUTED_PREFNAME, 0);
    UpdateSoundEngine();
}

void GameOptions::EnableRim(bool enabled) {
    Data().rimEnabled = enabled;
    StoredSettings::SetInt(PlayerPrefsTools::FX_RIM_PREFNAME, enabled ? 1 : 0);
}

void GameOptions::EnableTypewriting(bool enabled) {
    Data().typewritingEnabled = enabled;
    StoredSettings::SetInt(PlayerPrefsTools::TYPEWRITING_PREFNAME, enabled ? 1 : 0);
}

// The classic skin set in the cache is also the default Data() uses for an absent key, so this
// session and the next start agree.
void GameOptions::EnableVadarSkinEmperor(bool enabled) {
    Cache& cache = Data();
    if (enabled) {
        cache.vadarSkin = PlayerPrefsTools::VADAR_SKIN_GRAND_ADMIRAL;
        StoredSettings::SetString(PlayerPrefsTools::VADAR_SKIN_PREFNAME, cache.vadarSkin);
    } else {
        cache.vadarSkin = PlayerPrefsTools::VADAR_SKIN_CLASSIC;
        StoredSettings::DeleteKey(PlayerPrefsTools::VADAR_SKIN_PREFNAME);
    }
}

// All four levels are sent on each call, whichever one changed. With a stored music volume of 0.7,
// mute flag 1 sends 0 and flag 0 sends 0.7 again. Master and interface have no mute flag.
void GameOptions::UpdateSoundEngine() {
    Engine::ISoundEngine& sound = Engine::SoundEngine::Instance();
    sound.SetRtpc(MUSIC_VOLUME_RTPC, MusicMuted() ? 0.0f : MusicVolume());
    sound.SetRtpc(SFX_VOLUME_RTPC, SFXMuted() ? 0.0f : SFXVolume());
    sound.SetRtpc(MASTER_VOLUME_RTPC, MasterVolume());
    sound.SetRtpc(INTERFACE_VOLUME_RTPC, InterfaceVolume());
}

// A fresh Cache has loaded at false, so the next Data() call reads the store again; the stored
// keys stay as they are.
void GameOptions::Reset() {
    Data() = Cache{};
}

}  // namespace Velmora::PlayerStatus
