/*
 * Polls the shared list of scene unloads on each update and finishes the action once none is still
 * running. The list belongs to SceneUnloadOperations, so emptying it here ends the wait for every
 * other reader too. Unused assets are released after the list is emptied and before the action
 * finishes.
 */
#include "7_shell/frontend/fsmactions/SceneUnloadFence.h"

#include "7_shell/frontend/fsmactions/SceneUnloadOperations.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/PlatformLog.h"

#include <array>

namespace Velmora::FrontEnd {

bool SceneUnloadFence::Read(const Engine::Json& _fields, std::string& _error) {
    return ReadFlag(_fields, "unloadUnusedAssetsOnCompletion", unloadUnusedAssetsOnCompletion, _error);
}

std::span<const std::string_view> SceneUnloadFence::KnownFields() const {
    static constexpr std::array<std::string_view, 1> known{"unloadUnusedAssetsOnCompletion"};
    return known;
}

void SceneUnloadFence::OnUpdate() {
    auto& pending = SceneUnloadOperations::Pending();
    if (pending.empty()) {
        Finish();
        return;
    }
    for (const SceneUnloadOperations::Operation& operation : pending) {
        // A null entry is reported and counts as done, so it cannot hold the state forever.
        if (operation == nullptr) {
            Engine::PlatformLog::Assert("Async operation is null", "SceneUnloadFence");
            continue;
        }
        if (!operation->IsDone()) return;
    }
    pending.clear();
    // Releasing the unused assets is this engine's memory collection as well.
    if (unloadUnusedAssetsOnCompletion) Engine::Assets::ReleaseUnused();
    Finish();
}

void SceneUnloadFence::Register() {
    Engine::FsmActionRegistry::Register<SceneUnloadFence>("SceneUnloadFence");
}

}  // namespace Velmora::FrontEnd
