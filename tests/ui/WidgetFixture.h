#pragma once

#include "engine/EngineFixture.h"

#include "engine/ContentPaths.h"
#include "engine/EngineSystems.h"
#include "engine/LayoutRebuilder.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Tweens.h"
#include "tools/PlatformOverride.h"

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
        systems.clear();
        Engine::SceneManager::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::Tweens::Reset();
        Tools::PlatformOverride::Reset();
        EngineFixture::TearDown();
    }

    Engine::GameObject& NewObject(const std::string& name) { return scene->CreateGameObject(name); }

    std::vector<Engine::Subscription> systems;
    Engine::Scene* scene = nullptr;
};

}  // namespace Velmora::UI::Testing
