/*
 * Keeps one list of raw machine pointers, shared by the whole process, and runs the per-frame pass
 * over it. State() holds that list with the fallback scene service and the logging switch. While a
 * pass runs, Remove and Reset write nulls instead of erasing, so the indexes Tick walks stay
 * valid, and Tick drops the nulls once the pass ends. The list does not own its machines.
 */
#include "1_foundation/engine/StateMachines.h"

#include "1_foundation/engine/IFsmSceneService.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"

#include <algorithm>
#include <vector>

namespace Velmora::Engine {

namespace {

struct Registry {
    std::vector<StateMachine*> machines;
    std::shared_ptr<IFsmSceneService> sceneService;
    bool ticking = false;
    bool holes = false;  // machines removed during Tick leave nulls until the pass ends
    bool debugLogging = false;
};

// Built on the first call, so the registry exists whenever the first machine is added.
Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

void StateMachines::Tick() {
    Registry& r = State();
    if (r.ticking) {
        PlatformLog::Assert("StateMachines::Tick called while ticking", "StateMachines");
        return;
    }
    r.ticking = true;
    // The count is taken before the loop: a machine added by an Update lands past it and waits for
    // the next pass. Indexing, unlike iterators, survives the vector growing meanwhile.
    const std::size_t count = r.machines.size();
    for (std::size_t i = 0; i < count; ++i) {
        StateMachine* machine = r.machines[i];
        if (machine != nullptr && machine->IsActive() && machine->OwnerActive()) machine->Update();
    }
    r.ticking = false;
    if (r.holes) {
        std::erase(r.machines, nullptr);
        r.holes = false;
    }
}

void StateMachines::SetSceneService(std::shared_ptr<IFsmSceneService> service) {
    State().sceneService = std::move(service);
}

std::shared_ptr<IFsmSceneService> StateMachines::SceneService() {
    return State().sceneService;
}

void StateMachines::SetDebugLogging(bool enabled) {
    State().debugLogging = enabled;
}

bool StateMachines::DebugLogging() {
    return State().debugLogging;
}

std::size_t StateMachines::Count() {
    const Registry& r = State();
    return static_cast<std::size_t>(std::count_if(r.machines.begin(), r.machines.end(),
                                                  [](const StateMachine* m) { return m != nullptr; }));
}

void StateMachines::Reset() {
    Registry& r = State();
    // Clearing here in the middle of a pass would leave Tick indexing past the end, so the slots
    // are nulled and Tick erases them.
    if (r.ticking) {
        std::fill(r.machines.begin(), r.machines.end(), nullptr);
        r.holes = true;
    } else {
        r.machines.clear();
    }
    r.sceneService.reset();
    r.debugLogging = false;
}

void StateMachines::Add(StateMachine* machine) {
    State().machines.push_back(machine);
}

void StateMachines::Remove(StateMachine* machine) {
    Registry& r = State();
    const auto it = std::find(r.machines.begin(), r.machines.end(), machine);
    if (it == r.machines.end()) return;
    if (r.ticking) {
        *it = nullptr;
        r.holes = true;
    } else {
        r.machines.erase(it);
    }
}

}  // namespace Velmora::Engine
