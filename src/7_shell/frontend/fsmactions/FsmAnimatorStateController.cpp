/*
 * Starts an animator state from a graph and can report its end as an event. `OnEnter` finds the
 * target object, keeps a handle to its animator and plays the state, finishing at once when there
 * is no event to wait for. Otherwise `OnUpdate` asks `CheckExitConditions` on each update and
 * sends the event when the condition holds. An unset `layer` means -1 when playing and 0 when
 * checking.
 */
#include "7_shell/frontend/fsmactions/FsmAnimatorStateController.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"

#include <array>

namespace Velmora::FrontEnd {

namespace {
constexpr std::string_view kContext = "FsmAnimatorStateController";
}

bool FsmAnimatorStateController::Read(const Engine::Json& _fields, std::string& _error) {
    if (!ReadText(_fields, "gameObject", gameObject, false, _error) ||
        !ReadText(_fields, "stateName", stateName, true, _error) ||
        !ReadText(_fields, "eventWhenExitState", eventWhenExitState, false, _error) ||
        !ReadFlag(_fields, "finishDirectly", finishDirectly, _error))
        return false;
    // A null `layer` counts as absent and leaves the optional empty, so the two defaults at the
    // points of use apply.
    if (const auto found = _fields.find("layer"); found != _fields.end() && !found->is_null()) {
        if (!found->is_number_integer()) {
            _error = "layer must be a whole number";
            return false;
        }
        layer = found->get<int>();
    }
    if (const auto found = _fields.find("exitCondition"); found != _fields.end()) {
        // A value that is not a string becomes an empty name and ends in the same error as an
        // unknown one. Only a missing field keeps the default.
        const std::string name = found->is_string() ? found->get<std::string>() : "";
        if (name == "exitState") {
            exitCondition = ExitCondition::exitState;
        } else if (name == "exitTime") {
            exitCondition = ExitCondition::exitTime;
        } else if (name == "exitNormalizedTime") {
            exitCondition = ExitCondition::exitNormalizedTime;
        } else {
            _error = "exitCondition must be \"exitState\", \"exitTime\" or \"exitNormalizedTime\"";
            return false;
        }
    }
    if (const auto found = _fields.find("exitTime"); found != _fields.end()) {
        if (!found->is_number()) {
            _error = "exitTime must be a number";
            return false;
        }
        // The same number serves two conditions: seconds for `exitTime`, a normalized time for
        // `exitNormalizedTime`. `exitState` ignores it.
        exitTime = found->get<float>();
    }
    return true;
}

std::span<const std::string_view> FsmAnimatorStateController::KnownFields() const {
    static constexpr std::array<std::string_view, 7> known{
        "gameObject",     "stateName",     "layer",   "eventWhenExitState",
        "finishDirectly", "exitCondition", "exitTime"};
    return known;
}

void FsmAnimatorStateController::OnEnter() {
    // Cleared on each entry. Left over from an earlier one, it would make `exitState` hold at the
    // first check that still sees another animator state.
    hasEffectivelyPlayed = false;
    Engine::GameObject* target = Machine().Owner();
    if (target != nullptr && !gameObject.empty()) target = target->FindChild(gameObject);
    if (target != nullptr) {
        Engine::Animator* found = target->GetComponent<Engine::Animator>();
        animator = found;
        if (found == nullptr) {
            Engine::PlatformLog::Assert("Animator must exists to play animator state!", kContext);
        } else {
            if (!found->IsActiveAndEnabled())
                Engine::PlatformLog::Assert(
                    "Animator must be active to play animator state: " + target->Name(), kContext);
            found->Play(stateName, layer.value_or(-1));
        }
    }
    if (eventWhenExitState.empty() || finishDirectly) Finish();
}

bool FsmAnimatorStateController::CheckExitConditions() {
    Engine::Animator* playing = animator.Get();
    // With no live animator no condition can hold, so the event is not sent and the action keeps
    // waiting.
    if (playing == nullptr) return false;
    const int onLayer = layer.value_or(0);
    const Engine::AnimatorStateInfo info = playing->GetCurrentStateInfo(onLayer);
    const bool inState = info.name == stateName;
    switch (exitCondition) {
        case ExitCondition::exitState:
            // The state must be seen once before its absence counts, since the animator may not
            // report it yet at the first check. Seeing "Idle", then `stateName`, then "Idle" gives
            // false, false, true.
            if (inState) hasEffectivelyPlayed = true;
            return hasEffectivelyPlayed && !inState;
        case ExitCondition::exitTime: {
            if (!inState) return false;
            // Without a clip there is no length to measure against, so the condition holds as soon
            // as the state is current.
            if (playing->CurrentClip(onLayer) == nullptr) return true;
            // Counted back from the clip's end on every entry; the setting itself stays as written.
            const float at = exitTime < 0.0f ? exitTime + info.length : exitTime;
            // For a 2 s clip, -0.5 gives `at` = 1.5, reached at normalized time 0.75. A setting of
            // 3 needs normalized time 1.5, beyond one full play, and -3 gives -1, which holds at
            // once.
            return at <= info.length * info.normalizedTime;
        }
        case ExitCondition::exitNormalizedTime:
            return inState && info.normalizedTime >= exitTime;
    }
    // Reached only by a value outside the three enumerators. The switch has no default, so a
    // compiler can warn when a new enumerator is left out.
    Engine::PlatformLog::Assert(
        "UNIMPLEMENTED condition in CheckExitConditions: " + std::to_string(static_cast<int>(exitCondition)),
        kContext);
    return false;
}

// Sending the event does not finish the action. If no transition takes it, it is sent again on
// each update for as long as the condition holds.
void FsmAnimatorStateController::OnUpdate() {
    const bool holds = CheckExitConditions();
    if (eventWhenExitState.empty()) {
        Finish();
        return;
    }
    // The event's transition leaves the state.
    if (holds) Machine().SendEvent(eventWhenExitState);
}

void FsmAnimatorStateController::Register() {
    Engine::FsmActionRegistry::Register<FsmAnimatorStateController>("FsmAnimatorStateController");
}

}  // namespace Velmora::FrontEnd
