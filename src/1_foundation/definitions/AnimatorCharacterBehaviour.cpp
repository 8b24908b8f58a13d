/*
 * Drives a character made of several animators, found on its direct children, by setting a named
 * trigger on each animator whose controller has it. InitRigSkeletons fills the list of animator
 * handles that the trigger methods walk. The state behaviours work in the other direction: when a
 * state exits, they look up the character above the animator and report that a gimmick or an
 * attitude has ended. RegisterCharacterComponents makes these types known to the engine by name.
 */
#include "1_foundation/definitions/AnimatorCharacterBehaviour.h"

#include "1_foundation/definitions/CharacterBehaviourPlayableAsset.h"
#include "1_foundation/definitions/GenericOfficerRandomizer.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <algorithm>

namespace Velmora::CommandCenter {

namespace {

// The parameter type counts as well as the name, so a bool parameter with the same name does not
// match. Without a controller the answer is false.
bool HasTrigger(const Engine::Animator& _animator, std::string_view _name) {
    const Engine::AnimatorController* controller = _animator.Controller();
    if (controller == nullptr) return false;
    for (const auto& parameter : controller->Parameters()) {
        if (parameter.type == Engine::AnimatorParameterType::Trigger && parameter.name == _name) return true;
    }
    return false;
}

// InitRigSkeletons takes animators from the character's children, so the way back to the character
// is a search upwards. The result can be null, which the callers check.
AnimatorCharacterBehaviour* CharacterOf(Engine::Animator& _animator) {
    return _animator.gameObject().GetComponentInParent<AnimatorCharacterBehaviour>(true);
}

}  // namespace

// Of this class's own fields only the incompatible pairs are copied. The animator handles belong
// to the source's children, so the copy needs its own InitRigSkeletons call.
AnimatorCharacterBehaviour::AnimatorCharacterBehaviour(const AnimatorCharacterBehaviour& _other)
    : ComponentOf(_other), incompatibleTriggers(_other.incompatibleTriggers) {}

void AnimatorCharacterBehaviour::InitRigSkeletons(bool _includeInactive) {
    // Both lists are emptied first, so a repeated call rebuilds them instead of adding duplicates.
    animators.clear();
    skeletonDataAssetComponents.clear();
    for (Engine::GameObject* child : DirectChildren(_includeInactive)) {
        // Children without an Animator are skipped. The two lists grow together, so one index
        // names the same animator in both.
        if (auto* animator = child->GetComponent<Engine::Animator>()) {
            animators.emplace_back(*animator);
            skeletonDataAssetComponents.emplace_back(static_cast<Engine::Component&>(*animator));
        }
    }
}

bool AnimatorCharacterBehaviour::CheckGimmickPresence() const {
    return std::any_of(animators.begin(), animators.end(), [](const auto& _handle) {
        const Engine::Animator* animator = _handle.Get();
        // One animator with the trigger is enough; a handle that yields null counts as not having
        // it.
        return animator != nullptr && HasTrigger(*animator, GIMMICK_TRIGGER);
    });
}

bool AnimatorCharacterBehaviour::TryPlayAnimation(const std::string& _animationName,
                                                  bool _useRandomAnimation) {
    // TriggerEvent adds the prefix, so the name passed here goes without it.
    return TriggerEvent(GetAnimationName(_animationName, _useRandomAnimation), true);
}

bool AnimatorCharacterBehaviour::TriggerEvent(const std::string& _eventName, bool _addTriggerPrefix) {
    const std::string name = _addTriggerPrefix ? std::string(TRIGGER_FORMAT_PREFIX) + _eventName : _eventName;
    // Runs before the new trigger is set, and with the full name. The pairs in
    // `incompatibleTriggers` therefore have to include the prefix to match a prefixed request.
    SanitizeIncomingTrigger(name);
    bool found = false;
    for (const auto& handle : animators) {
        Engine::Animator* animator = handle.Get();
        // Animators without this trigger are passed over, and the result is true as soon as one
        // has taken it.
        if (animator == nullptr || !HasTrigger(*animator, name)) continue;
        animator->SetTrigger(name);
        found = true;
    }
    return found;
}

void AnimatorCharacterBehaviour::SanitizeIncomingTrigger(const std::string& _trigger) {
    // A pair works both ways: for (A, B), a request for A resets B where it is set, and a request
    // for B resets A.
    for (const auto& [first, second] : incompatibleTriggers) {
        for (const auto& handle : animators) {
            Engine::Animator* animator = handle.Get();
            if (animator == nullptr) continue;
            // HasTrigger comes first, so GetBool is asked only about a parameter the controller
            // has.
            if (_trigger == first && HasTrigger(*animator, second) && animator->GetBool(second))
                animator->ResetTrigger(second);
            else if (_trigger == second && HasTrigger(*animator, first) && animator->GetBool(first))
                animator->ResetTrigger(first);
        }
    }
}

void AnimatorCharacterBehaviour::ResetAllAnimTrigger() {
    for (const auto& handle : animators) {
        Engine::Animator* animator = handle.Get();
        if (animator == nullptr || animator->Controller() == nullptr) continue;
        // The names come from each animator's own controller, so animators with different
        // parameters need no shared list.
        for (const auto& parameter : animator->Controller()->Parameters()) {
            if (parameter.type == Engine::AnimatorParameterType::Trigger && animator->GetBool(parameter.name))
                animator->ResetTrigger(parameter.name);
        }
    }
}

void AnimatorCharacterBehaviour::OnGimmickCompletedCb() {
    // Several animators may each leave a gimmick state; only the first exit raises the event.
    if (!inGimmick) return;
    // Lowered before the event, so a listener that starts another gimmick does not have its flag
    // wiped afterwards.
    inGimmick = false;
    gimmickEndedEvent.Raise();
}

void AnimatorCharacterGimmickSMB::OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo&,
                                              int) {
    // An animator with no character above it leaves the state without any report.
    if (AnimatorCharacterBehaviour* character = CharacterOf(_animator)) character->OnGimmickCompletedCb();
}

void AnimatorCharacterSMB::OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo&, int) {
    if (AnimatorCharacterBehaviour* character = CharacterOf(_animator))
        character->NotifyAttitudeCompleted(std::string());
}

void AnimatorCharacterRandomSMB::Read(Engine::FieldReader& _fields) {
    _fields.Read("minRandomValue", minRandomValue);
    _fields.Read("maxRandomValue", maxRandomValue);
    _fields.Read("allowAnimationRepetition", allowAnimationRepetition);
}

int AnimatorCharacterRandomSMB::Draw() {
    // The two limits may be given in either order.
    const int lo = std::min(minRandomValue, maxRandomValue);
    const int hi = std::max(minRandomValue, maxRandomValue);
    // The upper limit of Range is exclusive, so hi + 1 keeps hi reachable: limits 1 and 3 draw
    // from 1, 2 and 3.
    int value = Engine::UnseededRandom::Range(lo, hi + 1);
    // A range of one value has no other draw: it takes that value rather than drawing for ever.
    if (!allowAnimationRepetition && lo != hi) {
        while (value == lastRandomValue) value = Engine::UnseededRandom::Range(lo, hi + 1);
    }
    // Kept for the next call, which draws again if it gets this value while repetition is off.
    lastRandomValue = value;
    return value;
}

void AnimatorCharacterRandomSMB::OnStateEnter(Engine::Animator& _animator, const Engine::AnimatorStateInfo&,
                                              int) {
    // Each entry into the state draws anew, so the parameter changes between visits rather than
    // during one.
    _animator.SetInteger(RANDOM_PARAMETER, Draw());
}

// Has to run before a component or state behaviour is created by one of these names. The playable
// clips are registered through a call of their own at the end.
void RegisterCharacterComponents() {
    Engine::ComponentRegistry::Register<CharacterBehaviour>("CharacterBehaviour");
    Engine::ComponentRegistry::Register<AnimatorCharacterBehaviour>("AnimatorCharacterBehaviour");
    Engine::ComponentRegistry::Register<GenericOfficerRandomizer>("GenericOfficerRandomizer");
    Engine::AnimatorStateBehaviourRegistry::Register<AnimatorCharacterGimmickSMB>(
        "AnimatorCharacterGimmickSMB");
    Engine::AnimatorStateBehaviourRegistry::Register<AnimatorCharacterSMB>("AnimatorCharacterSMB");
    Engine::AnimatorStateBehaviourRegistry::Register<AnimatorCharacterRandomSMB>(
        "AnimatorCharacterRandomSMB");
    RegisterCharacterBehaviourClips();
}

}  // namespace Velmora::CommandCenter
