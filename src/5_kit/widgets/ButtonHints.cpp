/*
 * Draws a row of button hints and answers which key or pad control an action has. SetHints
 * rebuilds two complete sets of children, one for the keyboard and one for the pad, and ShowDevice
 * then only switches between them when the player changes device. KeyFor and PadFor look an action
 * up in the player's controller maps; the drawn row, its measured Width and the worded forms from
 * ButtonFor and Describe all go through them, so they agree. Bindings are read while building, so
 * a drawn row keeps its buttons until it is built again.
 */
#include "5_kit/widgets/ButtonHints.h"

#include "5_kit/widgets/PadIcon.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/ControllerMap.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/InputElements.h"
#include "1_foundation/engine/InputPlayer.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/InputManager.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Widgets {

namespace {

using Tools::Internationalization::i18n;
using UI::ControlType;

// The first binding of `_action` on a controller of `_type` in player 0's enabled maps: a button
// (or key), or an axis when `_axis`.
const Engine::ControllerBinding* FirstBinding(std::string_view _action, Engine::ControllerType _type,
                                              bool _axis) {
    // No player, an unknown action and an action with no binding of the kind asked for all give
    // null. When there are several bindings, the order of the maps and then of their bindings
    // decides.
    Engine::InputPlayer* player = UI::InputManager::PlayerInput();
    if (player == nullptr) return nullptr;
    const int index = player->ActionIndex(_action);
    if (index < 0) return nullptr;
    for (const Engine::ControllerMap& map : player->Maps()) {
        if (map.controller != _type) continue;
        for (const Engine::ControllerBinding& binding : map.bindings)
            if (binding.action == index && binding.isAxis == _axis) return &binding;
    }
    return nullptr;
}

// Maps a physical pad button to the control the icons and names are keyed by; a button outside the
// list has none, and its hint is left out.
std::optional<ControlType> ControlOf(Engine::GamepadButton _button) {
    using Engine::GamepadButton;
    switch (_button) {
        case GamepadButton::A:
            return ControlType::Validate;
        case GamepadButton::B:
            return ControlType::Cancel;
        case GamepadButton::X:
            return ControlType::Action1;
        case GamepadButton::Y:
            return ControlType::Action2;
        case GamepadButton::Back:
            return ControlType::Select;
        case GamepadButton::Start:
            return ControlType::Start;
        case GamepadButton::LeftStick:
            return ControlType::LStickPress;
        case GamepadButton::RightStick:
            return ControlType::RStickPress;
        case GamepadButton::LeftShoulder:
            return ControlType::LeftShoulder1;
        case GamepadButton::RightShoulder:
            return ControlType::RightShoulder1;
        case GamepadButton::DPadUp:
            return ControlType::DPadUp;
        case GamepadButton::DPadDown:
            return ControlType::DPadDown;
        case GamepadButton::DPadLeft:
            return ControlType::DPadLeft;
        case GamepadButton::DPadRight:
            return ControlType::DPadRight;
        default:
            return std::nullopt;
    }
}

// An axis maps to a stick direction pair or a trigger. The triggers are axes here, so LT and RT
// are reached by this overload and not by the button one.
std::optional<ControlType> ControlOf(Engine::GamepadAxis _axis) {
    using Engine::GamepadAxis;
    switch (_axis) {
        case GamepadAxis::LeftX:
            return ControlType::LStickHorizontal;
        case GamepadAxis::LeftY:
            return ControlType::LStickVertical;
        case GamepadAxis::RightX:
            return ControlType::RStickHorizontal;
        case GamepadAxis::RightY:
            return ControlType::RStickVertical;
        case GamepadAxis::LeftTrigger:
            return ControlType::LeftShoulder2;
        case GamepadAxis::RightTrigger:
            return ControlType::RightShoulder2;
        default:
            return std::nullopt;
    }
}

// The short name the hints give a pad element (captions, tests and the screen report): the face
// buttons and shoulders by their letters, the others in the player's language.
std::string PadName(ControlType _type) {
    static constexpr std::string_view kLeftRight = "\xE2\x86\x90\xE2\x86\x92";
    static constexpr std::string_view kUpDown = "\xE2\x86\x91\xE2\x86\x93";
    // Looks the name up in the language pack and falls back to the English word, so a pack without
    // the entry still gives a readable name.
    const auto worded = [](std::string_view _key, std::string_view _english) {
        return i18n::TryTranslate(i18n::Instance().Pack(), "velx.pad." + std::string(_key))
            .value_or(std::string(_english));
    };
    switch (_type) {
        case ControlType::Validate:
            return "A";
        case ControlType::Cancel:
            return "B";
        case ControlType::Action1:
            return "X";
        case ControlType::Action2:
            return "Y";
        case ControlType::Select:
            return worded("view", "View");
        case ControlType::Start:
            return worded("menu", "Menu");
        case ControlType::DPad:
            return worded("dpad", "D-pad");
        case ControlType::DPadUp:
            return worded("dpadUp", "D-pad up");
        case ControlType::DPadDown:
            return worded("dpadDown", "D-pad down");
        case ControlType::DPadLeft:
            return worded("dpadLeft", "D-pad left");
        case ControlType::DPadRight:
            return worded("dpadRight", "D-pad right");
        case ControlType::LeftShoulder1:
            return "LB";
        case ControlType::RightShoulder1:
            return "RB";
        case ControlType::LeftShoulder2:
            return "LT";
        case ControlType::RightShoulder2:
            return "RT";
        case ControlType::LStickPress:
            return worded("lPress", "L press");
        case ControlType::RStickPress:
            return worded("rPress", "R press");
        // A stick pushed one way or the other names its axis, so two hints on one stick differ.
        case ControlType::LStick:
            return worded("lStick", "L stick");
        case ControlType::LStickHorizontal:
            return worded("lStick", "L stick") + " " + std::string(kLeftRight);
        case ControlType::LStickVertical:
            return worded("lStick", "L stick") + " " + std::string(kUpDown);
        case ControlType::RStick:
            return worded("rStick", "R stick");
        case ControlType::RStickHorizontal:
            return worded("rStick", "R stick") + " " + std::string(kLeftRight);
        case ControlType::RStickVertical:
            return worded("rStick", "R stick") + " " + std::string(kUpDown);
        case ControlType::None:
            break;
    }
    return "";
}

Engine::TextSettings LabelSettings() {
    Engine::TextSettings settings;
    settings.size = WidgetKit::SMALL_SIZE;
    settings.wrap = false;
    return settings;
}

float TextWidth(std::string_view _text) {
    // Rounded up so that a fraction of a unit does not make the box narrower than its text: 41.2
    // becomes 42.
    return std::ceil(Engine::TextEngine::Measure(_text, LabelSettings()).x);
}

}  // namespace

ButtonHints& ButtonHints::Create(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _anchor,
                                 Engine::Vector2 _pivot, Engine::Vector2 _size, Engine::Vector2 _position) {
    Engine::GameObject& row = WidgetKit::Placed(_parent, std::move(_name), _anchor, _pivot, _size, _position);
    return row.AddComponent<ButtonHints>();
}

void ButtonHints::Awake() {
    // A copy of a built row brings its two sets along as children: take them back.
    if (keysSet.Get() == nullptr) keysSet = gameObject().FindChild("Keys");
    if (padSet.Get() == nullptr) padSet = gameObject().FindChild("Pad");
    deviceChanged = UI::ActiveInputDevice::OnChanged().Subscribe(
        [this](UI::InputDeviceKind _device) { ShowDevice(_device); });
}

void ButtonHints::OnEnable() {
    ShowDevice(UI::ActiveInputDevice::Current());
}

void ButtonHints::SetHints(std::vector<ButtonHint> _hints) {
    hints = std::move(_hints);
    Build();
}

std::optional<std::string> ButtonHints::KeyFor(std::string_view _action) {
    // MOVE is answered before the maps are consulted, here with a fixed text and in PadFor with
    // the whole D-pad, so it has a button even when nothing is bound to it.
    if (_action == ButtonHint::MOVE) return std::string("\xE2\x86\x90\xE2\x86\x91\xE2\x86\x93\xE2\x86\x92");
    const Engine::ControllerBinding* binding = FirstBinding(_action, Engine::ControllerType::Keyboard, false);
    if (binding == nullptr) return std::nullopt;
    return CapName(Engine::InputElements::Name(static_cast<Engine::KeyCode>(binding->element)));
}

std::optional<ControlType> ButtonHints::PadFor(std::string_view _action) {
    if (_action == ButtonHint::MOVE) return ControlType::DPad;
    // Buttons are tried before axes: an action bound to both A and the left trigger shows as
    // Validate. The first button found decides, even if ControlOf has no control for it.
    if (const Engine::ControllerBinding* button =
            FirstBinding(_action, Engine::ControllerType::Gamepad, false))
        return ControlOf(static_cast<Engine::GamepadButton>(button->element));
    if (const Engine::ControllerBinding* axis = FirstBinding(_action, Engine::ControllerType::Gamepad, true))
        return ControlOf(static_cast<Engine::GamepadAxis>(axis->element));
    return std::nullopt;
}

// Tries the language pack, then the short caps, then the digit rule, and otherwise gives the key
// name unchanged, so a key found in none of them still has something to show.
std::string ButtonHints::CapName(std::string_view _keyName) {
    // A key with a word on its cap reads as the player's keyboard writes it.
    if (auto worded = i18n::TryTranslate(i18n::Instance().Pack(), "velx.keys." + std::string(_keyName)))
        return *worded;
    struct Cap {
        std::string_view key;
        std::string_view cap;
    };
    static constexpr Cap kCaps[] = {
        {"Escape", "Esc"},
        {"PageUp", "PgUp"},
        {"PageDown", "PgDn"},
        {"UpArrow", "\xE2\x86\x91"},
        {"DownArrow", "\xE2\x86\x93"},
        {"LeftArrow", "\xE2\x86\x90"},
        {"RightArrow", "\xE2\x86\x92"},
        {"Backspace", "Bksp"},
        {"KeypadEnter", "Enter"},
        {"Comma", ","},
        {"Period", "."},
        {"BackQuote", "`"},
    };
    for (const Cap& cap : kCaps)
        if (cap.key == _keyName) return std::string(cap.cap);
    // The size check admits one character after the prefix: Alpha7 becomes 7, while a longer name
    // such as Alphabet is left as it is.
    if (_keyName.size() == 6 && _keyName.starts_with("Alpha")) return std::string(_keyName.substr(5));
    return std::string(_keyName);
}

std::vector<std::string> ButtonHints::Buttons(UI::InputDeviceKind _device) const {
    std::vector<std::string> buttons;
    buttons.reserve(hints.size());
    // One entry per hint, empty where the action has no button, because Describe matches buttons
    // to hints by index.
    for (const ButtonHint& hint : hints)
        buttons.push_back(ButtonFor(hint.action, _device).value_or(std::string()));
    return buttons;
}

std::optional<std::string> ButtonHints::ButtonFor(std::string_view _action, UI::InputDeviceKind _device) {
    if (_device != UI::InputDeviceKind::Pad) return KeyFor(_action);
    const std::optional<ControlType> pad = PadFor(_action);
    if (!pad) return std::nullopt;
    return PadName(*pad);
}

std::string ButtonHints::Describe() const {
    const std::vector<std::string> buttons = Buttons(UI::ActiveInputDevice::Current());
    std::string text;
    // Unbound hints are skipped, and the separator goes in only after earlier text, so two hints
    // read like "A: Continue | B: Back (dimmed)" when the second has an alpha under 1.
    for (std::size_t i = 0; i < hints.size(); ++i) {
        if (buttons[i].empty()) continue;
        if (!text.empty()) text += " | ";
        text += buttons[i] + ": " + i18n::t(hints[i].labelKey);
        if (hints[i].alpha < 1.0f) text += " (dimmed)";
    }
    return text;
}

void ButtonHints::Build() {
    for (Engine::GameObject* old : {keysSet.Get(), padSet.Get()}) {
        if (old == nullptr) continue;
        // Switched off before being destroyed, so the old set is out of sight at once even if its
        // removal takes effect later. The handles are replaced just below.
        old->SetActive(false);
        Engine::EngineObject::Destroy(*old);
    }
    Engine::GameObject& keys = WidgetKit::Fill(gameObject(), "Keys");
    Engine::GameObject& pad = WidgetKit::Fill(gameObject(), "Pad");
    keysSet = &keys;
    padSet = &pad;
    BuildSet(keys, false);
    BuildSet(pad, true);
    ShowDevice(UI::ActiveInputDevice::Current());
}

// Lays the hints out left to right in a set, starting a new line when the next one does not fit.
// Keys and pad go through separate passes because their buttons differ in width and an action may
// be bound on one and not the other, so the line breaks can differ too.
void ButtonHints::BuildSet(Engine::GameObject& _set, bool _pad) {
    const float width = WidgetKit::RectOf(gameObject()).SizeDelta().x;
    float x = 0.0f;
    float y = 0.0f;
    for (const ButtonHint& hint : hints) {
        const std::string label = i18n::t(hint.labelKey);
        const float labelWidth = TextWidth(label);
        float buttonWidth = 0.0f;
        std::optional<ControlType> pad;
        std::optional<std::string> key;
        if (_pad) {
            pad = PadFor(hint.action);
            if (!pad) continue;
            buttonWidth = PadIcon::Width(*pad, CAP_HEIGHT);
        } else {
            key = KeyFor(hint.action);
            if (!key) continue;
            // Ten units of room around the key's text, but at least as wide as it is high, so a
            // narrow text gets a square cap.
            buttonWidth = std::max(CAP_HEIGHT, TextWidth(*key) + 10.0f);
        }
        const float hintWidth = buttonWidth + 4.0f + labelWidth;
        // With a width of 300, a first hint of 160 and a second of 150, the second starts past 160
        // and would end beyond 300, so it moves down a line. The check on x keeps the first hint
        // of a line in place even when it is wider than the row, which would otherwise leave an
        // empty line above it.
        if (x > 0.0f && x + hintWidth > width) {
            x = 0.0f;
            y -= ROW_HEIGHT;
        }
        // Positions count from the top left corner, so lower lines have a more negative y.
        Engine::GameObject& item =
            WidgetKit::Placed(_set, "Hint", {0, 1}, {0, 1}, {hintWidth, ROW_HEIGHT}, {x, y});
        if (hint.alpha < 1.0f) item.AddComponent<Engine::CanvasGroup>().alpha = hint.alpha;
        Engine::GameObject& button =
            WidgetKit::Placed(item, _pad ? "Button" : "Key", {0, 0.5f}, {0, 0.5f}, {buttonWidth, CAP_HEIGHT});
        if (_pad) {
            PadIcon::Create(button, "Icon", *pad, CAP_HEIGHT);
        } else {
            WidgetKit::Image(button, Palette::SECONDARY);
            Engine::GameObject& inside = WidgetKit::Fill(button, "Inside", 1.0f);
            WidgetKit::Image(inside, Palette::BORDER);
            WidgetKit::Text(inside, *key, WidgetKit::SMALL_SIZE, Palette::TEXT).EditSettings().wrap = false;
        }
        // The label starts 4 units after the button, as counted in hintWidth; its box gets 2 units
        // beyond the measured width as slack.
        WidgetKit::Text(WidgetKit::Placed(item, "Label", {0, 0.5f}, {0, 0.5f},
                                          {labelWidth + 2.0f, ROW_HEIGHT}, {buttonWidth + 4.0f, 0}),
                        label, WidgetKit::SMALL_SIZE, Palette::TEXT, Engine::TextAlignment::Left)
            .EditSettings()
            .wrap = false;
        x += hintWidth + 2.0f * GAP;
    }
}

// Has to follow the same sums as BuildSet, or a caller's layout would not match the drawn hint. A
// button of 20 and a label of 50 give 20 + 4 + 50 = 74; an unbound action gives 0, since BuildSet
// draws nothing for it. The gap between hints is not included.
float ButtonHints::Width(const ButtonHint& _hint, UI::InputDeviceKind _device) {
    float buttonWidth = 0.0f;
    if (_device == UI::InputDeviceKind::Pad) {
        const std::optional<ControlType> pad = PadFor(_hint.action);
        if (!pad) return 0.0f;
        buttonWidth = PadIcon::Width(*pad, CAP_HEIGHT);
    } else {
        const std::optional<std::string> key = KeyFor(_hint.action);
        if (!key) return 0.0f;
        buttonWidth = std::max(CAP_HEIGHT, TextWidth(*key) + 10.0f);
    }
    return buttonWidth + 4.0f + TextWidth(i18n::t(_hint.labelKey));
}

// The handles are empty until the row has been built, which is why each is checked: OnEnable or a
// device change can get here before SetHints.
void ButtonHints::ShowDevice(UI::InputDeviceKind _device) {
    const bool pad = _device == UI::InputDeviceKind::Pad;
    if (Engine::GameObject* keys = keysSet.Get()) keys->SetActive(!pad);
    if (Engine::GameObject* padRow = padSet.Get()) padRow->SetActive(pad);
}

}  // namespace Velmora::Widgets
