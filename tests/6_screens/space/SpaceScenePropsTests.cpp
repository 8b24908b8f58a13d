#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/VectorShapeRenderer.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/TimeManager.h"
#include "2_rules/exploration/OmniForge.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "5_kit/rendering/CameraHelpers.h"
#include "6_screens/space/SpaceSceneProps.h"
#include "6_screens/space/StellarSystemController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Space {
namespace {

// The props over the content's own animator graphs, in a scene of their own.
class SpacePropsFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Engine::Tweens::Reset();
        systems = Engine::EngineSystems::Install(loop);
        StellarSystemController::Register();
        scene = &Engine::SceneManager::CreateScene("Props");
    }
    void TearDown() override {
        UI::TimeManager::Reset();
        GameState::SetCurrentSaveState(nullptr);
        Engine::SceneManager::Reset();
        systems.clear();
        Engine::Tweens::Reset();
        EngineFixture::TearDown();
    }
    Engine::GameObject& Animated(Engine::GameObject& _object, const char* _graph) {
        auto& animator = _object.AddComponent<Engine::Animator>();
        animator.SetController(Engine::AnimatorController::Load(_graph));
        return _object;
    }
    Shuttle& MakeShuttle() {
        Engine::GameObject& object = scene->CreateGameObject("Shuttle");
        object.CreateChild("Body");
        object.CreateChild("LandingEffect").SetActive(false);
        Animated(object, "animations/Shuttle");
        return object.AddComponent<Shuttle>();
    }
    int Posted(std::string_view _event) const {
        const auto& posted = Engine::SoundEngine::Recorder()->Posted();
        return static_cast<int>(
            std::count_if(posted.begin(), posted.end(), [&](const Engine::PostedSoundEvent& _p) {
                return _p.eventId == Engine::SoundEngine::IdFromName(_event);
            }));
    }

    std::vector<Engine::Subscription> systems;
    Engine::Scene* scene = nullptr;
};

// At speed-up 2 the flight plays twice as fast and the pause after the touch-down is 0.25 s; the
// landing shows its effect, hides the body, then the shuttle, and is told once.
TEST_F(SpacePropsFixture, AShuttleSpedUpTwiceLandsInHalfTheTimeAndTellsItOnce) {
    UI::TimeManager::Instance().SetUserSpeedupTimeFactor(2.0f);
    Shuttle& shuttle = MakeShuttle();
    shuttle.gameObject().SetActive(false);
    int landed = 0;
    std::optional<double> landedAt;
    const Engine::Subscription subscription = shuttle.OnShuttleLanded.Subscribe([&] {
        ++landed;
        landedAt = Engine::Time::TimeSinceStart();
    });
    const double start = Engine::Time::TimeSinceStart();
    shuttle.SendShuttle();
    EXPECT_TRUE(shuttle.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(shuttle.Animator()->Speed(), 2.0f);
    EXPECT_TRUE(shuttle.ShuttleVisual()->ActiveSelf());
    EXPECT_FALSE(shuttle.LandingEffect()->ActiveSelf());
    std::optional<double> touchedAt;
    for (int i = 0; i < 200 && !landedAt; ++i) {
        StepFrames(1, 0.01f);
        if (!touchedAt && shuttle.Landing()) {
            touchedAt = Engine::Time::TimeSinceStart();
            EXPECT_TRUE(shuttle.LandingEffect()->ActiveSelf());
            EXPECT_FALSE(shuttle.ShuttleVisual()->ActiveSelf());
        }
    }
    ASSERT_TRUE(touchedAt.has_value());
    ASSERT_TRUE(landedAt.has_value());
    // The 3 s flight at twice the speed.
    EXPECT_NEAR(*touchedAt - start, 1.5, 0.03);
    EXPECT_NEAR(*landedAt - *touchedAt, 0.25, 0.02);
    EXPECT_FALSE(shuttle.gameObject().ActiveSelf());
    StepFrames(60, 0.01f);
    EXPECT_EQ(landed, 1);
}

// A shuttle that stays put keeps its rotation; a moving one turns its up axis along its motion.
TEST_F(SpacePropsFixture, AShuttleTurnsItsUpAxisAlongItsMotionOnly) {
    Shuttle& shuttle = scene->CreateGameObject("Still").AddComponent<Shuttle>();
    const Engine::Quaternion tilted = Engine::Quaternion::Euler(10.0f, 20.0f, 30.0f);
    shuttle.transform().SetRotation(tilted);
    StepFrames(3);
    EXPECT_EQ(shuttle.transform().Rotation(), tilted);
    shuttle.transform().SetPosition({5.0f, 0.0f, 0.0f});
    StepFrames(1);
    const Engine::Vector3 up = shuttle.transform().Up();
    EXPECT_NEAR(up.x, 1.0f, 1e-4f);
    EXPECT_NEAR(up.y, 0.0f, 1e-4f);
}

// The first folder of a profile powers up slowly and marks the profile; every later one, in this
// run or another, is fast. Each power-up ends with one completion.
TEST_F(SpacePropsFixture, TheFirstFolderOfAProfileIsSlowAndEveryLaterOneFast) {
    // A profile made outside the game looks for the configuration.
    logCapture.Allow("Unable to find ConfigurationHolder");
    auto profile = std::make_shared<SaveState>();
    GameState::SetCurrentSaveState(profile);
    Engine::GameObject& object = Animated(scene->CreateGameObject("Folder"), "animations/FolderViz");
    object.CreateChild("Rings");
    object.CreateChild("Core");
    FolderViz& folder = object.AddComponent<FolderViz>();
    int completed = 0;
    const Engine::Subscription subscription = folder.OnAnimationComplete.Subscribe([&] { ++completed; });
    folder.StartAnimation();
    EXPECT_TRUE(profile->HasSeenFolderAnimation());
    StepFrames(1);
    EXPECT_TRUE(folder.Animator()->IsInState("PowerUpSlow"));
    StepFrames(200, 0.02f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(folder.Animator()->IsInState("Open"));
    folder.StartAnimation();
    StepFrames(1);
    EXPECT_TRUE(folder.Animator()->IsInState("PowerUpFast"));
    StepFrames(100, 0.02f);
    EXPECT_EQ(completed, 2);
    // A later run keeps the profile.
    folder.StartAnimation();
    StepFrames(1);
    EXPECT_TRUE(folder.Animator()->IsInState("PowerUpFast"));
}

// The flare shows only while the depth under the sun is past the threshold (equal hides it).
TEST_F(SpacePropsFixture, TheFlareShowsOnlyWhenTheDepthIsPastTheThreshold) {
    Engine::GameObject& cameraObject = scene->CreateGameObject("Camera");
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographic = false;
    Engine::GameObject& sun = scene->CreateGameObject("Flare");
    auto& flare = sun.AddComponent<Engine::VectorShapeRenderer>();
    auto& obfuscator = sun.AddComponent<LensFlareObfuscator>();
    obfuscator.referenceCamera = Engine::ObjectHandle<Engine::Camera>(camera);
    float depth = 1.0f;
    std::optional<std::pair<float, float>> sampled;
    obfuscator.depthSampler = [&](float _x, float _y) {
        sampled = std::make_pair(_x, _y);
        return depth;
    };
    for (const auto& [value, shown] : {std::pair{1.0f, true}, {0.9f, false}, {0.3f, false}, {0.95f, true}}) {
        depth = value;
        obfuscator.Refresh();
        EXPECT_EQ(flare.Enabled(), shown) << value;
    }
    ASSERT_TRUE(sampled.has_value());
    // The pixel under the sun, whole.
    EXPECT_EQ(sampled->first, std::floor(sampled->first));
    EXPECT_EQ(sampled->second, std::floor(sampled->second));
}

// One forge model at a time: a second one asserts and takes the place. A forge opened before that
// still has stock shows open at once ("OnDirectOpen", not "OnOpen"); the open state plays its
// idle sound through its state behaviour.
TEST_F(SpacePropsFixture, ARevisitedForgeShowsOpenAtOnceAndOneModelIsRegistered) {
    Engine::GameObject& first = Animated(scene->CreateGameObject("Forge"), "animations/OmniForgeViz");
    first.CreateChild("Core");
    OmniForgeViz& model = first.AddComponent<OmniForgeViz>();
    StepFrames(1);
    EXPECT_EQ(OmniForgeViz::Instance(), &model);
    ASSERT_EQ(model.Animators().size(), 1u);
    Engine::Animator& animator = *model.Animators()[0];
    EXPECT_TRUE(animator.IsInState("Closed"));

    const Exploration::OmniForge revisited({}, 2, true);
    model.ShowAs(&revisited);
    EXPECT_TRUE(animator.GetBool(OmniForgeViz::DIRECT_OPEN_TRIGGER));
    EXPECT_FALSE(animator.GetBool(OmniForgeViz::OPEN_TRIGGER));
    StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Open"));
    EXPECT_EQ(Posted("Omni_Forge_Idle"), 1);

    const Exploration::OmniForge spent({}, 0, true);
    const Exploration::OmniForge unopened({}, 2, false);
    model.ShowAs(&spent);
    model.ShowAs(&unopened);
    model.ShowAs(nullptr);
    EXPECT_FALSE(animator.GetBool(OmniForgeViz::DIRECT_OPEN_TRIGGER));

    logCapture.Expect("OmniForge single instance should be null");
    Engine::GameObject& second = scene->CreateGameObject("Forge2");
    OmniForgeViz& replacement = second.AddComponent<OmniForgeViz>();
    StepFrames(1);
    EXPECT_EQ(OmniForgeViz::Instance(), &replacement);
    Engine::EngineObject::Destroy(second);
    StepFrames(1);
    EXPECT_EQ(OmniForgeViz::Instance(), nullptr);
}

}  // namespace
}  // namespace Velmora::Space
