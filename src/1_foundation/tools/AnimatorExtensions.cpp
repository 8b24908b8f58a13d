/*
 * Looks up animator parameters by name and tests their type, and names the clip playing on layer
 * 0. The float, int and bool checks share one path: find the first parameter of that name, then
 * apply a type predicate to it. The trigger check walks the parameters itself but keeps the same
 * first-name rule, and the active-trigger check builds on it.
 */
#include "1_foundation/tools/AnimatorExtensions.h"

#include "1_foundation/engine/AnimationClip.h"

namespace Velmora::Tools {

namespace {

using Engine::AnimatorParameter;
using Engine::AnimatorParameterType;

// The predicates are static, so the returned reference stays valid and each is built only once.
// Trigger has no case and would get the float test, so callers pass only Float, Int or Bool.
const AnimatorExtensions::ParameterPredicate& IsOfType(AnimatorParameterType _type) {
    static const AnimatorExtensions::ParameterPredicate isFloat = [](const AnimatorParameter& p) {
        return p.type == AnimatorParameterType::Float;
    };
    static const AnimatorExtensions::ParameterPredicate isInt = [](const AnimatorParameter& p) {
        return p.type == AnimatorParameterType::Int;
    };
    static const AnimatorExtensions::ParameterPredicate isBool = [](const AnimatorParameter& p) {
        return p.type == AnimatorParameterType::Bool;
    };
    switch (_type) {
        case AnimatorParameterType::Int:
            return isInt;
        case AnimatorParameterType::Bool:
            return isBool;
        default:
            return isFloat;
    }
}

}  // namespace

const AnimatorParameter* AnimatorExtensions::FindParameter(const Engine::Animator& _animator,
                                                           std::string_view _paramName) {
    for (std::size_t i = 0; i < _animator.ParameterCount(); ++i) {
        const AnimatorParameter* parameter = _animator.GetParameter(i);
        // Names must match exactly, including case; an index that yields no parameter is passed
        // over.
        if (parameter != nullptr && parameter->name == _paramName) return parameter;
    }
    return nullptr;
}

bool AnimatorExtensions::EHasParameterWithPredicate(const Engine::Animator& _animator,
                                                    std::string_view _paramName,
                                                    const ParameterPredicate& _predicate) {
    const AnimatorParameter* parameter = FindParameter(_animator, _paramName);
    // An empty predicate accepts any type; it must be tested before the call, because calling an
    // empty std::function throws.
    return parameter != nullptr && (!_predicate || _predicate(*parameter));
}

bool AnimatorExtensions::EHasParameter(const Engine::Animator& _animator, std::string_view _paramName) {
    return EHasParameterWithPredicate(_animator, _paramName, {});
}

bool AnimatorExtensions::EHasFloatParameter(const Engine::Animator& _animator, std::string_view _paramName) {
    // The type is tested only on the first parameter of that name: if "Speed" is first an Int and
    // later a Float, this gives false.
    return EHasParameterWithPredicate(_animator, _paramName, IsOfType(AnimatorParameterType::Float));
}

bool AnimatorExtensions::EHasIntParameter(const Engine::Animator& _animator, std::string_view _paramName) {
    return EHasParameterWithPredicate(_animator, _paramName, IsOfType(AnimatorParameterType::Int));
}

bool AnimatorExtensions::EHasBoolParameter(const Engine::Animator& _animator, std::string_view _paramName) {
    return EHasParameterWithPredicate(_animator, _paramName, IsOfType(AnimatorParameterType::Bool));
}

bool AnimatorExtensions::EHasTriggerParameter(const Engine::Animator& _animator,
                                              std::string_view _paramName) {
    for (std::size_t i = 0; i < _animator.ParameterCount(); ++i) {
        const AnimatorParameter* parameter = _animator.GetParameter(i);
        // The first parameter of that name ends the search whatever its type, so a trigger behind
        // a bool of the same name is not found.
        if (parameter != nullptr && parameter->name == _paramName)
            return parameter->type == AnimatorParameterType::Trigger;
    }
    return false;
}

bool AnimatorExtensions::EHasActiveTrigger(const Engine::Animator& _animator, std::string_view _paramName) {
    // The type check comes first so that an ordinary bool parameter holding true does not pass for
    // a set trigger.
    return EHasTriggerParameter(_animator, _paramName) && _animator.GetBool(_paramName);
}

std::string AnimatorExtensions::EGetCurrentAnimNames(const Engine::Animator& _animator) {
    // Transitions take no time here, so at most one clip plays on a layer.
    const Engine::AnimationClip* clip = _animator.CurrentClip(0);
    // With a single clip there is nothing to join, so no separator is written.
    return clip != nullptr ? clip->Name() : std::string();
}

std::string_view AnimatorExtensions::TypeName(AnimatorParameterType _type) {
    switch (_type) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    // Reached only by a value outside the four enumerators; with no default label above, a
    // compiler can warn when a new enumerator lacks a case.
    return "Unknown";
}

}  // namespace Velmora::Tools
