#include <gtest/gtest.h>

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/MixerSoundEngine.h"
#include "1_foundation/engine/SoundEngine.h"
#include "support/LogCapture.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

using TestSupport::LogCapture;

// A mixer on SDL's dummy driver with the small table of tests/1_foundation/engine/data/audio, whose missing
// file is reported when it opens (the broken one when it is first played).
class MixerSoundEngineTest : public testing::Test {
protected:
    void SetUp() override {
        log.Expect("data/audio/missing.ogg is missing");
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
        ASSERT_EQ(mixer->MusicLayers().size(), 1u) << round;
        EXPECT_EQ(mixer->MusicLayers()[0].track, "battle.wav");
        mixer->Update(10.0 + 10.0 * round);
        EXPECT_NEAR(mixer->MusicLayers()[0].mixVolume, 1.0f, 0.01f);
        mixer->PostEvent("Silence", 1);
        mixer->Update(11.5 + 10.0 * round);
        EXPECT_TRUE(mixer->MusicLayers().empty());
    }
    // A track that is also an effect plays as both.
    mixer->PostEvent("Calm", 1);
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
        {"Click", 5, 0.0, 5, 3},   // no cooldown: the group's limit holds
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
    mixer->StopAll();
    EXPECT_EQ(mixer->PlayingVoices(), 0);
    EXPECT_TRUE(mixer->MusicLayers().empty());
}

TEST_F(MixerSoundEngineTest, MusicCrossfadesOnTheFrameClock) {
    using Layers = std::vector<std::pair<std::string, float>>;
    const auto layers = [this] {
        Layers out;
        for (const auto& l : mixer->MusicLayers()) {
            EXPECT_NEAR(l.mixVolume, l.gain * mixer->MusicVolume(), 1.0f / 128.0f) << l.track;
            out.emplace_back(l.track, std::round(l.gain * 1000.0f) / 1000.0f);
        }
        return out;
    };
    mixer->Update(10.0);
    mixer->PostEvent("Calm", 1);  // one second to 0.8
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.0f}}));
    mixer->Update(10.5);
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.4f}}));
    mixer->Update(11.0);
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.8f}}));
    mixer->PostEvent("Calm", 1);  // the state playing: nothing moves
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.8f}}));

    mixer->PostEvent("Battle", 1);  // two seconds: calm out, battle in to 1
    mixer->Update(12.0);
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.4f}, {"battle.wav", 0.5f}}));
    mixer->PostEvent("Calm", 1);  // turning back mid-fade starts from where each layer is
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.4f}, {"battle.wav", 0.5f}}));
    mixer->Update(12.5);
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.6f}, {"battle.wav", 0.25f}}));
    mixer->Update(13.0);
    EXPECT_EQ(layers(), (Layers{{"tone.wav", 0.8f}}));  // a layer faded out is stopped

    mixer->PostEvent("Battle", 1);
    mixer->Update(15.0);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 1.0f}}));
    mixer->PostEvent("BattlePaused", 1);  // the same track only moves its volume
    mixer->Update(15.25);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 0.65f}}));
    mixer->Update(16.0);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 0.3f}}));
    mixer->PostEvent("Silence", 1);
    mixer->Update(16.5);
    EXPECT_EQ(layers(), (Layers{{"battle.wav", 0.15f}}));
    mixer->Update(17.0);
    EXPECT_EQ(layers(), Layers{});
}

TEST_F(MixerSoundEngineTest, VolumeSettingsApplyToWhatPlays) {
    mixer->Update(1.0);
    mixer->PostEvent("Calm", 1);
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
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c :
         {Case{0.5f, 0.5f}, Case{0.0f, 0.0f}, Case{2.0f, 1.0f}, Case{-1.0f, 0.0f}, Case{nan, 0.0f}}) {
        mixer->SetRtpc("SFX_Volume", c.value);
        mixer->SetRtpc("Music_Volume", c.value);
        EXPECT_NEAR(*mixer->VoiceMixVolume(click), 0.5f * c.volume, 0.01f) << c.value;
        EXPECT_NEAR(mixer->MusicLayers()[0].mixVolume, 0.8f * c.volume, 0.01f) << c.value;
    }
    mixer->SetRtpc("SFX_Volume", 0.2f, 5);  // a volume is game-wide: set on an object it is ignored
    EXPECT_EQ(mixer->SfxVolume(), 0.0f);
    // A sound that starts later plays at the volume set.
    mixer->SetRtpc("SFX_Volume", 0.5f);
    EXPECT_NEAR(*mixer->VoiceMixVolume(mixer->PostEvent("Free", 1)), 0.5f, 0.01f);
}

TEST_F(MixerSoundEngineTest, FaultyFilesAndUnknownEventsAreReportedOnceAndPlayNothing) {
    // The broken file is reported (with its path) when it is first played, once; its sound is silent.
    log.Expect("data/audio/broken.ogg");
    EXPECT_EQ(mixer->PostEvent("Broken", 1), invalidPlayingId);
    log.Verify();
    mixer->Update(1.0);
    EXPECT_EQ(mixer->PostEvent("Broken", 1), invalidPlayingId);
    // The missing variation was reported too; the one that loaded plays.
    EXPECT_NE(mixer->PostEvent("Missing", 1), invalidPlayingId);
    log.Expect("\"Nowhere\" has no entry in the audio table");
    log.Expect("the sound event with id " + std::to_string(SoundEngine::IdFromName("Elsewhere")));
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(mixer->PostEvent("Nowhere", 1), invalidPlayingId);
        EXPECT_EQ(mixer->PostEvent(SoundEngine::IdFromName("Elsewhere"), 1), invalidPlayingId);
        mixer->Update(frame);
    }
    log.Verify();
    EXPECT_EQ(mixer->PostEvent(0u, 1), invalidPlayingId);
    EXPECT_NE(mixer->PostEvent("Free", 1), invalidPlayingId);

    // One mixer at a time.
    std::string error;
    EXPECT_EQ(MixerSoundEngine::Open(MixerOptions{}, error), nullptr);
    EXPECT_EQ(error, "a sound mixer is open already");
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
        {R"({"sounds": [{"event": "A"}]})", "no files and nothing to stop"},
        {R"({"sounds": [{"event": "A", "stops": ["B"]}]})", "stops \"B\", which has no sound"},
        {R"({"groups": [{"name": "g", "voiceLimit": 0}]})", "groups[0] \"g\": voiceLimit 0 is below 1"},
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
        for (const SoundGroup& g : table.Groups()) EXPECT_GE(g.voiceLimit, 1);
    }

    std::vector<std::string> errors;
    const SoundTable none = SoundTable::Load("no/such/table.json", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot read the audio table no/such/table.json"), std::string::npos);
    EXPECT_FALSE(none.Resolves(SoundEngine::IdFromName("A")));
}

}  // namespace
}  // namespace Velmora::Engine
