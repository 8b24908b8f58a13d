#pragma once

#include <string>

namespace Velmora::PlayerStatus {

// The player's sound, typewriting, rim-lighting and battleship-skin options, over the stored
// settings. The rim, typewriting and skin options are read from the store the first time any of
// them is used and kept for the life of the process (deleting their keys only shows at the next
// start); the sound options go to the store on every read. Volume and mute changes are pushed to
// the sound engine at once. Process-wide; Reset() forgets the cache (tests).
class GameOptions {
public:
    static constexpr const char* MUSIC_VOLUME_RTPC = "Music_Volume";
    static constexpr const char* SFX_VOLUME_RTPC = "SFX_Volume";
    static constexpr const char* MASTER_VOLUME_RTPC = "Master_Volume";
    static constexpr const char* INTERFACE_VOLUME_RTPC = "UI_Volume";

    static bool SFXMuted();
    static bool MusicMuted();
    static float SFXVolume();
    static float MusicVolume();
    // The master fader over everything, and the interface's sounds' own; both full by default.
    static float MasterVolume();
    static float InterfaceVolume();

    // Compute shaders are supported, the game is neither on mobile nor on console, and the
    // option is on. Read every frame by the rim lighting: after the first read it touches no store.
    static bool RimEnabled();
    // The platform draws the rim lighting's effect at all.
    static bool ComputeShadersSupported();
    static bool TypewritingEnabled();
    static const std::string& VadarSkin();
    static bool VadarSkinEmperor();

    static void SetMusicVolume(float volume);
    static void SetSFXVolume(float volume);
    static void SetMasterVolume(float volume);
    static void SetInterfaceVolume(float volume);
    // Muting keeps the volume, so unmuting brings the former level back.
    static void MuteMusic();
    static void UnmuteMusic();
    static void MuteSFX();
    static void UnmuteSFX();

    static void EnableRim(bool enabled);
    static void EnableTypewriting(bool enabled);
    // Off deletes the stored key rather than storing the classic skin.
    static void EnableVadarSkinEmperor(bool enabled);

    // Sets "Music_Volume" and "SFX_Volume" on the sound engine (0 when muted, else the volume),
    // and "Master_Volume" and "UI_Volume". The volumes are fader positions, 0 to 1: the engine
    // puts them on its decibel taper.
    static void UpdateSoundEngine();

    static void Reset();
};

}  // namespace Velmora::PlayerStatus
