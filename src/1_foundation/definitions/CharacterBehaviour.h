#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Subscription.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
class SkeletalAnimation;
class SkeletalAnimationState;
class Transform;
}  // namespace Velmora::Engine

namespace Velmora::CommandCenter {

// The animations every character is asked for by name.
enum class NamedAnimation { Idle = 0, Gimmick = 1, Talk = 2 };

// An event name callers use, and the animation of this character's skeletons that answers it.
struct TriggerAlias {
    std::string eventName;
    std::string animationName;
};

// The animated figure of a character: an officer on the bridge, a speaker's portrait, a cutscene
// character. It finds the skeletons among its direct children, plays named animations on all of
// them at once (a request picks at random among the animations whose names extend the one asked
// for), plays an idle "gimmick" every 10 to 20 s of scaled time while allowed, reports the end of
// one-shot animations (attitudes) and turns pointer events on its detector into events.
//
// Officer definitions hold two templates of it and instantiate them on demand. Scene layout
// fields: "triggerAliases" ([{ "eventName", "animationName" }]), "disallowGimmick",
// "disableRenderersForFirstFrame", "mouseDetector" and "talkingAnchor" (names of parts below it).
class CharacterBehaviour : public Engine::ComponentOf<CharacterBehaviour>,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler,
                           public Engine::IPointerClickHandler {
public:
    static constexpr float ANIMATION_GIMMICK_DELAY_MIN = 10.0f;
    static constexpr float ANIMATION_GIMMICK_DELAY_MAX = 20.0f;
    static constexpr std::string_view GIMMICK_ANIM_NAME = "gimmick";

    Engine::Event<CharacterBehaviour&> OnCharacterPointerEntered;
    Engine::Event<CharacterBehaviour&> OnCharacterPointerExited;
    Engine::Event<CharacterBehaviour&> OnCharacterSelected;
    // The attitude that ended (empty: an animator-driven attitude, whichever it was).
    Engine::Event<CharacterBehaviour&, const std::string&> OnAttitudeCompleted;

    bool disallowGimmick = false;
    bool disableRenderersForFirstFrame = false;
    std::vector<TriggerAlias> triggerAliases;
    std::string mouseDetectorName = "MouseDetector";
    std::string talkingAnchorName = "TalkingAnchor";
    // Raised when a gimmick starts and ends (scene-bound reactions).
    Engine::Event<> gimmickStartedEvent;
    Engine::Event<> gimmickEndedEvent;

    // What the character reads of the game above it, set by the command centre: whether the
    // screen shown is one whose events stop gimmicks and an event is running on it ("the system
    // view's flow is in EventInProgress on the exploration, expedition and star-map screens"), and,
    // in confined mode, whether such a system view exists at all. Without them gimmicks are never
    // forbidden.
    struct GimmickGate {
        std::function<bool()> eventInProgress;
        std::function<bool()> confinedSystemViewExists;
    };
    static void SetGimmickGate(GimmickGate _gate);
    static void ResetGimmickGate();

    CharacterBehaviour() = default;
    // A copy takes the settings, none of the life.
    CharacterBehaviour(const CharacterBehaviour& _other);
    ~CharacterBehaviour() override;

    void Read(Engine::FieldReader& _fields) override;

    // Once per character; later calls do nothing.
    void Init(bool _includeInactiveGameObjects);
    bool Initialized() const { return initialized; }
    // Whether the animation was found and started.
    virtual bool TryPlayAnimation(const std::string& _animationName, bool _useRandomAnimation);
    virtual bool TriggerEvent(const std::string& _eventName, bool _addTriggerPrefix);
    virtual void ResetAllAnimTrigger() {}
    void PlayIdle() { TryPlayAnimation("Idle", true); }
    void PlayTalk() { TryPlayAnimation("Talk", true); }
    void PlayGimmick();
    void ResetGimmickTimer();
    // The animation a request plays: the alias, then a random variant by prefix when asked.
    std::string GetAnimationName(const std::string& _animationName, bool _useRandomAnimation) const;

    void EnableSelection(bool _isClickable);
    void DisableSelection();
    bool IsClickable() const { return isClickable; }
    bool SelectionEnabled() const;
    bool IsCanvas() const;

    Engine::Transform* TalkingAnchor() const;
    bool HasGimmick() const { return hasGimmick; }
    bool InGimmick() const { return inGimmick; }
    float GimmickTimer() const { return gimmickTimer; }
    bool IsGimmickAllowed() const;
    const std::vector<Engine::ObjectHandle<Engine::SkeletalAnimation>>& RigSkeletons() const {
        return rigSkeletons;
    }
    const std::vector<Engine::ObjectHandle<Engine::Component>>& RigSkeletonDataAssetComponents() const {
        return skeletonDataAssetComponents;
    }

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;
    void OnPointerClick(Engine::PointerEventData& _eventData) override;

    // Raises OnAttitudeCompleted, then goes back to idle unless the attitude is exactly "Idle".
    void NotifyAttitudeCompleted(const std::string& _attitude);
    virtual void OnGimmickCompletedCb();

protected:
    void Start() override;
    void Update() override;

    virtual void InitRigSkeletons(bool _includeInactive);
    virtual bool CheckGimmickPresence() const;
    // The direct children, active ones only unless `_includeInactive`.
    std::vector<Engine::GameObject*> DirectChildren(bool _includeInactive) const;

    bool currentBuildCanForbidGimmick = true;
    float gimmickTimer = 0.0f;
    bool hasGimmick = false;
    bool inGimmick = false;
    bool isClickable = false;
    bool initialized = false;
    std::vector<Engine::ObjectHandle<Engine::SkeletalAnimation>> rigSkeletons;
    std::vector<Engine::ObjectHandle<Engine::Component>> skeletonDataAssetComponents;

private:
    struct CompletionListener {
        std::string animationName;
        bool gimmick = false;
        bool done = false;
        Engine::Subscription subscription;
    };
    Engine::Component* MouseDetector() const;
    Engine::GameObject* FindPart(const std::string& _name) const;
    void UpdateGimmickTimer();
    void ListenForCompletion(Engine::SkeletalAnimationState& _state, const std::string& _animationName,
                             bool _gimmick);
    void DisableRenderersForFirstFrame();

    std::vector<std::unique_ptr<CompletionListener>> completionListeners;
};

}  // namespace Velmora::CommandCenter
