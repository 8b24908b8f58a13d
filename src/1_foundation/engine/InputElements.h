#pragma once

#include <optional>
#include <string_view>

namespace Velmora::Engine {

// The keyboard keys the game knows, by the names content and input scripts use ("Return", "A",
// "Alpha1", "Keypad1", "LeftArrow", ...). Letters and digits follow the layout's characters.
// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
    Count
};
// clang-format on

// Mouse buttons by index, as the pointer code numbers them.
enum class MouseButton { Left = 0, Right = 1, Middle = 2, Back = 3, Forward = 4, Count = 5 };

// The elements of a game controller in the standard pad layout. Vertical stick axes read
// positive upwards, triggers from 0 (released) to 1.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// The mouse's axes for controller maps: the pointer's movement this frame in pixels, and the wheel.
enum class MouseAxis { X, Y, Wheel, WheelHorizontal, Count };

// The kinds of controller a controller map binds. Scripted is the input-script backend's own
// controller: one button per action, named after the action.
enum class ControllerType { Keyboard, Mouse, Gamepad, Scripted };

// Names of the input elements, both ways. Lookups from a name return nothing for an unknown one.
class InputElements {
public:
    static std::string_view Name(KeyCode key);
    static std::optional<KeyCode> ParseKey(std::string_view name);
    static std::string_view Name(MouseButton button);
    static std::optional<MouseButton> ParseMouseButton(std::string_view name);
    static std::string_view Name(GamepadButton button);
    static std::optional<GamepadButton> ParseGamepadButton(std::string_view name);
    static std::string_view Name(GamepadAxis axis);
    static std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name);
    static std::string_view Name(MouseAxis axis);
    static std::optional<MouseAxis> ParseMouseAxis(std::string_view name);
    static std::string_view Name(ControllerType type);
    static std::optional<ControllerType> ParseControllerType(std::string_view name);
};

}  // namespace Velmora::Engine
