/*
 * Carries out a state machine action that asks the machine's scene service to unload one named
 * scene and can then send an event. Read fills in the scene and event names beforehand, and
 * OnEnter does all the work in a single call, so no update is needed.
 */
#include "1_foundation/engine/FsmUnloadSceneAction.h"

#include "1_foundation/engine/IFsmSceneService.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"

#include <array>

namespace Velmora::Engine {

bool FsmUnloadSceneAction::Read(const Json& fields, std::string& error) {
    // The && stops at the first failure, so a bad scene field leaves event_ as it was.
    return ReadText(fields, "scene", scene_, true, error) && ReadText(fields, "event", event_, false, error);
}

std::span<const std::string_view> FsmUnloadSceneAction::KnownFields() const {
    static constexpr std::array<std::string_view, 2> known{"scene", "event"};
    return known;
}

void FsmUnloadSceneAction::OnEnter() {
    // Finishing comes first so that the early return without a service leaves the action finished
    // too.
    Finish();
    const std::shared_ptr<IFsmSceneService> service = Machine().SceneService();
    if (!service) {
        PlatformLog::Write(LogType::Error,
                           "State machine \"" + Machine().Name() + "\" state \"" + std::string(StateName()) +
                               "\": no scene service to unload \"" + scene_ + "\"",
                           Machine().Name());
        return;
    }
    if (!service->UnloadScene(scene_)) {
        PlatformLog::Write(LogType::Warning,
                           "State machine \"" + Machine().Name() + "\" state \"" + std::string(StateName()) +
                               "\": scene \"" + scene_ + "\" to unload is not loaded",
                           Machine().Name());
    }
    if (!event_.empty()) Machine().SendEvent(event_);
}

}  // namespace Velmora::Engine
