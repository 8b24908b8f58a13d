/*
 * Gives front end tests an engine in a known state: SetUp clears the static services, loads the
 * input map, registers component types and installs the engine systems, then creates an empty
 * scene for the test to fill. TearDown undoes this, starting with the systems and the scenes and
 * ending with the base fixture. Much of the state is static and shared by the tests of one
 * process, so a service reset on one side only could leak into the next test.
 */
#pragma once

#include "1_foundation/engine/EngineFixture.h"
#include "4_game/gamestate/RunTestSupport.h"

#include "7_shell/frontend/FrontEndComponents.h"
#include "7_shell/frontend/FrontEndPlayMode.h"
#include "7_shell/frontend/MainMenuControllerBehaviour.h"
#include "7_shell/frontend/UrlOpener.h"
#include "7_shell/frontend/fsmactions/ComponentMethods.h"

#include "1_foundation/definitions/ConfigurationHolder.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/ToolsComponents.h"
#include "1_foundation/ui/ConfirmPanel.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIToolkitComponents.h"
#include "4_game/root/RootScene.h"

#include <vector>

namespace Velmora::FrontEnd::Testing {

// A running engine with the shipped configuration, a fresh profile in a scratch data folder and
// the front end's components; no root scene (the screens run alone) and no confirm panel, so a
// question waits until the test answers it through UI::ConfirmPanel::Answer.
class FrontEndFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared here as well as in TearDown, so a test does not depend on what ran before it.
        Root::RootScene::Reset();
        UI::ConfirmPanel::Reset();
        Engine::Input::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        // The content root has to be set by now, as the input map is loaded from there. A failure
        // ends SetUp, and the test body is then skipped.
        ASSERT_TRUE(Engine::InputMapper::Load());
        UI::InputManager::Reset();
        UI::InputContext::ResetStack();
        UI::EventSystemTools::Reset();
        Engine::UIComponents::Register();
        Engine::RenderComponents::Register();
        Engine::StateMachineComponent::Register();
        UI::RegisterUIToolkitComponents();
        // Emptied before the front end registers, so nothing added by that registration is wiped.
        Engine::FsmActionRegistry::Reset();
        FrontEndComponents::Register();
        MainMenuControllerBehaviour::ResetCloudSaveChecked();
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Screen");
        logCapture.Allow("RootScene instance does not exists").Allow("Confined mode detected");
        logCapture.Allow("Time span between two immediate saves");
    }
    void TearDown() override {
        // The systems go first, so the loop no longer runs them once the scenes are gone.
        systems.clear();
        Engine::SceneManager::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::Tweens::Reset();
        UI::ConfirmPanel::Reset();
        UI::InputContext::ResetStack();
        UI::EventSystemTools::Reset();
        UI::InputManager::Reset();
        Engine::InputMapper::Reset();
        Engine::Input::Reset();
        // An empty optional ends the forcing, so a mode set by one test does not reach the next.
        FrontEndPlayMode::ForceForTests(std::nullopt);
        UrlOpener::Reset();
        ComponentMethods::Reset();
        Engine::FsmActionRegistry::Reset();
        Root::RootScene::Reset();
        EngineFixture::TearDown();
    }

    // A member, so it is constructed before SetUp runs and destroyed after TearDown.
    TestSupport::RunGame game;
    std::vector<Engine::Subscription> systems;
    // Owned by the SceneManager; not to be used after TearDown resets it.
    Engine::Scene* scene = nullptr;
};

}  // namespace Velmora::FrontEnd::Testing
