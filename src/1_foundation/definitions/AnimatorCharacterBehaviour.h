#pragma once

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/engine/AnimatorStateBehaviour.h"

#include <string>
#include <utility>
#include <vector>

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::CommandCenter {

// A character whose skeletons an animator graph drives: each direct child's animator takes named
// triggers ("trigger_" + the event when asked), and a trigger that contradicts one still pending
// (talk and stop talking, say) resets it first. The graph's state behaviours report the end of
// gimmicks and attitudes and pick random variants.
class AnimatorCharacterBehaviour
    : public Engine::ComponentOf<AnimatorCharacterBehaviour, CharacterBehaviour> {
public:
    static constexpr std::string_view TRIGGER_FORMAT_PREFIX = "trigger_";
    static constexpr std::string_view GIMMICK_TRIGGER = "trigger_Gimmick";

    std::vector<std::pair<std::string, std::string>> incompatibleTriggers = {
        {"trigger_startDialog", "trigger_endDialog"},
        {"trigger_talk", "trigger_stopTalk"},
        {"trigger_TalkLeft", "trigger_TalkRight"}};

    AnimatorCharacterBehaviour() = default;
    AnimatorCharacterBehaviour(const AnimatorCharacterBehaviour& _other);

    bool TryPlayAnimation(const std::string& _animationName, bool _useRandomAnimation) override;
    bool TriggerEvent(const std::string& _eventName, bool _addTriggerPrefix) override;
    void ResetAllAnimTrigger() override;
    void OnGimmickCompletedCb() override;

    const std::vector<Engine::ObjectHandle<Engine::Animator>>& Animators() const { return animators; }

protected:
    void InitRigSkeletons(bool _includeInactive) override;
    bool CheckGimmickPresence() const override;

private:
    void SanitizeIncomingTrigger(const std::string& _trigger);

    std::vector<Engine::ObjectHandle<Engine::Animator>> animators;
};

// On a gimmick state: leaving it ends the character's gimmick.
class AnimatorCharacterGimmickSMB : public Engine::AnimatorStateBehaviour {
public:
    void OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo& _state,
                     int _layer) override;
};

// On an attitude state: leaving it reports the attitude (unnamed) and goes back to idle.
class AnimatorCharacterSMB : public Engine::AnimatorStateBehaviour {
public:
    void OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo& _state,
                     int _layer) override;
};

// On a state with variants: entering it sets the integer "randomInt" to a cosmetic draw in the
// range, a different value each time unless repetition is allowed. A range of one value takes it.
class AnimatorCharacterRandomSMB : public Engine::AnimatorStateBehaviour {
public:
    static constexpr std::string_view RANDOM_PARAMETER = "randomInt";
    int minRandomValue = 1;
    int maxRandomValue = 0;
    bool allowAnimationRepetition = false;
    int lastRandomValue = -1;

    void Read(Engine::FieldReader& _fields) override;
    void OnStateEnter(Engine::Animator& _animator, const Engine::AnimatorStateInfo& _state,
                      int _layer) override;
    // The next value of the range.
    int Draw();
};

// Names the character components and state behaviours for layouts and graphs.
void RegisterCharacterComponents();

}  // namespace Velmora::CommandCenter
