#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/CharacterBehaviourPlayableAsset.h"
#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/SkeletalData.h"
#include "1_foundation/engine/TimelineAsset.h"
#include "1_foundation/engine/TimelinePlayable.h"
#include "1_foundation/engine/TimelinePlayer.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Engine::GameObject;

// A cutscene of four seconds whose clip track makes "Cast/Mara" smile from 1 s to 3 s.
constexpr const char* kSmilingCutscene = R"({
  "duration": 4,
  "tracks": [ { "type": "clip", "kind": "CharacterBehaviour", "target": "Cast/Mara",
                "clips": [ { "start": 1, "end": 3, "fields": { "animationName": "Smile", "useRandomAnimation": false } } ] } ] })";

// Animations of one second each on the part "Head".
std::shared_ptr<const Engine::SkeletalData> ClipTestSkeleton(const std::vector<std::string>& _names) {
    Engine::Json animations = Engine::Json::array();
    for (const std::string& name : _names) {
        animations.push_back(
            {{"name", name},
             {"duration", 1.0},
             {"parts",
              Engine::Json::array({{{"path", "Head"}, {"keys", Engine::Json::array({{{"time", 0}}})}}})}});
    }
    std::string error;
    auto data = Engine::SkeletalData::FromJson(Engine::Json{{"animations", animations}}, "Clip.json", &error);
    EXPECT_TRUE(data) << error;
    return std::make_shared<const Engine::SkeletalData>(*data);
}

class CharacterTimelineClipTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        Engine::UnseededRandom::Seed(11);
        RegisterCharacterBehaviourClips();
        scene = &Engine::SceneManager::CreateScene("Cutscene");
        GameObject& root = scene->CreateGameObject("Cutscene");
        GameObject& mara = root.CreateChild("Cast").CreateChild("Mara");
        character = &mara.AddComponent<CharacterBehaviour>();
        GameObject& rig = mara.CreateChild("Rig");
        rig.CreateChild("Head");
        rig.AddComponent<Engine::SkeletalAnimation>().SetSkeletonData(
            ClipTestSkeleton({"Idle", "Smile", "Smile_2"}));
        character->Init(true);
        player = &root.AddComponent<Engine::TimelinePlayer>();
    }
    void TearDown() override {
        Engine::TimelineClipKinds::Reset();
        systems.clear();
        EngineFixture::TearDown();
    }
    std::shared_ptr<const Engine::TimelineAsset> Timeline(const char* _json) {
        std::string error;
        auto timeline = Engine::TimelineAsset::FromJson(*Engine::ParseJson(_json, "cutscene.json"),
                                                        "cutscene.json", &error);
        EXPECT_TRUE(timeline) << error;
        return timeline ? std::make_shared<const Engine::TimelineAsset>(*timeline) : nullptr;
    }
    std::string Playing() const {
        auto* entry = character->gameObject()
                          .FindChild("Rig")
                          ->GetComponent<Engine::SkeletalAnimation>()
                          ->AnimationState()
                          .GetCurrent(0);
        return entry != nullptr ? std::string(entry->AnimationName()) : std::string();
    }

    Engine::Scene* scene = nullptr;
    CharacterBehaviour* character = nullptr;
    Engine::TimelinePlayer* player = nullptr;
    std::vector<Engine::Subscription> systems;
};

TEST_F(CharacterTimelineClipTest, TheClipPlaysItsAnimationOnceOnItsFirstFrameAndAgainOnlyOnANewStart) {
    player->SetTimeline(Timeline(kSmilingCutscene));
    ASSERT_EQ(player->Timeline()->ClipTracks().size(), 1u);
    player->Play();
    player->Advance(0.5);
    EXPECT_EQ(Playing(), "Idle");
    // The clip's first frame: the exact name, random being off.
    player->Advance(0.6);
    EXPECT_EQ(Playing(), "Smile");
    // Later frames of the clip leave the character to what it plays next.
    character->TryPlayAnimation("Idle", false);
    player->Advance(0.5);
    player->Advance(0.5);
    EXPECT_EQ(Playing(), "Idle");
    // Past the clip, and then played again from the start: the clip is made anew and plays once more.
    player->Advance(1.0);
    player->Stop();
    player->Play();
    player->Advance(1.5);
    EXPECT_EQ(Playing(), "Smile");
}

TEST_F(CharacterTimelineClipTest, BadClipsAreRefusedOrReportedAndPlayNothing) {
    // A clip whose fields are not an object makes the timeline unreadable.
    std::string error;
    EXPECT_FALSE(Engine::TimelineAsset::FromJson(
        *Engine::ParseJson(
            R"({"tracks":[{"type":"clip","kind":"CharacterBehaviour","clips":[{"start":0,"end":1,"fields":3}]}]})",
            "bad.json"),
        "bad.json", &error));
    EXPECT_NE(error.find("\"fields\" must be an object"), std::string::npos) << error;

    // A kind nobody registered, and a track naming an object without a character: both are logged
    // once, as the clips are made, and nothing plays.
    player->SetTimeline(Timeline(R"({"duration":2,"tracks":[
        {"type":"clip","kind":"Lightning","clips":[{"start":0,"end":2}]},
        {"type":"clip","kind":"CharacterBehaviour","target":"Cast","clips":[{"start":0,"end":2,"fields":{"animationName":"Smile"}}]}]})"));
    logCapture.Expect("no clip kind \"Lightning\"", 1);
    logCapture.Expect("a character clip's track names no object with a character", 1);
    player->Play();
    player->Advance(0.5);
    player->Advance(0.5);
    EXPECT_EQ(Playing(), "Idle");
}

}  // namespace
}  // namespace Velmora::CommandCenter
