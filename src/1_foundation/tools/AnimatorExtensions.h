#pragma once

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Tools {

// Queries on an animator's parameters. The first parameter with the given name decides; a name
// no parameter has gives no.
class AnimatorExtensions {
public:
    using ParameterPredicate = std::function<bool(const Engine::AnimatorParameter&)>;

    // Yes when a parameter of that name exists and the predicate, if any, accepts it.
    static bool EHasParameterWithPredicate(const Engine::Animator& _animator, std::string_view _paramName,
                                           const ParameterPredicate& _predicate);
    static bool EHasParameter(const Engine::Animator& _animator, std::string_view _paramName);
    static bool EHasFloatParameter(const Engine::Animator& _animator, std::string_view _paramName);
    static bool EHasIntParameter(const Engine::Animator& _animator, std::string_view _paramName);
    static bool EHasBoolParameter(const Engine::Animator& _animator, std::string_view _paramName);
    static bool EHasTriggerParameter(const Engine::Animator& _animator, std::string_view _paramName);
    // The named parameter is a trigger and is set now.
    static bool EHasActiveTrigger(const Engine::Animator& _animator, std::string_view _paramName);
    // The names of the clips playing on layer 0, joined with "/"; empty when none plays.
    static std::string EGetCurrentAnimNames(const Engine::Animator& _animator);

    // The first parameter of that name, or nothing.
    static const Engine::AnimatorParameter* FindParameter(const Engine::Animator& _animator,
                                                          std::string_view _paramName);
    // "Float", "Int", "Bool" or "Trigger".
    static std::string_view TypeName(Engine::AnimatorParameterType _type);
};

}  // namespace Velmora::Tools
