#pragma once

#include "1_foundation/engine/ControllerMap.h"
#include "1_foundation/engine/InputActionDefinition.h"
#include "1_foundation/engine/InputActionState.h"
#include "1_foundation/engine/InputBehaviour.h"
#include "1_foundation/engine/InputConfiguration.h"
#include "1_foundation/engine/InputDevices.h"
#include "1_foundation/engine/MapEnabler.h"
#include "1_foundation/engine/Vector2.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// One player of the input mapping: the named actions, worked out once a frame from the player's
// active controller maps over every device (all keyboards, mice and game controllers are this
// player's), and the map enabler that switches those maps. Besides the configured maps each
// player has the scripted controller's map, category "Default", binding every action to the
// scripted button of its name, so replayed actions pass through the same rules as a player's keys.
// Queries by an unknown action name read as released (and are reported once).
class InputPlayer {
public:
    InputPlayer(int id, std::string name, std::vector<InputActionDefinition> actions,
                std::vector<InputBehaviour> behaviours, std::vector<ControllerMap> maps,
                std::vector<MapEnablerRuleSet> ruleSets);
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;

    int Id() const { return id_; }
    const std::string& Name() const { return name_; }

    // The action's index, or -1 when the configuration has no action of that name.
    int ActionIndex(std::string_view action) const;
    std::span<const InputActionDefinition> Actions() const { return actions_; }
    const InputActionState& Action(int index) const;

    bool GetButtonDown(std::string_view action) const { return Find(action).Down(); }
    bool GetButtonUp(std::string_view action) const { return Find(action).Up(); }
    bool GetButton(std::string_view action) const { return Find(action).Held(); }
    bool GetButtonRepeating(std::string_view action) const { return Find(action).Repeating(); }
    float GetAxis(std::string_view action) const { return Find(action).Value(); }
    // The values of two actions as one vector: (x action, y action).
    Vector2 GetAxis2D(std::string_view xAction, std::string_view yAction) const;

    std::vector<ControllerMap>& Maps() { return maps_; }
    const std::vector<ControllerMap>& Maps() const { return maps_; }
    Engine::MapEnabler& MapEnabler() { return mapEnabler_; }
    // The behaviour with the id; the default one when there is none.
    const InputBehaviour& GetInputBehaviour(int id) const;

    // Works the actions out for this frame. `now` is real time in seconds.
    void Update(const InputDevices& devices, double now);
    // Every action back to released, as if nothing had been pressed.
    void ClearActions();

    // The value one binding reads from the devices, and whether it is held; `bounced` is set when
    // it is a button that went both down and up within the frame (tapped, or let go and pressed
    // again). A tapped button reads its full value for that frame, though it is not held, so an
    // axis moves for a tap. Used for the device axes too.
    static float ReadBinding(const ControllerBinding& binding, const InputDevices& devices,
                             const InputBehaviour& behaviour, std::string_view scriptedName, bool& held,
                             bool& bounced);

private:
    const InputActionState& Find(std::string_view action) const;

    int id_;
    std::string name_;
    std::vector<InputActionDefinition> actions_;
    std::vector<InputBehaviour> behaviours_;
    std::vector<const InputBehaviour*> actionBehaviours_;
    std::vector<ControllerMap> maps_;
    Engine::MapEnabler mapEnabler_;
    std::vector<InputActionState> states_;
    // Scratch sums of the frame, one per action.
    std::vector<float> buttonSum_;
    std::vector<float> axisSum_;
    std::vector<float> pointerSum_;
    std::vector<char> bounced_;
    std::vector<char> anyButtonHeld_;
    std::vector<char> anyHeld_;
    mutable std::vector<std::string> reportedNames_;
};

}  // namespace Velmora::Engine
