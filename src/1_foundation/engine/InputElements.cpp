/*
 * Translates input element enums to their names and back through one constant table per enum. A
 * value's number is its index in the table, so both directions rest on the names standing in
 * exactly the enum's order. The Name overloads go through NameIn and the Parse methods through
 * Find, which compares exactly, including case. The returned views refer to string literals and
 * stay valid for the whole run.
 */
#include "1_foundation/engine/InputElements.h"

#include <array>
#include <cstddef>

namespace Velmora::Engine {

namespace {

// clang-format off
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kKeyNames{
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "BackQuote", "Comma",
    "Period", "Slash"};
// clang-format on

constexpr std::array<std::string_view, static_cast<std::size_t>(MouseButton::Count)> kMouseButtonNames{
    "Left", "Right", "Middle", "Back", "Forward"};

// The array's size comes from the enum's Count, so one name too many does not compile. One too few
// does compile: the names after the gap shift down by one value and the last entry is left empty.
constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadButton::Count)> kPadButtonNames{
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DPadUp",
    "DPadDown",
    "DPadLeft",
    "DPadRight"};

constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadAxis::Count)> kPadAxisNames{
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

constexpr std::array<std::string_view, static_cast<std::size_t>(MouseAxis::Count)> kMouseAxisNames{
    "X", "Y", "Wheel", "WheelHorizontal"};

// ControllerType has no Count, so the size is written out and has to grow with the enum. A new
// kind without an entry here would get an empty name.
constexpr std::array<std::string_view, 4> kControllerNames{"Keyboard", "Mouse", "Gamepad", "Scripted"};

// Gives an empty view for a value outside the table. GamepadAxis::Count, for example, is 6, and
// with six names the test 6 < 6 fails.
template <typename E, std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? names[i] : std::string_view{};
}

// The index of the matching name is cast straight to the enum, which needs enumerators that count
// up from 0 without gaps. "RightY" is found at index 3 of the pad axes and so becomes
// GamepadAxis::RightY.
template <typename E, std::size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view InputElements::Name(KeyCode key) {
    return NameIn(kKeyNames, key);
}
std::optional<KeyCode> InputElements::ParseKey(std::string_view name) {
    const auto key = Find<KeyCode>(kKeyNames, name);
    // "None" is in the table so that Name can show it, but as input it counts as no key. An
    // unknown name arrives here as an empty optional, which does not equal None and is returned as
    // it is.
    return key == KeyCode::None ? std::nullopt : key;
}
std::string_view InputElements::Name(MouseButton button) {
    return NameIn(kMouseButtonNames, button);
}
std::optional<MouseButton> InputElements::ParseMouseButton(std::string_view name) {
    return Find<MouseButton>(kMouseButtonNames, name);
}
std::string_view InputElements::Name(GamepadButton button) {
    return NameIn(kPadButtonNames, button);
}
// The same word can mean different elements, so the caller must pick the parser by device: "Back"
// is 3 as a mouse button but 4 as a pad button.
std::optional<GamepadButton> InputElements::ParseGamepadButton(std::string_view name) {
    return Find<GamepadButton>(kPadButtonNames, name);
}
std::string_view InputElements::Name(GamepadAxis axis) {
    return NameIn(kPadAxisNames, axis);
}
std::optional<GamepadAxis> InputElements::ParseGamepadAxis(std::string_view name) {
    return Find<GamepadAxis>(kPadAxisNames, name);
}
std::string_view InputElements::Name(MouseAxis axis) {
    return NameIn(kMouseAxisNames, axis);
}
std::optional<MouseAxis> InputElements::ParseMouseAxis(std::string_view name) {
    return Find<MouseAxis>(kMouseAxisNames, name);
}
std::string_view InputElements::Name(ControllerType type) {
    return NameIn(kControllerNames, type);
}
std::optional<ControllerType> InputElements::ParseControllerType(std::string_view name) {
    return Find<ControllerType>(kControllerNames, name);
}

}  // namespace Velmora::Engine
