/*
 * Exercises the shared sound backend behind SoundEngine::Instance(), mostly through the recorder
 * that stands in when no other backend is set. Calls go in through the ISoundEngine interface, and
 * the tests then read the recorder's event, parameter, bank and call records to see what arrived.
 * The backend outlives a single test, so the fixture resets it on both sides of each one. Name
 * hashing and swapping the backend are covered as well.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/SoundEngine.h"

#include <memory>

namespace Velmora::Engine {
namespace {

class SoundEngineTest : public testing::Test {
protected:
    void SetUp() override { SoundEngine::Reset(); }
    void TearDown() override { SoundEngine::Reset(); }
    // Dereferences without a check, so call it only while the recorder is the backend; the
    // replacement test asks SoundEngine::Recorder() directly because it expects null there.
    NullSoundEngine& Recorder() { return *SoundEngine::Recorder(); }
};

TEST_F(SoundEngineTest, RecordsEveryCallInOrder) {
    ISoundEngine& sound = SoundEngine::Instance();
    EXPECT_TRUE(sound.LoadBank("Init"));
    EXPECT_TRUE(sound.LoadBank("Fight"));
    EXPECT_TRUE(sound.LoadBank("Init"));  // loaded once
    sound.RegisterObject(7);
    const SoundPlayingId byName = sound.PostEvent("FightVictory", 7);
    // Posting by id records the same eventId as posting by name but leaves eventName empty, since
    // the hash can't be turned back into text.
    const SoundPlayingId byId = sound.PostEvent(SoundEngine::IdFromName("FightVictory"), 7);
    // Id 0 starts nothing and returns invalidPlayingId, yet the attempt is still recorded, hence
    // three posts below.
    const SoundPlayingId none = sound.PostEvent(0u, 7);
    sound.SetRtpc("Music_Volume", 0.5f);
    sound.SetRtpc("Music_Volume", 0.0f);
    sound.SetRtpc("Expedition_Speed", 2.0f, 7);
    sound.StopAll();
    sound.UnregisterObject(7);
    EXPECT_TRUE(sound.UnloadBank("Fight"));
    EXPECT_FALSE(sound.UnloadBank("Fight"));

    NullSoundEngine& rec = Recorder();
    ASSERT_EQ(rec.Posted().size(), 3u);
    EXPECT_EQ(rec.Posted()[0].eventName, "FightVictory");
    EXPECT_EQ(rec.Posted()[0].eventId, rec.Posted()[1].eventId);
    EXPECT_EQ(rec.Posted()[1].eventName, "");
    EXPECT_EQ(rec.Posted()[1].object, 7u);
    EXPECT_NE(byName, invalidPlayingId);
    EXPECT_NE(byId, byName);
    EXPECT_EQ(none, invalidPlayingId);
    EXPECT_EQ(rec.Posted()[2].playingId, invalidPlayingId);

    ASSERT_EQ(rec.Rtpcs().size(), 3u);
    EXPECT_EQ(rec.Rtpcs()[0].object, globalSoundObject);
    // The latest value wins (0.5, then 0). A stored zero must stay distinct from a parameter that
    // was never set, which tests false below.
    EXPECT_EQ(rec.RtpcValue("Music_Volume"), 0.0f);
    EXPECT_EQ(rec.RtpcValue("Expedition_Speed", 7), 2.0f);
    EXPECT_FALSE(rec.RtpcValue("Expedition_Speed"));  // set on object 7 only
    EXPECT_FALSE(rec.RtpcValue("SFX_Volume"));

    EXPECT_EQ(rec.LoadedBanks(), std::vector<std::string>{"Init"});
    EXPECT_TRUE(rec.RegisteredObjects().empty());
    std::vector<SoundCallKind> kinds;
    for (const SoundCall& call : rec.Calls()) kinds.push_back(call.kind);
    using K = SoundCallKind;
    // The call log keeps calls that changed nothing too: the second load of Init and the failed
    // second unload of Fight both appear.
    EXPECT_EQ(kinds, (std::vector<K>{K::LoadBank, K::LoadBank, K::LoadBank, K::RegisterObject, K::PostEvent,
                                     K::PostEvent, K::PostEvent, K::SetRtpc, K::SetRtpc, K::SetRtpc,
                                     K::StopAll, K::UnregisterObject, K::UnloadBank, K::UnloadBank}));

    rec.Clear();
    EXPECT_TRUE(rec.Calls().empty());
    EXPECT_TRUE(rec.Posted().empty());
    EXPECT_EQ(rec.RtpcValue("Music_Volume"), 0.0f);  // values survive Clear
}

TEST_F(SoundEngineTest, KeepsOnlyTheLatestRecordsOfALongSession) {
    for (std::size_t i = 0; i < NullSoundEngine::recordLimit + 10; ++i) {
        // Ids start at 1 because 0 is the invalid event. With ten posts beyond the limit, ids 1 to
        // 10 drop out and 11 becomes the oldest kept.
        SoundEngine::Instance().PostEvent(static_cast<std::uint32_t>(i + 1), 1);
    }
    const NullSoundEngine& rec = Recorder();
    EXPECT_EQ(rec.Posted().size(), NullSoundEngine::recordLimit);
    EXPECT_EQ(rec.Calls().size(), NullSoundEngine::recordLimit);
    EXPECT_EQ(rec.Posted().front().eventId, 11u);
    EXPECT_EQ(rec.Posted().back().eventId, NullSoundEngine::recordLimit + 10);
}

TEST_F(SoundEngineTest, NameIdsAreStableCaseBlindFnv1a) {
    EXPECT_EQ(SoundEngine::IdFromName("a"), 0xE40C292Cu);  // FNV-1a reference values
    EXPECT_EQ(SoundEngine::IdFromName("foobar"), 0xBF9CF968u);
    EXPECT_EQ(SoundEngine::IdFromName("FOOBAR"), SoundEngine::IdFromName("foobar"));
    EXPECT_NE(SoundEngine::IdFromName("FightVictory"), SoundEngine::IdFromName("FightDefeat"));
    // Plain FNV-1a would give its offset basis for empty input; here it gives 0, so posting an
    // empty name is refused like id 0.
    EXPECT_EQ(SoundEngine::IdFromName(""), 0u);
    EXPECT_EQ(SoundEngine::Instance().PostEvent("", 1), invalidPlayingId);
}

TEST_F(SoundEngineTest, BackendCanBeReplacedAndResetRestoresTheRecorder) {
    class CountingEngine final : public ISoundEngine {
    public:
        // The counter lives in the test because SetBackend takes ownership of the engine; it must
        // outlive that engine.
        explicit CountingEngine(int& posts) : posts_(posts) {}
        bool LoadBank(std::string_view) override { return false; }
        bool UnloadBank(std::string_view) override { return false; }
        void RegisterObject(SoundObjectId) override {}
        void UnregisterObject(SoundObjectId) override {}
        SoundPlayingId PostEvent(std::uint32_t, SoundObjectId) override { return ++posts_, 1; }
        SoundPlayingId PostEvent(std::string_view, SoundObjectId) override { return ++posts_, 1; }
        void StopAll() override {}
        void SetRtpc(std::string_view, float, SoundObjectId = globalSoundObject) override {}

    private:
        int& posts_;
    };
    int posts = 0;
    SoundEngine::SetBackend(std::make_unique<CountingEngine>(posts));
    SoundEngine::Instance().PostEvent("FightVictory", 1);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(SoundEngine::Recorder(), nullptr);
    // Null brings back a recorder with no posts.
    SoundEngine::SetBackend(nullptr);
    ASSERT_NE(SoundEngine::Recorder(), nullptr);
    EXPECT_TRUE(SoundEngine::Recorder()->Posted().empty());
    // Gives Reset a record to discard, so the empty list afterwards proves something.
    SoundEngine::Instance().PostEvent("FightVictory", 1);
    SoundEngine::Reset();
    EXPECT_TRUE(SoundEngine::Recorder()->Posted().empty());
}

}  // namespace
}  // namespace Velmora::Engine
