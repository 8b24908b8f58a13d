#pragma once

#include <cstddef>
#include <memory>

namespace Velmora::Engine {

class IFsmSceneService;
class StateMachine;

// Every live state machine of the process. Tick() updates each running machine once per frame
// (after the routines, before the tweens), except those whose owner object is inactive. Machines register
// when built and unregister when destroyed; one destroyed during Tick is skipped, one built during Tick waits
// for the next frame.
class StateMachines {
public:
    static void Tick();

    // The scene service for machines that have none of their own.
    static void SetSceneService(std::shared_ptr<IFsmSceneService> service);
    static std::shared_ptr<IFsmSceneService> SceneService();

    // Logs events that no transition handles and events sent to stopped machines (off by default:
    // models mirror every change to their machines, most of which ignore most events).
    static void SetDebugLogging(bool enabled);
    static bool DebugLogging();

    static std::size_t Count();
    // Forgets the live machines, the scene service and the logging switch.
    static void Reset();

private:
    friend class StateMachine;
    static void Add(StateMachine* machine);
    static void Remove(StateMachine* machine);
};

}  // namespace Velmora::Engine
