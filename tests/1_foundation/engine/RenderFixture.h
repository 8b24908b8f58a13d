/*
 * Prepares the engine state that render tests draw with and clears it again afterwards. SetUp
 * builds on EngineFixture, then sets the content root, the registrations and the screen size; a
 * fixture that overrides it has to call it before creating scenes or cameras. TearDown resets the
 * shared static state, so that one test's sorting layers, assets or screen size do not carry over
 * into the next.
 */
#pragma once

#include "EngineFixture.h"

#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/AnimatorBindings.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/RenderSortingLayers.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"

#include <string>

namespace Velmora::Engine::Testing {

// A running engine with the render and animation components registered, sprites, fonts and clips
// loading from the render test data and the screen at 320 × 180 pixels.
class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ContentPaths::SetRoot(std::string(VELMORA_TEST_DATA_DIR) + "/render");
        TextEngine::Reset();
        RenderComponents::Register();
        AnimationComponents::Register();
        Sprite::RegisterLoader();
        Device::SetScreenSize(320, 180);
    }
    void TearDown() override {
        // The base goes first here too, so whatever it tears down still finds the state reset
        // below in place.
        EngineFixture::TearDown();
        Tweens::Reset();
        Assets::Reset();
        AnimatorBindings::Reset();
        TextEngine::Reset();
        RenderSortingLayers::Reset();
        Screen::Reset();
        Device::Reset();
    }

    Scene& NewScene(const std::string& name = "Test") { return SceneManager::CreateScene(name); }
    // Returns the object it was given, so creating, placing and adding a component fit in one
    // expression.
    static GameObject& At(GameObject& object, Vector3 position) {
        object.transform().SetPosition(position);
        return object;
    }
};

}  // namespace Velmora::Engine::Testing
