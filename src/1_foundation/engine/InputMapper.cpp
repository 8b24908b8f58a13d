/*
 * Keeps one process-wide set of input players and device axes and brings both up to date from the
 * device state once per tick. Configure rebuilds the set from a configuration, and Load reads that
 * configuration from a resource first. The functions share one state object, reached through
 * State(), which puts an empty player 0 back when it finds the player list empty. The axis queries
 * work nothing out themselves: they return what the last Tick stored.
 */
#include "1_foundation/engine/InputMapper.h"

#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputConfigurationReader.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kLogContext = "Input";

struct DeviceAxis {
    std::string name;
    std::vector<ControllerBinding> bindings;
    InputActionState state;
};

struct MapperState {
    // Held by pointer because an InputPlayer can't be copied or moved, its map enabler pointing
    // into the player itself. The addresses GetPlayer returns also survive growth of this vector.
    std::vector<std::unique_ptr<InputPlayer>> players;
    std::vector<DeviceAxis> axes;
    InputBehaviour axisBehaviour;
};

MapperState& State() {
    static MapperState state;
    if (state.players.empty()) {
        state.players.push_back(std::make_unique<InputPlayer>(
            0, "Player0", std::vector<InputActionDefinition>{}, std::vector<InputBehaviour>{},
            std::vector<ControllerMap>{}, std::vector<MapEnablerRuleSet>{}));
    }
    return state;
}

const DeviceAxis* FindAxis(std::string_view name) {
    for (const DeviceAxis& axis : State().axes) {
        if (axis.name == name) return &axis;
    }
    return nullptr;
}

}  // namespace

bool InputMapper::Load(std::string_view resourcePath) {
    std::vector<std::string> errors;
    const InputConfiguration config = InputConfigurationReader::Read(resourcePath, errors);
    for (const std::string& error : errors) PlatformLog::Write(LogType::Error, error, kLogContext);
    // Runs even when the reader reported errors, so whatever it returned replaces the current
    // setup; the return value is what tells the caller about faults.
    Configure(config);
    return errors.empty();
}

void InputMapper::Configure(const InputConfiguration& config) {
    MapperState& s = State();
    // Destroys the current players, so pointers got from GetPlayer before this call must not be
    // used after it. Reset does the same.
    s.players.clear();
    for (const InputPlayerDefinition& p : config.players) {
        auto player = std::make_unique<InputPlayer>(p.id, p.name, config.actions, config.behaviours, p.maps,
                                                    p.ruleSets);
        player->MapEnabler().Apply();
        s.players.push_back(std::move(player));
    }
    if (GetPlayer(0) == nullptr) {
        PlatformLog::Write(LogType::Error,
                           "The input configuration has no player 0; an empty \"Player0\" stands in",
                           kLogContext);
        s.players.insert(
            s.players.begin(),
            std::make_unique<InputPlayer>(0, "Player0", config.actions, config.behaviours,
                                          std::vector<ControllerMap>{}, std::vector<MapEnablerRuleSet>{}));
    }
    s.axes.clear();
    for (const DeviceAxisDefinition& d : config.deviceAxes) s.axes.push_back({d.name, d.bindings, {}});
    s.axisBehaviour = InputBehaviour{};
    // The behaviour with id 0 governs the device axes. If several have that id the last one wins;
    // with none the default stays.
    for (const InputBehaviour& b : config.behaviours) {
        if (b.id == 0) s.axisBehaviour = b;
    }
}

InputPlayer* InputMapper::GetPlayer(int id) {
    for (auto& player : State().players) {
        if (player->Id() == id) return player.get();
    }
    return nullptr;
}

InputPlayer* InputMapper::GetPlayer(std::string_view name) {
    for (auto& player : State().players) {
        if (player->Name() == name) return player.get();
    }
    return nullptr;
}

int InputMapper::PlayerCount() {
    return static_cast<int>(State().players.size());
}

void InputMapper::Tick() {
    MapperState& s = State();
    const InputDevices& devices = Input::Devices();
    const double now = Time::UnscaledTime();
    for (auto& player : s.players) player->Update(devices, now);
    for (DeviceAxis& axis : s.axes) {
        float sum = 0.0f;
        bool anyHeld = false;
        bool bounced = false;
        // Bindings add up before the clamp: a held key of +1 with a stick at 0.4 gives 1.4, read
        // as 1. Keys of +1 and -1 held together give 0, and the axis then counts as not held.
        for (const ControllerBinding& binding : axis.bindings) {
            bool held = false;
            bool bindingBounced = false;
            sum += InputPlayer::ReadBinding(binding, devices, s.axisBehaviour, {}, held, bindingBounced);
            anyHeld = anyHeld || held;
            bounced = bounced || bindingBounced;
        }
        const float value = std::clamp(sum, -1.0f, 1.0f);
        // A tapped key moves the axis for its frame: down and up in it, never held.
        axis.state.Update(value, value != 0.0f && anyHeld, bounced, now, s.axisBehaviour);
    }
}

float InputMapper::GetAxisRaw(std::string_view axis) {
    const DeviceAxis* a = FindAxis(axis);
    return a != nullptr ? a->state.Value() : 0.0f;
}

bool InputMapper::GetAxisButton(std::string_view axis) {
    const DeviceAxis* a = FindAxis(axis);
    return a != nullptr && a->state.Held();
}

bool InputMapper::GetAxisButtonDown(std::string_view axis) {
    const DeviceAxis* a = FindAxis(axis);
    return a != nullptr && a->state.Down();
}

bool InputMapper::GetAxisButtonUp(std::string_view axis) {
    const DeviceAxis* a = FindAxis(axis);
    return a != nullptr && a->state.Up();
}

void InputMapper::Reset() {
    MapperState& s = State();
    s.players.clear();
    s.axes.clear();
    s.axisBehaviour = InputBehaviour{};
}

}  // namespace Velmora::Engine
