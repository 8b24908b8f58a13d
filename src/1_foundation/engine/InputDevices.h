#pragma once

#include "1_foundation/engine/InputElements.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/Touch.h"
#include "1_foundation/engine/Vector2.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// The state of every input device for one frame: keys, mouse buttons, pointer position, wheel,
// touches, game controllers, the scripted controller's action buttons and the text typed.
// BeginFrame clears what belongs to the last frame; the frame's events are then applied in order,
// so a button pressed and released within one frame reads down and up this frame while not held.
class InputDevices {
public:
    // Down and up this frame and held, for one button.
    struct ButtonEdges {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    // One game controller, by the device number its events carry.
    struct Gamepad {
        int device = 0;
        std::array<ButtonEdges, static_cast<std::size_t>(GamepadButton::Count)> buttons{};
        std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes{};
    };

    InputDevices();

    void BeginFrame();
    void Apply(const InputEvent& event);
    // Back to nothing pressed, nobody touching, no controller, the pointer at the origin.
    void Clear();

    const ButtonEdges& Key(KeyCode key) const;
    bool GetKey(KeyCode key) const { return Key(key).held; }
    bool GetKeyDown(KeyCode key) const { return Key(key).down; }
    bool GetKeyUp(KeyCode key) const { return Key(key).up; }

    const ButtonEdges& Mouse(int button) const;
    bool GetMouseButton(int button) const { return Mouse(button).held; }
    bool GetMouseButtonDown(int button) const { return Mouse(button).down; }
    bool GetMouseButtonUp(int button) const { return Mouse(button).up; }
    Vector2 MousePosition() const { return mousePosition_; }
    // How far the pointer moved this frame.
    Vector2 MouseDelta() const { return mouseDelta_; }
    Vector2 MouseScrollDelta() const { return scrollDelta_; }
    float MouseAxis(Engine::MouseAxis axis) const;
    bool MousePresent() const { return mousePresent_; }
    void SetMousePresent(bool present) { mousePresent_ = present; }
    bool TouchSupported() const { return touchSupported_; }
    void SetTouchSupported(bool supported) { touchSupported_ = supported; }

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // The touch at `index` (0 to TouchCount() - 1); a default touch outside that.
    const Touch& GetTouch(int index) const;
    std::span<const Touch> Touches() const { return touches_; }

    std::span<const Gamepad> Gamepads() const { return pads_; }

    // The scripted controller's button named after an action.
    const ButtonEdges& ScriptedAction(std::string_view action) const;
    // The characters typed this frame, UTF-8, in the order typed (empty when none).
    std::string_view InputString() const { return text_; }

private:
    struct ScriptedButton {
        std::string name;
        ButtonEdges edges;
    };

    static void Press(ButtonEdges& edges, bool pressed);
    Gamepad* Pad(int device, bool create);
    Touch* FindTouch(int fingerId);

    std::array<ButtonEdges, static_cast<std::size_t>(KeyCode::Count)> keys_{};
    std::array<ButtonEdges, static_cast<std::size_t>(MouseButton::Count)> mouse_{};
    Vector2 mousePosition_;
    Vector2 mouseDelta_;
    Vector2 scrollDelta_;
    bool mousePresent_ = true;
    bool touchSupported_ = false;
    std::vector<Touch> touches_;
    std::vector<Gamepad> pads_;
    std::vector<ScriptedButton> scripted_;
    std::string text_;
};

}  // namespace Velmora::Engine
