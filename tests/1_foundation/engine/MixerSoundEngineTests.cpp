#include <gtest/gtest.h>

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/MixerSoundEngine.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/SoundLog.h"
#include "1_foundation/engine/SoundPlacement.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Velmora::Engine {
namespace {

using TestSupport::LogCapture;

// A mixer on SDL's dummy driver with the small table of tests/1_foundation/engine/data/audio, whose
// missing file and broken file (text, not Ogg) are reported and refused when it opens.
class MixerSoundEngineTest : public testing::Test {
protected:
    void SetUp() override {
        log.Expect("data/audio/missing.ogg is missing");
        log.Expect("data/audio/broken.ogg is refused: it is not an Ogg file; it plays nothing");
        MixerOptions options;
        options.table = std::string(VELMORA_TEST_DATA_DIR) + "/audio/Sounds.json";
        options.dummyDriver = true;
        options.effectChannels = 8;
        std::string error;
        mixer = MixerSoundEngine::Open(options, error);
        ASSERT_NE(mixer, nullptr) << error;
        log.Verify();
    }

    LogCapture log;
    std::unique_ptr<MixerSoundEngine> mixer;
};

TEST(MixerContentTest, EveryLinkTheGamePostsHasASoundOrAMusicState) {
    LogCapture log;  // every file of the content's table loads without a report
    ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    MixerOptions options;
    options.dummyDriver = true;
    std::string error;
    auto mixer = MixerSoundEngine::Open(options, error);
    ASSERT_NE(mixer, nullptr) << error;
    EXPECT_EQ(mixer->Driver(), "dummy");

    const auto text = Files::ReadAllText(ContentPaths::Resolve("Wwise/WwiseEventLinks"));
    ASSERT_TRUE(text);
    const auto links = ParseJson(*text, "WwiseEventLinks.json");
    ASSERT_TRUE(links);
    int posted = 0;
    double now = 0.0;
    for (const Json& row : (*links)["descriptors"]) {
        const std::string event = row.value("wwiseEvent", "");
        if (event.empty()) continue;
        EXPECT_TRUE(mixer->Table().Resolves(SoundEngine::IdFromName(event))) << event << " has no entry";
        EXPECT_NE(mixer->PostEvent(SoundEngine::IdFromName(event), 1), invalidPlayingId)
            << event << " did not start";
        mixer->Update(now += 0.5);
        ++posted;
    }
    EXPECT_GT(posted, 300);
    mixer->StopAll();
    mixer.reset();
    ContentPaths::Reset();
}

TEST_F(MixerSoundEngineTest, FilesDecodeWhenFirstPlayedAndMusicIsLetGoAfterItsFade) {
    // Nothing was decoded when the mixer opened; an effect and a music state asked for now play
    // their files for their real length.
    mixer->Update(1.0);
    EXPECT_NE(mixer->PostEvent("Free", 1), invalidPlayingId);
    EXPECT_EQ(mixer->PlayingVoicesOf("Free"), 1);
    mixer->Update(1.45);
    EXPECT_EQ(mixer->PlayingVoicesOf("Free"), 1);  // the tone lasts half a second
    mixer->Update(1.55);
    EXPECT_EQ(mixer->PlayingVoicesOf("Free"), 0);

    for (int round = 0; round < 2; ++round) {
        // The second round decodes the battle track again after it was let go.
        mixer->PostEvent("Battle", 1);
        mixer->FinishDecoding();
        ASSERT_EQ(mixer->MusicLayers().size(), 1u) << round;
        EXPECT_EQ(mixer->MusicLayers()[0].track, "battle.wav");
        mixer->Update(10.0 + 10.0 * round);
        EXPECT_NEAR(mixer->MusicLayers()[0].mixVolume, 1.0f, 0.01f);
        mixer->PostEvent("Silence", 1);
        mixer->FinishDecoding();
        mixer->Update(11.5 + 10.0 * round);
        EXPECT_TRUE(mixer->MusicLayers().empty());
    }
    // A track that is also an effect plays as both.
    mixer->PostEvent("Calm", 1);
    mixer->FinishDecoding();
    EXPECT_NE(mixer->PostEvent("Free", 1), invalidPlayingId);
    ASSERT_EQ(mixer->MusicLayers().size(), 1u);
    EXPECT_EQ(mixer->MusicLayers()[0].track, "tone.wav");
}

TEST_F(MixerSoundEngineTest, CooldownAndVoiceLimitKeepBurstsSmall) {
    struct Case {
        const char* event;
        int posts;
        double spacing;  // seconds between posts
        int started;
        int playing;  // right after the last post
    };
    // The tone lasts half a second; "Hit" waits 0.1 s between starts and its group plays two at
    // once; "Click"'s group three; "Free" only meets the mixer's eight channels.
    const Case cases[] = {
        {"Hit", 5, 0.0, 1, 1},     // a burst in one frame plays once
        {"Hit", 4, 0.0625, 2, 2},  // starts at 0 and 0.125 only
        {"Hit", 5, 0.125, 5, 2},   // each starts; the oldest gives way to the group's limit
        {"Hit", 3, 0.625, 3, 1},   // each has ended before the next
        {"Click", 5, 0.0, 3, 3},   // no cooldown: the group's limit thins the salvo
        {"Click", 5, 0.01, 3, 3},  // voices younger than the guard keep their place
        {"Click", 5, 0.1, 5, 3},   // older ones give way
        {"Free", 12, 0.0, 12, 8},  // the mixer's channels hold
    };
    double now = 0.0;
    for (const Case& c : cases) {
        now += 10.0;
        mixer->Update(now);
        ASSERT_EQ(mixer->PlayingVoices(), 0) << c.event;
        int started = 0;
        for (int i = 0; i < c.posts; ++i) {
            if (i > 0 && c.spacing > 0.0) mixer->Update(now += c.spacing);
            if (mixer->PostEvent(c.event, 1) != invalidPlayingId) ++started;
        }
        EXPECT_EQ(started, c.started) << c.event << " every " << c.spacing << " s";
        EXPECT_EQ(mixer->PlayingVoicesOf(c.event), c.playing) << c.event << " every " << c.spacing << " s";
    }
    EXPECT_EQ(mixer->PlayingVoicesInGroup("hits"), 0);
    EXPECT_EQ(mixer->PlayingVoicesInGroup("ui"), 0);
}

// The cooldown holds back one source's repeats only: a burst of one side's shots leaves the other
// side's same shot free to start, and sounds fired from no source share one cooldown.
TEST_F(MixerSoundEngineTest, TheCooldownIsKeptPerSource) {
    mixer->Update(1.0);
    const auto startsFrom = [this](SoundPlacement::Source _source) {
        const SoundPlacement::Scope from(SoundPlacement::Place{0.0f, 1.0f, _source});
        return mixer->PostEvent("Hit", 1) != invalidPlayingId;
    };
    EXPECT_TRUE(startsFrom(1));
    EXPECT_FALSE(startsFrom(1)) << "the same side again within the cooldown";
    EXPECT_TRUE(startsFrom(2)) << "the other side's same shot in the same frame";
    EXPECT_FALSE(startsFrom(2));
    mixer->Update(1.2);
    EXPECT_TRUE(startsFrom(1)) << "once the cooldown has passed";
    EXPECT_TRUE(mixer->PostEvent("Hit", 1) != invalidPlayingId) << "no source is a source of its own";
    EXPECT_FALSE(mixer->PostEvent("Hit", 1) != invalidPlayingId);
}

TEST_F(MixerSoundEngineTest, LoopsPlayUntilStoppedOrTheirObjectGoes) {
    mixer->Update(1.0);
    mixer->PostEvent("Hum", 7);
    mixer->PostEvent("Hum", 8);
    mixer->PostEvent("Free", 7);
    mixer->Update(100.0);
    EXPECT_EQ(mixer->PlayingVoicesOf("Hum"), 2);
    EXPECT_EQ(mixer->PlayingVoicesOf("Free"), 0);

    mixer->UnregisterObject(7);
    EXPECT_EQ(mixer->PlayingVoicesOf("Hum"), 1);
    EXPECT_NE(mixer->PostEvent("HumStop", 1), invalidPlayingId);
    EXPECT_EQ(mixer->PlayingVoices(), 0);

    mixer->PostEvent("Hum", 8);
    mixer->PostEvent("Calm", 8);
    mixer->FinishDecoding();
    mixer->StopAll();
    EXPECT_EQ(mixer->PlayingVoices(), 0);
    EXPECT_TRUE(mixer->MusicLayers().empty());
}

TEST_F(MixerSoundEngineTest, MusicCrossfadesOnTheFrameClock) {
    using Layers = std::vector<std::pair<std::string, float>>;
    const auto layers = [this] {
        Layers out;
        for (const auto& l : mixer->MusicLayers()) {
            EXPECT_NEAR(l.mixVolume, l.gain * MixerSoundEngine::FaderGain(mixer->MusicVolume()), 1e-4f)
                << l.track;
            out.emplace_back(l.track, std::round(l.gain * 1000.0f) / 1000.0f);
        }
        return out;
    };
    mixer->Update(10.0);
    mixer->PostEvent("Calm", 1);  // one second to 0.8
    mixer->FinishDecoding();
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.0f}}));
    mixer->Update(10.5);
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.4f}}));
    mixer->Update(11.0);
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.8f}}));
    mixer->PostEvent("Calm", 1);  // the state playing: nothing moves
    mixer->FinishDecoding();
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.8f}}));

    mixer->PostEvent("Battle", 1);  // two seconds: calm out, battle in to 1
    mixer->FinishDecoding();
    mixer->Update(12.0);
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.4f}, {"battle.wav", 0.5f}}));
    mixer->PostEvent("Calm", 1);  // turning back mid-fade starts from where each layer is
    mixer->FinishDecoding();
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.4f}, {"battle.wav", 0.5f}}));
    mixer->Update(12.5);
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.6f}, {"battle.wav", 0.25f}}));
    mixer->Update(13.0);
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.8f}}));  // a layer faded out is stopped

    mixer->PostEvent("Battle", 1);
    mixer->FinishDecoding();
    mixer->Update(15.0);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 1.0f}}));
    mixer->PostEvent("BattlePaused", 1);  // the same track only moves its volume
    mixer->FinishDecoding();
    mixer->Update(15.25);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 0.65f}}));
    mixer->Update(16.0);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 0.3f}}));
    mixer->PostEvent("Silence", 1);
    mixer->FinishDecoding();
    mixer->Update(16.5);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 0.15f}}));
    mixer->Update(17.0);
    EXPECT_EQ(layers(), Layers{});
}

// Between two measured states the change waits for the playing track's next bar line, so the beat
// carries across; a state without a bar comes in at once.
TEST_F(MixerSoundEngineTest, MeasuredMusicChangesOnThePlayingTracksBarLine) {
    using Layers = std::vector<std::pair<std::string, float>>;
    const auto layers = [this] {
        Layers out;
        for (const auto& l : mixer->MusicLayers())
            out.emplace_back(l.track, std::round(l.gain * 1000.0f) / 1000.0f);
        return out;
    };
    const auto post = [this](const char* _event) {
        mixer->PostEvent(_event, 1);
        mixer->FinishDecoding();
    };
    mixer->Update(10.0);
    post("March");  // nothing plays: at once
    mixer->Update(10.5);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 1.0f}}));
    mixer->Update(11.25);
    post("Rest");
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 1.0f}}));
    mixer->Update(11.95);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 1.0f}})) << "before the bar line at 12";
    mixer->Update(12.0);
    mixer->Update(12.5);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 0.5f}, {"tone.wav", 0.4f}}));

    // The hull going low moves the fight to its low track on the bar too.
    mixer->Update(20.0);
    post("March");  // on Rest's bar line (it began at 12): at once
    mixer->Update(20.5);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 1.0f}}));
    mixer->Update(21.5);
    post("HullLow");
    mixer->Update(21.9);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 1.0f}}));
    mixer->Update(22.0);
    mixer->Update(22.25);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 0.5f}, {"tone.wav", 0.5f}}));

    // A state without a bar (here the calm) does not wait; one asked for while another waits
    // takes its place.
    mixer->Update(30.0);
    post("HullMended");
    mixer->Update(30.5);
    post("Rest");
    post("Calm");
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 1.0f}, {"tone.wav", 0.0f}}));
    mixer->Update(31.5);
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.8f}}));
}

// The fight's music turns to its low-hull track while the hull is nearly gone, and back once it
// is mended; the next fight's deployment starts with it off, though the last fight ended low.
TEST_F(MixerSoundEngineTest, TheLowHullMusicCrossfadesTheFightToItsOwnTrackAndBack) {
    const auto playing = [this] {
        std::vector<std::string> tracks;
        for (const auto& l : mixer->MusicLayers()) {
            if (l.gain > 0.999f) tracks.push_back(l.track);
        }
        return tracks;
    };
    const auto post = [this](const char* _event, double _then) {
        mixer->PostEvent(_event, 1);
        mixer->FinishDecoding();
        mixer->Update(_then);
    };
    mixer->Update(10.0);
    post("Fight", 10.5);
    EXPECT_EQ(playing(), std::vector<std::string>{"battle.wav"});
    post("HullLow", 11.0);
    EXPECT_EQ(playing(), std::vector<std::string>{"tone.wav"});
    EXPECT_EQ(mixer->MusicLayers().size(), 1u) << "the fight's own track faded out";
    post("HullLow", 11.5);  // said again: nothing moves
    EXPECT_EQ(playing(), std::vector<std::string>{"tone.wav"});
    post("Fight", 12.0);  // the fight's state asked again while low keeps the low track
    EXPECT_EQ(playing(), std::vector<std::string>{"tone.wav"});
    post("HullMended", 12.5);
    EXPECT_EQ(playing(), std::vector<std::string>{"battle.wav"});

    post("HullLow", 13.0);
    EXPECT_EQ(playing(), std::vector<std::string>{"tone.wav"});
    post("Calm", 14.0);  // a state without a low-hull track plays its own, the switch kept
    mixer->Update(15.0);
    ASSERT_EQ(mixer->MusicLayers().size(), 1u);
    EXPECT_EQ(mixer->MusicLayers()[0].track, "tone.wav");
    post("Deploy", 15.5);  // a new fight: the low-hull music is off from its deployment
    post("Fight", 16.0);
    EXPECT_EQ(playing(), std::vector<std::string>{"battle.wav"});
}

TEST_F(MixerSoundEngineTest, VolumeSettingsApplyToWhatPlays) {
    mixer->Update(1.0);
    mixer->PostEvent("Calm", 1);
    mixer->FinishDecoding();
    mixer->Update(3.0);
    const SoundPlayingId click = mixer->PostEvent("Click", 1);  // the click's own volume is 0.5
    ASSERT_TRUE(mixer->VoiceMixVolume(click));
    EXPECT_NEAR(*mixer->VoiceMixVolume(click), 0.5f, 0.01f);
    ASSERT_EQ(mixer->MusicLayers().size(), 1u);
    EXPECT_NEAR(mixer->MusicLayers()[0].mixVolume, 0.8f, 0.01f);

    struct Case {
        float value;
        float volume;
    };
    // Positions on the faders' decibel taper.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float at05 = std::pow(10.0f, -20.0f / 20.0f);  // -36 dB * 0.5 / 0.9
    // "Click" is of the interface's group, "Free" of none.
    const SoundPlayingId effect = mixer->PostEvent("Free", 1);
    for (const Case c :
         {Case{0.5f, at05}, Case{0.0f, 0.0f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{nan, 0.0f}}) {
        mixer->SetRtpc("SFX_Volume", c.value);
        mixer->SetRtpc("UI_Volume", c.value);
        mixer->SetRtpc("Music_Volume", c.value);
        EXPECT_NEAR(*mixer->VoiceMixVolume(click), 0.5f * c.volume, 1e-3f) << c.value;
        EXPECT_NEAR(*mixer->VoiceMixVolume(effect), c.volume, 1e-3f) << c.value;
        EXPECT_NEAR(mixer->MusicLayers()[0].mixVolume, 0.8f * c.volume, 1e-3f) << c.value;
    }
    mixer->SetRtpc("UI_Volume", 1.0f);
    // The master fader scales everything; the interface fader only the interface's sounds.
    mixer->SetRtpc("SFX_Volume", 1.0f);
    mixer->SetRtpc("Music_Volume", 1.0f);
    mixer->SetRtpc("Master_Volume", 0.5f);
    EXPECT_NEAR(*mixer->VoiceMixVolume(click), 0.5f * at05, 1e-3f);
    EXPECT_NEAR(mixer->MusicLayers()[0].mixVolume, 0.8f * at05, 1e-3f);
    mixer->SetRtpc("Master_Volume", 1.0f);
    mixer->SetRtpc("UI_Volume", 0.0f);
    const SoundPlayingId free = mixer->PostEvent("Free", 1);
    EXPECT_EQ(*mixer->VoiceMixVolume(click), 0.0f);
    EXPECT_NEAR(*mixer->VoiceMixVolume(free), 1.0f, 1e-4f);
    mixer->SetRtpc("UI_Volume", 1.0f);
    mixer->SetRtpc("SFX_Volume", 0.0f);
    mixer->SetRtpc("SFX_Volume", 0.2f, 5);  // a volume is game-wide: set on an object it is ignored
    EXPECT_EQ(mixer->SfxVolume(), 0.0f);
    // A sound that starts later plays at the volume set.
    mixer->SetRtpc("SFX_Volume", 0.5f);
    mixer->Update(5.0);
    EXPECT_NEAR(*mixer->VoiceMixVolume(mixer->PostEvent("Free", 1)), at05, 1e-3f);
}

TEST(MixerFaderTest, TheFadersFollowADecibelTaperDownToSilence) {
    struct Case {
        float position;
        float db;
    };
    // Full at the top, -36 dB at a tenth, even steps in decibels between.
    for (const Case c : {Case{1.0f, 0.0f}, Case{0.55f, -18.0f}, Case{0.1f, -36.0f}, Case{0.775f, -9.0f}}) {
        EXPECT_NEAR(20.0f * std::log10(MixerSoundEngine::FaderGain(c.position)), c.db, 1e-3f) << c.position;
    }
    // The last tenth is a straight line to silence.
    EXPECT_NEAR(MixerSoundEngine::FaderGain(0.05f), MixerSoundEngine::FaderGain(0.1f) / 2.0f, 1e-6f);
    EXPECT_EQ(MixerSoundEngine::FaderGain(0.0f), 0.0f);
    float previous = 0.0f;
    for (int step = 1; step <= 100; ++step) {
        const float gain = MixerSoundEngine::FaderGain(static_cast<float>(step) / 100.0f);
        EXPECT_GT(gain, previous) << step;
        previous = gain;
    }
}

// The dummy driver mixes on its own thread at the pace of a real device: what it sent is known
// once some real time has passed. The buffers already on their way are let go first.
MixerSoundEngine::MixPeaks PeaksAfter(MixerSoundEngine& _mixer, std::chrono::milliseconds _wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    _mixer.TakePeaks();
    std::this_thread::sleep_for(_wait);
    return _mixer.TakePeaks();
}

TEST_F(MixerSoundEngineTest, ABurstOverTheMusicSumsPastFullScaleButNeverReachesIt) {
    // Sixteen full-scale tones and a music track in one frame: the bus sums far beyond full
    // scale, the limiter keeps what the device gets under its ceiling.
    mixer->Update(1.0);
    mixer->PostEvent("Battle", 1);
    mixer->FinishDecoding();
    mixer->Update(3.0);
    for (int i = 0; i < 16; ++i) mixer->PostEvent(i % 2 == 0 ? "Free" : "Hum", static_cast<SoundObjectId>(i));
    const MixerSoundEngine::MixPeaks loud = PeaksAfter(*mixer, std::chrono::milliseconds(250));
    EXPECT_GT(loud.bus, 2.0f);
    EXPECT_GT(loud.output, 0.5f);
    EXPECT_LE(loud.output, MixerSoundEngine::limiterCeiling);

    // Once everything has stopped and faded, the bus is silent again.
    mixer->StopAll();
    mixer->Update(3.1);
    const MixerSoundEngine::MixPeaks quiet = PeaksAfter(*mixer, std::chrono::milliseconds(150));
    EXPECT_LT(quiet.output, 1e-3f);
}

TEST_F(MixerSoundEngineTest, AStoppedLoopFadesOutOnItsChannelBeforeTheChannelIsReused) {
    mixer->Update(1.0);
    ASSERT_NE(mixer->PostEvent("Hum", 1), invalidPlayingId);
    const MixerSoundEngine::MixPeaks playing = PeaksAfter(*mixer, std::chrono::milliseconds(120));
    EXPECT_GT(playing.output, 0.2f);
    mixer->PostEvent("HumStop", 1);
    EXPECT_EQ(mixer->PlayingVoices(), 0);  // stopped at once for the game, faded for the ear
    const MixerSoundEngine::MixPeaks faded = PeaksAfter(*mixer, std::chrono::milliseconds(150));
    EXPECT_LT(faded.output, 1e-3f);
    // A full mixer of new voices still finds channels while the faded one waits for its frame.
    int started = 0;
    for (int i = 0; i < 8; ++i) started += mixer->PostEvent("Free", 1) != invalidPlayingId ? 1 : 0;
    EXPECT_EQ(started, 8);
    EXPECT_EQ(mixer->PlayingVoices(), 8);
}

TEST(SoundPlacementTest, ThePlaceOnScreenPansAndOffScreenSoftens) {
    struct Case {
        Vector3 viewport;
        float pan;
        float level;
    };
    const float edge = SoundPlacement::edgePan;
    const float off = SoundPlacement::offScreenLevel;
    const Case cases[] = {
        {{0.5f, 0.5f, 10.0f}, 0.0f, 1.0f},   // the centre
        {{0.0f, 0.2f, 10.0f}, -edge, 1.0f},  // the left edge
        {{1.0f, 0.9f, 10.0f}, edge, 1.0f},   // the right edge
        {{0.75f, 0.5f, 10.0f}, 0.5f * edge, 1.0f},
        {{1.6f, 0.5f, 10.0f}, edge, off},  // beyond the right edge: that side, softened
        {{-3.0f, 0.5f, 10.0f}, -edge, off},
        {{0.5f, 1.2f, 10.0f}, 0.0f, off},  // above the screen
        {{0.1f, 0.5f, -1.0f}, 0.0f, off},  // behind the camera
    };
    for (const Case& c : cases) {
        const SoundPlacement::Place place = SoundPlacement::FromViewport(c.viewport);
        EXPECT_NEAR(place.pan, c.pan, 1e-5f) << c.viewport.x << ", " << c.viewport.y;
        EXPECT_FLOAT_EQ(place.level, c.level) << c.viewport.x << ", " << c.viewport.y;
    }
}

TEST_F(MixerSoundEngineTest, ASoundFiredWithinAPlacePlaysPannedAndSoftenedThere) {
    mixer->Update(1.0);
    const SoundPlayingId centred = mixer->PostEvent("Free", 1);
    SoundPlayingId left = invalidPlayingId;
    {
        const SoundPlacement::Scope place(SoundPlacement::Place{-0.6f, 0.5f});
        left = mixer->PostEvent("Free", 2);
    }
    const SoundPlayingId after = mixer->PostEvent("Free", 3);
    EXPECT_EQ(mixer->VoicePan(centred), 0.0f);
    EXPECT_EQ(mixer->VoicePan(left), -0.6f);
    EXPECT_NEAR(*mixer->VoiceMixVolume(left), 0.5f, 1e-4f);
    EXPECT_EQ(mixer->VoicePan(after), 0.0f);  // the place ends with its scope
    EXPECT_NEAR(*mixer->VoiceMixVolume(after), 1.0f, 1e-4f);
}

TEST_F(MixerSoundEngineTest, AMusicTrackDecodesOffTheFrameAndStartsOnTheFrameAfter) {
    mixer->Update(1.0);
    mixer->PostEvent("Calm", 1);
    EXPECT_TRUE(mixer->MusicLayers().empty()) << "the track is being decoded";
    // The frames go on meanwhile; the first one after the decode starts the state.
    for (int frame = 1; frame < 200 && mixer->MusicLayers().empty(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        mixer->Update(1.0 + frame / 60.0);
    }
    ASSERT_EQ(mixer->MusicLayers().size(), 1u);
    EXPECT_EQ(mixer->MusicLayers()[0].track, "tone.wav");
    // A state asked for while another still decodes: only the last one asked for starts.
    mixer->PostEvent("Battle", 1);
    mixer->PostEvent("Silence", 1);
    mixer->FinishDecoding();
    mixer->Update(20.0);
    EXPECT_TRUE(mixer->MusicLayers().empty());
}

// A replay's mixer: two sessions of one input draw the same levels, and a music state asked for
// starts at the next Update however long its decode takes on a busy machine.
TEST(MixerRepeatableTest, TwoSessionsOfOneInputPlayTheSameSoundsOnTheSameFrames) {
    LogCapture log;
    log.Expect("data/audio/missing.ogg is missing", 2);
    log.Expect("data/audio/broken.ogg is refused: it is not an Ogg file; it plays nothing", 2);
    const auto session = [] {
        MixerOptions options;
        options.table = std::string(VELMORA_TEST_DATA_DIR) + "/audio/Sounds.json";
        options.dummyDriver = true;
        options.effectChannels = 8;
        options.repeatable = true;
        std::string error;
        std::unique_ptr<MixerSoundEngine> mixer = MixerSoundEngine::Open(options, error);
        std::vector<float> levels;
        if (mixer == nullptr) {
            ADD_FAILURE() << error;
            return levels;
        }
        for (int frame = 0; frame < 8; ++frame) {
            mixer->Update(1.0 + frame);
            levels.push_back(mixer->VoiceMixVolume(mixer->PostEvent("Chatter", 1)).value_or(-1.0f));
        }
        mixer->PostEvent("Calm", 1);
        mixer->Update(10.0);
        EXPECT_EQ(mixer->MusicLayers().size(), 1u) << "the state starts at the next frame";
        return levels;
    };
    const std::vector<float> first = session();
    const std::vector<float> second = session();
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first, second);
    EXPECT_NE(std::adjacent_find(first.begin(), first.end(), std::not_equal_to<>()), first.end())
        << "the levels vary from one play to the next";
}

TEST_F(MixerSoundEngineTest, FaultyFilesAndUnknownEventsAreReportedOnceAndPlayNothing) {
    // The broken file was refused when the mixer opened; its sound is silent, and says nothing more.
    EXPECT_EQ(mixer->PostEvent("Broken", 1), invalidPlayingId);
    log.Verify();
    mixer->Update(1.0);
    EXPECT_EQ(mixer->PostEvent("Broken", 1), invalidPlayingId);
    // The missing variation was reported too; the one that loaded plays.
    EXPECT_NE(mixer->PostEvent("Missing", 1), invalidPlayingId);
    // An event without an entry is a warning, once a session, by name; posted by id within a
    // moment being logged, it is named by that moment's event.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(mixer->PostEvent("Nowhere", 1), invalidPlayingId);
        EXPECT_EQ(mixer->PostEvent(SoundEngine::IdFromName("Elsewhere"), 1), invalidPlayingId);
        SoundLog::Begin("SomeMoment", "Anywhere");
        EXPECT_EQ(mixer->PostEvent(SoundEngine::IdFromName("Anywhere"), 1), invalidPlayingId);
        SoundLog::End();
        mixer->Update(frame);
    }
    log.Verify();
    const auto warnings = [&](const std::string& _text) {
        return std::count_if(log.messages.begin(), log.messages.end(), [&](const LogMessage& _m) {
            return _m.type == LogType::Warning && _m.text.find(_text) != std::string::npos;
        });
    };
    EXPECT_EQ(warnings("\"Nowhere\" has no entry in the audio table"), 1);
    EXPECT_EQ(warnings("the sound event with id " + std::to_string(SoundEngine::IdFromName("Elsewhere"))), 1);
    EXPECT_EQ(warnings("\"Anywhere\" has no entry in the audio table"), 1);
    EXPECT_EQ(mixer->PostEvent(0u, 1), invalidPlayingId);
    EXPECT_NE(mixer->PostEvent("Free", 1), invalidPlayingId);

    // One mixer at a time.
    std::string error;
    EXPECT_EQ(MixerSoundEngine::Open(MixerOptions{}, error), nullptr);
    EXPECT_EQ(error, "a sound mixer is open already");
}

TEST(MixerFileTest, TruncatedFilesAreRefusedByNameWhenTheMixerOpensAndWholeOnesPlay) {
    // Whole and cut copies of a shipped Ogg effect and of the tests' WAV tone, in a table of their own.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "mixer-truncated";
    std::filesystem::create_directories(folder);
    const auto copy = [&folder](const std::filesystem::path& _from, const std::string& _to, double _part) {
        const auto bytes = Files::ReadAllText(_from);
        ASSERT_TRUE(bytes) << _from;
        std::ofstream(folder / _to, std::ios::binary)
            << bytes->substr(0, static_cast<std::size_t>(static_cast<double>(bytes->size()) * _part));
    };
    copy(std::filesystem::path(VELMORA_CONTENT_DIR) / "audio/sfx/ui_tick.ogg", "whole.ogg", 1.0);
    copy(std::filesystem::path(VELMORA_CONTENT_DIR) / "audio/sfx/ui_tick.ogg", "cut.ogg", 0.6);
    copy(std::string(VELMORA_TEST_DATA_DIR) + "/audio/tone.wav", "whole.wav", 1.0);
    copy(std::string(VELMORA_TEST_DATA_DIR) + "/audio/tone.wav", "cut.wav", 0.5);
    std::ofstream(folder / "Sounds.json") << R"({"sounds": [
        {"event": "WholeOgg", "files": ["whole.ogg"]}, {"event": "CutOgg", "files": ["cut.ogg"]},
        {"event": "WholeWav", "files": ["whole.wav"]}, {"event": "CutWav", "files": ["cut.wav"]}]})";

    LogCapture log;
    log.Expect("mixer-truncated/cut.ogg is refused: it is cut short; it plays nothing");
    log.Expect("mixer-truncated/cut.wav is refused: it is cut short; it plays nothing");
    MixerOptions options;
    options.table = folder / "Sounds.json";
    options.dummyDriver = true;
    std::string error;
    auto mixer = MixerSoundEngine::Open(options, error);
    ASSERT_NE(mixer, nullptr) << error;
    log.Verify();
    // The game plays on: the whole files play, the refused ones are silent without a word more.
    EXPECT_NE(mixer->PostEvent("WholeOgg", 1), invalidPlayingId);
    EXPECT_NE(mixer->PostEvent("WholeWav", 1), invalidPlayingId);
    EXPECT_EQ(mixer->PostEvent("CutOgg", 1), invalidPlayingId);
    EXPECT_EQ(mixer->PostEvent("CutWav", 1), invalidPlayingId);
    mixer.reset();
    log.Verify();
}

TEST(SoundTableTest, FaultsAreReportedWithTheirPlaceAndMended) {
    struct Case {
        const char* json;
        const char* report;
    };
    const Case cases[] = {
        {R"({"sounds": [{"files": ["a.ogg"]}]})", "t.json: sounds[0]: no event name; left out"},
        {R"({"sounds": [{"event": "A", "files": ["a.ogg"]}], "music": [{"event": "a", "track": "m.ogg"}]})",
         "t.json: music[0] \"a\": the event has an entry already; left out"},
        {R"({"sounds": [{"event": "A", "files": ["a.ogg"], "volume": 1.5}]})",
         "volume 1.500000 is outside [0.000000, 1.000000]"},
        {R"({"sounds": [{"event": "A", "files": ["a.ogg"], "pitchMin": 1.2, "pitchMax": 0.8}]})",
         "pitchMax is below pitchMin"},
        {R"({"sounds": [{"event": "A", "files": ["a.ogg"], "pitchMax": 9}]})",
         "pitchMax 9.000000 is outside"},
        {R"({"sounds": [{"event": "A", "files": ["a.ogg"], "cooldown": -1}]})", "cooldown is negative"},
        {R"({"sounds": [{"event": "A", "files": ["a.ogg"], "group": "none"}]})",
         "no group \"none\"; plays without one"},
        {R"({"sounds": [{"event": "A"}]})", "no files, nothing to stop and no music switch"},
        {R"({"sounds": [{"event": "A", "stops": ["B"]}]})", "stops \"B\", which has no sound"},
        {R"({"groups": [{"name": "g", "voiceLimit": 0}]})", "groups[0] \"g\": voiceLimit 0 is below 1"},
        {R"({"groups": [{"name": "g", "loudnessMin": -10, "loudnessMax": -20}]})",
         "groups[0] \"g\": a loudness band needs both loudnessMin and loudnessMax, the first the lower"},
        {R"({"groups": [{"name": "g", "loudnessMax": -20}]})", "a loudness band needs both"},
        {R"({"music": [{"event": "M", "track": "", "fade": -2}]})", "fade is negative"},
        {R"({"sounds": [{"event": "A", "file": "a.ogg"}]})", "t.json: sounds[0].file: unknown field"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const SoundTable table = SoundTable::FromJson(*ParseJson(c.json, "t.json"), "t.json", errors);
        bool found = false;
        for (const std::string& e : errors) found = found || e.find(c.report) != std::string::npos;
        EXPECT_TRUE(found) << c.json << " gave: " << testing::PrintToString(errors);
        for (const SoundEntry& s : table.Sounds()) {
            EXPECT_GE(s.volume, 0.0f);
            EXPECT_LE(s.volume, 1.0f);
            EXPECT_LE(s.pitchMin, s.pitchMax);
            EXPECT_GE(s.pitchMin, SoundTable::minPitch);
            EXPECT_LE(s.pitchMax, SoundTable::maxPitch);
            EXPECT_GE(s.cooldown, 0.0f);
        }
        for (const SoundGroup& g : table.Groups()) {
            EXPECT_GE(g.voiceLimit, 1);
            EXPECT_EQ(g.loudnessMin.has_value(), g.loudnessMax.has_value()) << "a half band is left out";
        }
    }

    std::vector<std::string> errors;
    const SoundTable none = SoundTable::Load("no/such/table.json", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot read the audio table no/such/table.json"), std::string::npos);
    EXPECT_FALSE(none.Resolves(SoundEngine::IdFromName("A")));
}

}  // namespace
}  // namespace Velmora::Engine
