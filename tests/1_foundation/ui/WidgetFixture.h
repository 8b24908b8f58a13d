/*
 * Sets up the engine, the content root and one empty scene for widget tests, and undoes it all in
 * TearDown so that static state does not reach the next test.
 */
#pragma once

#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <string>
#include <vector>

namespace Velmora::UI::Testing {

// A running engine on a manual clock with one empty scene, for the widgets' own rules.
class WidgetFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);  // the translations the widgets read
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Widgets");
    }
    void TearDown() override {
        // Releases the systems from the loop before the scene, layout and tween state they work on
        // is reset.
        systems.clear();
        Engine::SceneManager::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::Tweens::Reset();
        Tools::PlatformOverride::Reset();
        EngineFixture::TearDown();
    }

    // Creates a root object, so each call adds to the scene's RootCount. The scene owns it until
    // TearDown.
    Engine::GameObject& NewObject(const std::string& name) { return scene->CreateGameObject(name); }

    std::vector<Engine::Subscription> systems;
    Engine::Scene* scene = nullptr;
};

}  // namespace Velmora::UI::Testing
