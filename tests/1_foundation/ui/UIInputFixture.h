/*
 * Gives UI tests a running engine whose input comes from events built in code. The static helpers
 * only build events; Frame pushes them into Engine::Input, steps the loop once and then refreshes
 * the input-context stack, and Hold repeats empty frames through Frame. Much of the state involved
 * is static, so SetUp resets input, contexts and event-system tools before installing the engine
 * systems, and TearDown resets them again.
 */
#pragma once

#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputManager.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Velmora::UI::Testing {

// A running engine on a manual clock with the game's own input configuration (content/input),
// an empty input-context stack and helpers that push device events and step frames.
class UIInputFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Input::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        // Needs the content root set just above. On failure SetUp returns here, before the systems
        // and the scene exist; GoogleTest then skips the test body but still runs TearDown.
        ASSERT_TRUE(Engine::InputMapper::Load());
        Engine::Device::SetScreenSize(1920, 1080);
        InputManager::Reset();
        InputContext::ResetStack();
        EventSystemTools::Reset();
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("UI");
    }
    void TearDown() override {
        // The handles from Install go first, so that the systems are released from the loop before
        // the scenes, layouts and tweens are reset. EngineFixture comes last, as the counterpart
        // of its SetUp having come first.
        systems.clear();
        Engine::SceneManager::Reset();
        Engine::LayoutRebuilder::Reset();
        Engine::Tweens::Reset();
        InputContext::ResetStack();
        EventSystemTools::Reset();
        InputManager::Reset();
        Engine::Input::Reset();
        Engine::InputMapper::Reset();
        Tools::PlatformOverride::Reset();
        EngineFixture::TearDown();
    }

    static Engine::InputEvent Key(Engine::KeyCode key, bool pressed) {
        Engine::InputEvent e;
        e.kind = Engine::InputEvent::Kind::Key;
        e.code = static_cast<int>(key);
        e.pressed = pressed;
        return e;
    }
    static Engine::InputEvent PointerTo(float x, float y) {
        Engine::InputEvent e;
        e.kind = Engine::InputEvent::Kind::MouseMove;
        e.position = {x, y};
        return e;
    }
    static Engine::InputEvent LeftButton(bool pressed) {
        Engine::InputEvent e;
        e.kind = Engine::InputEvent::Kind::MouseButton;
        // Button 0 is the left one.
        e.code = 0;
        e.pressed = pressed;
        return e;
    }
    static Engine::InputEvent PadButton(Engine::GamepadButton button, bool pressed) {
        Engine::InputEvent e;
        e.kind = Engine::InputEvent::Kind::GamepadButton;
        e.code = static_cast<int>(button);
        e.pressed = pressed;
        return e;
    }
    // An axis reports its position through value and leaves pressed at its default, unlike the
    // button events above.
    static Engine::InputEvent PadAxis(Engine::GamepadAxis axis, float value) {
        Engine::InputEvent e;
        e.kind = Engine::InputEvent::Kind::GamepadAxis;
        e.code = static_cast<int>(axis);
        e.value = value;
        return e;
    }
    static Engine::InputEvent PadAdded() {
        Engine::InputEvent e;
        e.kind = Engine::InputEvent::Kind::GamepadAdded;
        return e;
    }

    // Pushes the events and steps one frame. Without an input module on screen the stack is
    // refreshed at the end of the frame, where the module would do it.
    void Frame(std::initializer_list<Engine::InputEvent> events = {}, float dt = 1.0f / 60.0f,
               bool refreshStack = true) {
        // All events are pushed before the step, in list order, so a press and a release in one
        // list fall into the same frame. To hold a key over frames, send the release in a later
        // call.
        for (const Engine::InputEvent& e : events) Engine::Input::Push(e);
        StepFrames(1, dt);
        if (refreshStack) InputContext::TryRefreshStack();
    }
    // Steps frames for `seconds` of real time, in steps of `dt`.
    void Hold(float seconds, float dt = 1.0f / 60.0f) {
        // Adding 0.5 before the cast rounds to the nearest count, so 0.25 s at 1/60 s gives 15
        // frames even if the division lands just below 15. Less than half of dt gives no frame at
        // all.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Frame({}, dt);
    }

    // The scene keeps the object; the reference must not be used after TearDown has reset the
    // scene manager.
    Engine::GameObject& NewObject(const std::string& name) { return scene->CreateGameObject(name); }

    // Holds the handles that tie the engine systems to the loop, from SetUp until TearDown clears
    // them.
    std::vector<Engine::Subscription> systems;
    Engine::Scene* scene = nullptr;
};

}  // namespace Velmora::UI::Testing
