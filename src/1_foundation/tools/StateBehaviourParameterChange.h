#pragma once

#include "1_foundation/engine/AnimatorStateBehaviour.h"
#include "1_foundation/tools/AnimatorStateStatusType.h"

#include <string>

namespace Velmora::Tools {

// Sets an animator parameter when its state is entered, on each update, or when it is left.
// Only boolean parameters are handled: "1" sets true, anything else false.
class StateBehaviourParameterChange : public Engine::AnimatorStateBehaviour {
public:
    AnimatorStateStatusType statusForApply = AnimatorStateStatusType::Enter;
    std::string parameterName;
    std::string parameterValue;

    // Sets the parameter; a missing parameter or one of another kind is reported and nothing changes.
    void Apply(Engine::Animator& _animator) const;

    // Graph record fields: "statusForApply" (0 to 2), "parameterName", "parameterValue".
    void Read(Engine::FieldReader& _fields) override;

    void OnStateEnter(Engine::Animator& _animator, const Engine::AnimatorStateInfo& _state,
                      int _layer) override;
    void OnStateUpdate(Engine::Animator& _animator, const Engine::AnimatorStateInfo& _state,
                       int _layer) override;
    void OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo& _state,
                     int _layer) override;
};

}  // namespace Velmora::Tools
