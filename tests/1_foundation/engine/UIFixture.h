/*
 * Boots the engine's input, UI and update systems around each test and tears them down again, so a
 * test only builds its screen. Tests create a canvas, hang children on it, then feed built input
 * events through a frame step. Input, its mapping, the scenes and pending layout rebuilds are
 * static state shared between tests, so both ends of a test reset some of it. Stepping runs on the
 * loop that the systems were installed on.
 */
#pragma once

#include "RenderFixture.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/StandaloneInputModule.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/engine/UIImage.h"

#include <string>
#include <vector>

namespace Velmora::Engine::Testing {

// A running engine with the input mapping of the game's content, the UI components registered
// and helpers to build screens: canvases over the 320 × 180 screen, rect-transform objects and an
// event system with the default input module.
class UIFixture : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Input::Reset();
        // The content root points at the game's content just long enough to load the input
        // mapping, then moves to the test data.
        ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        // A failed load returns from SetUp here, leaving the systems uninstalled; TearDown still
        // runs and clears an empty list.
        ASSERT_TRUE(InputMapper::Load());
        ContentPaths::SetRoot(std::string(VELMORA_TEST_DATA_DIR) + "/render");
        UIComponents::Register();
        systems = EngineSystems::Install(loop);
    }
    void TearDown() override {
        // The systems' subscriptions go first, while the scenes and input state they were
        // installed over still stand.
        systems.clear();
        SceneManager::Reset();
        LayoutRebuilder::Reset();
        Input::Reset();
        InputMapper::Reset();
        RenderFixture::TearDown();
    }

    static GameObject& NewCanvas(Scene& scene, const std::string& name = "Canvas") {
        GameObject& object = scene.CreateGameObject(name);
        object.UseTransform<RectTransform>();
        object.AddComponent<Canvas>();
        object.AddComponent<GraphicRaycaster>();
        return object;
    }
    // A child hung on its parent by anchors, pivot in the middle.
    static GameObject& Child(GameObject& parent, const std::string& name, Vector2 anchorMin,
                             Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition = {}) {
        GameObject& object = parent.CreateChild(name);
        auto& rect = object.UseTransform<RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        // The size delta adds to the span of the anchors: anchors 0 to 1 on a 320 × 180 parent
        // with a delta of -20 give 300 × 160, while equal anchors make it the size itself.
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(anchoredPosition);
        return object;
    }
    // A box of `size` whose centre sits at `centre` in an overlay canvas's pixels.
    static GameObject& Box(GameObject& canvas, const std::string& name, Vector2 centre, Vector2 size,
                           Color color = {1, 1, 1, 1}) {
        // Both anchors sit on the canvas's bottom-left corner, so centre (160, 90) with size 20 ×
        // 20 covers 150 to 170 across and 80 to 100 up.
        GameObject& object = Child(canvas, name, {0, 0}, {0, 0}, size, centre);
        object.AddComponent<UIImage>().color = color;
        return object;
    }
    static EventSystem& NewEventSystem(Scene& scene) {
        GameObject& object = scene.CreateGameObject("EventSystem");
        auto& system = object.AddComponent<EventSystem>();
        object.AddComponent<StandaloneInputModule>();
        return system;
    }
    static RectTransform& RectOf(GameObject& object) {
        // Throws std::bad_cast for an object that still has a plain transform.
        return dynamic_cast<RectTransform&>(object.transform());
    }

    static InputEvent PointerTo(float x, float y) {
        InputEvent e;
        e.kind = InputEvent::Kind::MouseMove;
        e.position = {x, y};
        return e;
    }
    static InputEvent LeftButton(bool pressed) {
        InputEvent e;
        e.kind = InputEvent::Kind::MouseButton;
        e.code = 0;
        e.pressed = pressed;
        return e;
    }
    static InputEvent Wheel(float y) {
        InputEvent e;
        e.kind = InputEvent::Kind::Scroll;
        // The scroll amount travels in the position field, not a pointer place.
        e.position = {0.0f, y};
        return e;
    }
    static InputEvent KeyEvent(KeyCode key, bool pressed) {
        InputEvent e;
        e.kind = InputEvent::Kind::Key;
        e.code = static_cast<int>(key);
        e.pressed = pressed;
        return e;
    }
    // Pushes the events and steps one frame.
    void Frame(std::initializer_list<InputEvent> events, float dt = 1.0f / 60.0f) {
        // All events are queued before the step, so a press and release meant for separate frames
        // need two calls.
        for (const InputEvent& e : events) Input::Push(e);
        StepFrames(1, dt);
    }

    std::vector<Subscription> systems;
};

}  // namespace Velmora::Engine::Testing
