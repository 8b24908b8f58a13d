#pragma once

#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Scene.h"
#include "EngineFixture.h"

#include <string>
#include <vector>

namespace Velmora::Engine::Testing {

// A component clips can drive: a float field "glow" and the event method "Flash", which notes
// "<string>@<time>" for each call.
class Lamp : public ComponentOf<Lamp> {
public:
    float glow = 0.0f;
    std::vector<std::string> flashes;
    std::function<void(const AnimationEventArgs&)> onFlash;

    void Flash(const AnimationEventArgs& args) {
        flashes.push_back(args.stringParameter);
        if (onFlash) onFlash(args);
    }
};

// The engine fixture with the animation registries cleared and content read from the test data.
class AnimationFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Assets::Reset();
        AnimatorBindings::Reset();
        AnimatorStateBehaviourRegistry::Reset();
        ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
        AnimatorBindings::RegisterFloat<Lamp>("Lamp", "glow", [](Lamp& l, float v) { l.glow = v; });
        AnimatorBindings::RegisterEvent<Lamp>("Flash",
                                              [](Lamp& l, const AnimationEventArgs& a) { l.Flash(a); });
    }
    void TearDown() override {
        Assets::Reset();
        AnimatorBindings::Reset();
        AnimatorStateBehaviourRegistry::Reset();
        EngineFixture::TearDown();
    }

    GameObject& MakeObject(std::string name = "Rig") {
        if (scene == nullptr) scene = &SceneManager::CreateScene("Test");
        return scene->CreateGameObject(std::move(name));
    }
    bool Logged(std::string_view fragment) const {
        for (const std::string& m : messages) {
            if (m.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    Scene* scene = nullptr;
};

}  // namespace Velmora::Engine::Testing
