/*
 * Starts a scene load on entering a state and ends the action from the load's callback. A shared
 * token made for each visit links the two: leaving the state drops it, and a callback that finds
 * it gone does nothing.
 */
#include "1_foundation/engine/FsmLoadSceneAction.h"

#include "1_foundation/engine/IFsmSceneService.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"

#include <array>

namespace Velmora::Engine {

bool FsmLoadSceneAction::Read(const Json& fields, std::string& error) {
    return ReadText(fields, "scene", scene_, true, error) && ReadFlag(fields, "additive", additive_, error) &&
           ReadText(fields, "event", event_, false, error);
}

std::span<const std::string_view> FsmLoadSceneAction::KnownFields() const {
    static constexpr std::array<std::string_view, 3> known{"scene", "additive", "event"};
    return known;
}

void FsmLoadSceneAction::OnEnter() {
    const std::shared_ptr<IFsmSceneService> service = Machine().SceneService();
    if (!service) {
        PlatformLog::Write(LogType::Error,
                           "State machine \"" + Machine().Name() + "\" state \"" + std::string(StateName()) +
                               "\": no scene service to load \"" + scene_ + "\"",
                           Machine().Name());
        Finish();
        return;
    }
    // The token is set before the load starts, so a callback that runs inside the call still finds
    // it. The callback captures no bare `this`, which also keeps a late one harmless once the
    // action is destroyed.
    pending_ = std::make_shared<FsmLoadSceneAction*>(this);
    std::weak_ptr<FsmLoadSceneAction*> pending = pending_;
    service->LoadSceneAsync(scene_, additive_, [pending](bool loaded) {
        if (const auto self = pending.lock()) (*self)->LoadedCb(loaded);
    });
}

void FsmLoadSceneAction::OnExit() {
    pending_.reset();
}

void FsmLoadSceneAction::LoadedCb(bool loaded) {
    // Cleared before the event goes out: the event may re-enter this state and start a new load,
    // whose fresh token a later reset would discard.
    pending_.reset();
    Finish();
    if (!loaded) {
        PlatformLog::Write(LogType::Error,
                           "State machine \"" + Machine().Name() + "\" state \"" + std::string(StateName()) +
                               "\": scene \"" + scene_ + "\" could not be loaded",
                           Machine().Name());
        return;
    }
    if (!event_.empty()) Machine().SendEvent(event_);
}

}  // namespace Velmora::Engine
