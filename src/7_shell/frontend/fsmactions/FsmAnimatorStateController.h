#pragma once

#include "1_foundation/engine/FsmAction.h"
#include "1_foundation/engine/ObjectHandle.h"

#include <optional>
#include <string>

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::FrontEnd {

// How FsmAnimatorStateController decides that its animator state is over.
enum class ExitCondition { exitState = 0, exitTime = 1, exitNormalizedTime = 2 };

// "FsmAnimatorStateController": plays `stateName` on the animator of the machine's owner (or of
// its child `gameObject`) when its state is entered. With `eventWhenExitState` (and not
// `finishDirectly`) it stays running and sends that event once the exit condition holds: the
// state played and left (exitState), `exitTime` seconds of it played (exitTime; a negative value
// counts back from the clip's end, recomputed on every entry), or its normalized time reached
// `exitTime` (exitNormalizedTime). Each entry starts afresh.
class FsmAnimatorStateController : public Engine::FsmAction {
public:
    bool Read(const Engine::Json& _fields, std::string& _error) override;
    std::span<const std::string_view> KnownFields() const override;
    void OnEnter() override;
    void OnUpdate() override;

    std::string gameObject;  // a child of the owner by name; empty: the owner itself
    std::string stateName;
    std::optional<int> layer;
    std::string eventWhenExitState;  // empty: none
    bool finishDirectly = false;
    ExitCondition exitCondition = ExitCondition::exitState;
    float exitTime = 1.0f;

    static void Register();

private:
    bool CheckExitConditions();

    Engine::ObjectHandle<Engine::Animator> animator;
    bool hasEffectivelyPlayed = false;
};

}  // namespace Velmora::FrontEnd
