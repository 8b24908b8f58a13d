/*
 * Prepares the front end for tests that run one screen alone. SetUp clears the static state, loads
 * the input mapping from the content folder, registers the component types, hooks the engine
 * systems to the loop and creates an empty scene for the test to fill. TearDown undoes this,
 * because the singletons outlive the fixture object and would carry one test's state into the
 * next. The base SetUp runs first and the base TearDown last, so the engine is up during every
 * step between them.
 */
#pragma once

#include "core/gamestate/RunTestSupport.h"
#include "engine/EngineFixture.h"

#include "frontend/FrontEndComponents.h"
#include "frontend/FrontEndPlayMode.h"
#include "frontend/MainMenuControllerBehaviour.h"
#include "frontend/UrlOpener.h"
#include "frontend/fsmactions/ComponentMethods.h"

#include "core/root/RootScene.h"
#include "definitions/ConfigurationHolder.h"
#include "engine/ContentPaths.h"
#include "engine/EngineSystems.h"
#include "engine/FsmActionRegistry.h"
#include "engine/Input.h"
#include "engine/InputMapper.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RenderComponents.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/StateMachineComponent.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/UIComponents.h"
#include "tools/ToolsComponents.h"
#include "ui/ConfirmPanel.h"
#include "ui/EventSystemTools.h"
#include "ui/InputContext.h"
#include "ui/InputManager.h"
#include "ui/UIToolkitComponents.h"

#include <vector>

namespace Velmora::FrontEnd::Testing {

// A running engine with the shipped configuration, a fresh profile in a scratch data folder and
// the front end's components; no root scene (the screens run alone) and no confirm panel, so a
// question waits until the test answers it through UI::ConfirmPanel::Answer.
class FrontEndFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Root::RootScene::Reset();
        UI::ConfirmPanel::Reset();
        Engine::Input::Reset();
        // The content root has to be set before InputMapper::Load below reads its data. If that
        // load fails, the ASSERT leaves SetUp at once: `scene` stays null, the test body is
        // skipped and TearDown still runs.
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        ASSERT_TRUE(Engine::InputMapper::Load());
        UI::InputManager::Reset();
        UI::InputContext::ResetStack();
        UI::EventSystemTools::Reset();
        Engine::UIComponents::Register();
        Engine::RenderComponents::Register();
        Engine::StateMachineComponent::Register();
        UI::RegisterUIToolkitComponents();
        Engine::FsmActionRegistry::Reset();
        FrontEndComponents::Register();
        MainMenuControllerBehaviour::ResetCloudSaveChecked();
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Screen");
        // Allow accepts any number of such lines, none included; without it each one logged as an
        // error or assertion would fail the test.
        logCapture.Allow("RootScene instance does not exists").Allow("Confined mode detected");
        logCapture.Allow("Time span between two immediate saves");
    }
    void TearDown() override {
        // Dropping the subscriptions detaches the engine systems from the loop before the scenes
        // and singletons below go away.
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
        // An empty optional forces no mode, so a play mode forced by one test does not reach the
        // next.
        FrontEndPlayMode::ForceForTests(std::nullopt);
        UrlOpener::Reset();
        ComponentMethods::Reset();
        Engine::FsmActionRegistry::Reset();
        Root::RootScene::Reset();
        EngineFixture::TearDown();
    }

    TestSupport::RunGame game;
    std::vector<Engine::Subscription> systems;
    // Points to a scene that SceneManager holds; do not use it after the Reset in TearDown.
    Engine::Scene* scene = nullptr;
};

}  // namespace Velmora::FrontEnd::Testing
