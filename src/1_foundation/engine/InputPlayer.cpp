/*
 * Turns the device state into one state per action for a player. The constructor adds the scripted
 * map, looks up each action's behaviour and sizes the per-action arrays. Update then walks the
 * enabled maps, lets ReadBinding turn a binding into a number with held and bounced flags, gathers
 * these by action and passes the totals to the action states. Queries by name go through Find and
 * see what the last Update left. The per-action arrays share the index of actions_, so their sizes
 * must stay equal.
 */
#include "1_foundation/engine/InputPlayer.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

namespace {

// Action returns a reference to this for an index out of range, so callers get a valid object for
// unknown actions too.
const InputActionState kReleasedAction{};
const InputBehaviour kDefaultBehaviour{};

// Picks the half of an axis a binding uses and makes it positive: -0.6 gives 0.6 for Negative, 0
// for Positive and stays -0.6 for Full. The final sign is ReadBinding's work.
float ApplyRange(float v, AxisRange range) {
    switch (range) {
        case AxisRange::Full:
            return v;
        case AxisRange::Positive:
            return v > 0.0f ? v : 0.0f;
        case AxisRange::Negative:
            return v < 0.0f ? -v : 0.0f;
    }
    return v;
}

}  // namespace

InputPlayer::InputPlayer(int id, std::string name, std::vector<InputActionDefinition> actions,
                         std::vector<InputBehaviour> behaviours, std::vector<ControllerMap> maps,
                         std::vector<MapEnablerRuleSet> ruleSets)
    : id_(id),
      name_(std::move(name)),
      actions_(std::move(actions)),
      behaviours_(std::move(behaviours)),
      maps_(std::move(maps)) {
    // One button binding per action. ReadBinding finds it by the action name Update passes in, so
    // the element number isn't used for the lookup.
    ControllerMap scripted;
    scripted.name = "Scripted";
    scripted.controller = ControllerType::Scripted;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        ControllerBinding binding;
        binding.controller = ControllerType::Scripted;
        binding.element = static_cast<int>(i);
        binding.action = static_cast<int>(i);
        scripted.bindings.push_back(binding);
    }
    maps_.push_back(std::move(scripted));
    mapEnabler_.ruleSets = std::move(ruleSets);
    // Points at this object's own vector. In a copied player it would still lead to the first
    // player's maps, which the deleted copy operations rule out.
    mapEnabler_.maps_ = &maps_;
    // Stores pointers into behaviours_, or to the file's default, so behaviours_ must not grow or
    // be replaced after this loop.
    for (const InputActionDefinition& action : actions_)
        actionBehaviours_.push_back(&GetInputBehaviour(action.behaviourId));
    const std::size_t n = actions_.size();
    states_.resize(n);
    buttonSum_.resize(n);
    axisSum_.resize(n);
    pointerSum_.resize(n);
    bounced_.resize(n);
    anyButtonHeld_.resize(n);
    anyHeld_.resize(n);
}

int InputPlayer::ActionIndex(std::string_view action) const {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].name == action) return static_cast<int>(i);
    }
    return -1;
}

const InputActionState& InputPlayer::Action(int index) const {
    return index >= 0 && index < static_cast<int>(states_.size()) ? states_[static_cast<std::size_t>(index)]
                                                                  : kReleasedAction;
}

const InputActionState& InputPlayer::Find(std::string_view action) const {
    const int index = ActionIndex(action);
    // Remembers names already reported, so code that asks for a missing action every frame logs
    // one warning instead of one per frame.
    if (index < 0 &&
        std::find(reportedNames_.begin(), reportedNames_.end(), action) == reportedNames_.end()) {
        reportedNames_.emplace_back(action);
        PlatformLog::Write(
            LogType::Warning,
            "The input configuration has no action \"" + std::string(action) + "\"; it reads as released",
            "Input");
    }
    return Action(index);
}

Vector2 InputPlayer::GetAxis2D(std::string_view xAction, std::string_view yAction) const {
    return {GetAxis(xAction), GetAxis(yAction)};
}

const InputBehaviour& InputPlayer::GetInputBehaviour(int id) const {
    for (const InputBehaviour& behaviour : behaviours_) {
        if (behaviour.id == id) return behaviour;
    }
    // An unknown id falls back to the first configured behaviour, and to the built-in default just
    // when none are configured.
    return behaviours_.empty() ? kDefaultBehaviour : behaviours_.front();
}

float InputPlayer::ReadBinding(const ControllerBinding& binding, const InputDevices& devices,
                               const InputBehaviour& behaviour, std::string_view scriptedName, bool& held,
                               bool& bounced) {
    held = false;
    bounced = false;
    const auto fromButton = [&](const InputDevices::ButtonEdges& edges) {
        held = held || edges.held;
        bounced = bounced || (edges.down && edges.up);
    };
    float v = 0.0f;
    switch (binding.controller) {
        case ControllerType::Keyboard:
            fromButton(devices.Key(static_cast<KeyCode>(binding.element)));
            break;
        case ControllerType::Mouse:
            if (binding.isAxis) {
                v = devices.MouseAxis(static_cast<MouseAxis>(binding.element));
            } else {
                fromButton(devices.Mouse(binding.element));
            }
            break;
        case ControllerType::Gamepad:
            // The gamepads act as one. For an axis the strongest deflection wins, so 0.3 on one
            // pad and -0.8 on another read -0.8; a button counts when it is held on at least one
            // pad.
            for (const InputDevices::Gamepad& pad : devices.Gamepads()) {
                if (binding.isAxis) {
                    if (binding.element < 0 || binding.element >= static_cast<int>(GamepadAxis::Count)) break;
                    float a = pad.axes[static_cast<std::size_t>(binding.element)];
                    // The dead zone cuts without rescaling: with 0.2, a deflection of 0.2 reads 0
                    // and 0.21 still reads 0.21.
                    if (std::fabs(a) <= behaviour.axisDeadZone) a = 0.0f;
                    if (std::fabs(a) > std::fabs(v)) v = a;
                } else if (binding.element >= 0 && binding.element < static_cast<int>(GamepadButton::Count)) {
                    fromButton(pad.buttons[static_cast<std::size_t>(binding.element)]);
                }
            }
            break;
        case ControllerType::Scripted:
            fromButton(devices.ScriptedAction(scriptedName));
            break;
    }
    if (!binding.isAxis) {
        v = held || bounced ? 1.0f : 0.0f;
    } else {
        v = ApplyRange(v, binding.range);
        // Tested after the range is applied, so a stick pushed towards the half this binding
        // ignores isn't held.
        held = v != 0.0f;
    }
    // Both flips can apply and then cancel out: an inverted binding on the negative pole turns 1
    // into -1 and back into 1.
    if (binding.invert) v = -v;
    if (binding.pole == AxisPole::Negative) v = -v;
    return v;
}

void InputPlayer::Update(const InputDevices& devices, double now) {
    std::fill(buttonSum_.begin(), buttonSum_.end(), 0.0f);
    std::fill(axisSum_.begin(), axisSum_.end(), 0.0f);
    std::fill(pointerSum_.begin(), pointerSum_.end(), 0.0f);
    std::fill(bounced_.begin(), bounced_.end(), 0);
    std::fill(anyButtonHeld_.begin(), anyButtonHeld_.end(), 0);
    std::fill(anyHeld_.begin(), anyHeld_.end(), 0);
    const std::size_t n = actions_.size();
    for (const ControllerMap& map : maps_) {
        if (!map.enabled) continue;
        for (const ControllerBinding& binding : map.bindings) {
            if (binding.action < 0 || static_cast<std::size_t>(binding.action) >= n) continue;
            const auto a = static_cast<std::size_t>(binding.action);
            const std::string_view scriptedName = binding.controller == ControllerType::Scripted
                                                      ? std::string_view(actions_[a].name)
                                                      : std::string_view{};
            bool held = false;
            bool bounced = false;
            const float v = ReadBinding(binding, devices, *actionBehaviours_[a], scriptedName, held, bounced);
            if (bounced) bounced_[a] = 1;
            if (held) anyHeld_[a] = 1;
            // Three sums are kept because they are treated differently later: buttons and sticks
            // are clamped together, while mouse movement may pass 1.
            if (!binding.isAxis) {
                buttonSum_[a] += v;
                if (held) anyButtonHeld_[a] = 1;
            } else if (binding.controller == ControllerType::Mouse) {
                pointerSum_[a] += v;
            } else {
                axisSum_[a] += v;
            }
        }
    }
    for (std::size_t a = 0; a < n; ++a) {
        const InputBehaviour& behaviour = *actionBehaviours_[a];
        // A key at 1 and a stick at 0.5 clamp to 1; a mouse movement of 3 on top makes the value
        // 4.
        const float value = std::clamp(buttonSum_[a] + axisSum_[a], -1.0f, 1.0f) + pointerSum_[a];
        bool held = false;
        // A button action uses the held flag and not the button sum, because keys bound to
        // opposite poles add up to 0 while both are down. Axis sums count once their size reaches
        // the button dead zone.
        if (actions_[a].type == InputActionType::Button) {
            held = anyButtonHeld_[a] != 0 || std::fabs(axisSum_[a]) >= behaviour.buttonDeadZone ||
                   std::fabs(pointerSum_[a]) >= behaviour.buttonDeadZone;
        } else {
            // A value made by taps alone moves the axis for the frame without holding it.
            held = value != 0.0f && anyHeld_[a] != 0;
        }
        // Called for idle actions as well, since a state learns of a release from an update with
        // held false.
        states_[a].Update(value, held, bounced_[a] != 0, now, behaviour);
    }
}

void InputPlayer::ClearActions() {
    for (InputActionState& state : states_) state.Clear();
}

}  // namespace Velmora::Engine
