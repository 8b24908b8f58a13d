#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/ControlType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Widgets {

// One button a screen names: the action of the input configuration it is bound to (or "Move" for
// the focus moves: the arrows, the D-pad) and the text key of what it does there. A hint whose
// button does nothing for now stays in its place, faded to `alpha`.
struct ButtonHint {
    static constexpr std::string_view MOVE = "Move";
    // Faded, its white label still over 4.5 : 1 on the darkest panels; a hint on a lighter band
    // (the locked star map's, on the bridge) takes a lighter fade of its own.
    static constexpr float DIMMED = 0.65f;

    std::string action;
    std::string labelKey;
    float alpha = 1.0f;
};

// The row of buttons that act on a screen, for the device in use: key caps with the keyboard and
// the mouse, the pad's button pictures (PadIcon) with the pad, each followed by what it does. The
// keys and buttons are read from the input configuration's maps, so a rebinding shows. It flows
// left to right in its rectangle and wraps onto a new row when the next hint would leave it; a
// hint whose action has no binding on the device is left out. Both sets are built when the hints
// are set and the device in use switches between them.
class ButtonHints : public Engine::ComponentOf<ButtonHints> {
public:
    static constexpr float ROW_HEIGHT = 24.0f;
    static constexpr float CAP_HEIGHT = 20.0f;
    static constexpr float GAP = 8.0f;

    ButtonHints() = default;
    // A copy takes the hints, none of the built rows.
    ButtonHints(const ButtonHints& _other) : ComponentOf(_other), hints(_other.hints) {}

    // A hint row of `_size` hung at `_anchor` of the parent with its pivot at `_pivot`.
    static ButtonHints& Create(Engine::GameObject& _parent, std::string _name, Engine::Vector2 _anchor,
                               Engine::Vector2 _pivot, Engine::Vector2 _size, Engine::Vector2 _position = {});

    void SetHints(std::vector<ButtonHint> _hints);
    const std::vector<ButtonHint>& Hints() const { return hints; }

    // What the row shows now, "Return: Select | Esc: Back | M: Star map (dimmed)" (tests and the
    // screen report).
    std::string Describe() const;
    // The text of each key or button for one device, in hint order ("" where it is left out).
    std::vector<std::string> Buttons(UI::InputDeviceKind _device) const;

    // The keyboard key shown for an action ("Move" gives the arrows), as a key cap reads.
    static std::optional<std::string> KeyFor(std::string_view _action);
    // The pad element shown for an action ("Move" gives the whole D-pad).
    static std::optional<UI::ControlType> PadFor(std::string_view _action);
    // The name of the key (as its cap reads) or of the pad button the device in use has for an
    // action, as the hints name it; nothing when the device has no binding for it.
    static std::optional<std::string> ButtonFor(std::string_view _action, UI::InputDeviceKind _device);
    // A key's name as its cap reads in the player's language ("Esc", "Return", "PgUp"; "Entrée" in
    // French), the arrows as arrows.
    static std::string CapName(std::string_view _keyName);
    // How wide one hint stands for the device (its key or button and its label), 0 when the
    // device has no binding for its action.
    static float Width(const ButtonHint& _hint, UI::InputDeviceKind _device);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Build();
    void BuildSet(Engine::GameObject& _set, bool _pad);
    void ShowDevice(UI::InputDeviceKind _device);

    std::vector<ButtonHint> hints;
    Engine::ObjectHandle<Engine::GameObject> keysSet;
    Engine::ObjectHandle<Engine::GameObject> padSet;
    Engine::Subscription deviceChanged;
};

}  // namespace Velmora::Widgets
