/*
 * Applies one configured parameter change to an animator at a chosen moment of a state's life.
 * Read fills the settings from a graph record; the three state hooks then compare statusForApply
 * with their own moment, so at most one of them passes control to Apply. Apply looks the parameter
 * up by name on every call and keeps no pointer to it in between.
 */
#include "1_foundation/tools/StateBehaviourParameterChange.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/AnimatorExtensions.h"

#include <string>

namespace Velmora::Tools {

void StateBehaviourParameterChange::Apply(Engine::Animator& _animator) const {
    // The lookup comes first because the parameter's type decides whether SetBool may be called.
    const Engine::AnimatorParameter* parameter = AnimatorExtensions::FindParameter(_animator, parameterName);
    if (parameter == nullptr) {
        Engine::PlatformLog::Assert(
            "StateBehaviourParameterChange: Unable to find animator param with name: \"" + parameterName +
            "\"");
        return;
    }
    if (parameter->type == Engine::AnimatorParameterType::Bool) {
        _animator.SetBool(parameterName, parameterValue == "1");
        return;
    }
    Engine::PlatformLog::Assert("StateBehaviourParameterChange: Not implemented for type " +
                                std::string(AnimatorExtensions::TypeName(parameter->type)) +
                                ", you can implement it it's not hard.");
}

void StateBehaviourParameterChange::Read(Engine::FieldReader& _fields) {
    // Starts from the current setting, which is also the value kept and reported when the record's
    // number is rejected.
    int status = static_cast<int>(statusForApply);
    if (_fields.Read("statusForApply", status)) {
        // Checked before the cast so that no number outside 0 to 2 becomes a status: 5 is reported
        // and the previous status stays.
        if (status >= 0 && status <= 2) {
            statusForApply = static_cast<AnimatorStateStatusType>(status);
        } else {
            _fields.Report("statusForApply: " + std::to_string(status) + " is out of range; kept " +
                           std::to_string(static_cast<int>(statusForApply)));
        }
    }
    _fields.Read("parameterName", parameterName);
    _fields.Read("parameterValue", parameterValue);
}

void StateBehaviourParameterChange::OnStateEnter(Engine::Animator& _animator,
                                                 const Engine::AnimatorStateInfo&, int) {
    if (statusForApply == AnimatorStateStatusType::Enter) Apply(_animator);
}

void StateBehaviourParameterChange::OnStateUpdate(Engine::Animator& _animator,
                                                  const Engine::AnimatorStateInfo&, int) {
    // Runs again on each update, so a wrong parameterName is reported each time too.
    if (statusForApply == AnimatorStateStatusType::Update) Apply(_animator);
}

void StateBehaviourParameterChange::OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo&,
                                                int) {
    if (statusForApply == AnimatorStateStatusType::Exit) Apply(_animator);
}

}  // namespace Velmora::Tools
