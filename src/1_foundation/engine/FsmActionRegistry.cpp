/*
 * Maps type names to factories in one process-wide map that is filled with the built-in actions
 * before anyone can look in it. Registration adds to that map, creation calls the stored factory,
 * and a reset restores the starting contents.
 */
#include "1_foundation/engine/FsmActionRegistry.h"

#include "1_foundation/engine/FsmLoadSceneAction.h"
#include "1_foundation/engine/FsmSendEventAction.h"
#include "1_foundation/engine/FsmUnloadSceneAction.h"
#include "1_foundation/engine/FsmWaitAction.h"
#include "1_foundation/engine/PlatformLog.h"

#include <map>
#include <string>

namespace Velmora::Engine {

namespace {

using FactoryMap = std::map<std::string, FsmActionRegistry::Factory, std::less<>>;

// Serves both the first use of the map and Reset, so a built-in added here is present after
// either.
void AddBuiltins(FactoryMap& factories) {
    factories["SendEvent"] = [] {
        return std::unique_ptr<FsmAction>(std::make_unique<FsmSendEventAction>());
    };
    factories["Wait"] = [] { return std::unique_ptr<FsmAction>(std::make_unique<FsmWaitAction>()); };
    factories["LoadScene"] = [] {
        return std::unique_ptr<FsmAction>(std::make_unique<FsmLoadSceneAction>());
    };
    factories["UnloadScene"] = [] {
        return std::unique_ptr<FsmAction>(std::make_unique<FsmUnloadSceneAction>());
    };
}

// A function-local static is built on the first call, so registering from another file's static
// initialiser still finds a ready map.
FactoryMap& Factories() {
    static FactoryMap factories = [] {
        FactoryMap map;
        AddBuiltins(map);
        return map;
    }();
    return factories;
}

}  // namespace

bool FsmActionRegistry::Register(std::string_view typeName, Factory factory) {
    if (typeName.empty() || !factory) {
        PlatformLog::Assert("State-machine action type needs a name and a factory", "FsmActionRegistry");
        return false;
    }
    FactoryMap& factories = Factories();
    // Built-in names count as taken, so a game cannot replace "Wait" by registering its own. The
    // existing factory stays as it was.
    if (factories.find(typeName) != factories.end()) {
        PlatformLog::Assert(
            "State-machine action type \"" + std::string(typeName) + "\" is already registered",
            "FsmActionRegistry");
        return false;
    }
    factories.emplace(std::string(typeName), std::move(factory));
    return true;
}

bool FsmActionRegistry::Has(std::string_view typeName) {
    const FactoryMap& factories = Factories();
    return factories.find(typeName) != factories.end();
}

std::unique_ptr<FsmAction> FsmActionRegistry::Create(std::string_view typeName) {
    const FactoryMap& factories = Factories();
    const auto it = factories.find(typeName);
    if (it == factories.end()) return nullptr;
    // Runs the factory on every call, so no two machines share an action through the registry
    // itself.
    return it->second();
}

// Drops every registered type, so the game's own actions must be registered again before they can
// be created.
void FsmActionRegistry::Reset() {
    FactoryMap& factories = Factories();
    factories.clear();
    AddBuiltins(factories);
}

}  // namespace Velmora::Engine
