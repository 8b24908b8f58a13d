/*
 * Animates a character: Start collects the skeletons of its direct children and plays "Idle", then
 * Update counts down to a gimmick at random delays. Playing goes through TryPlayAnimation, which
 * resolves aliases and variants, sets the animation on the active skeletons and listens for its
 * end. That end raises an event and normally leads back to idle, which closes the loop; inGimmick
 * holds the countdown meanwhile. Pointer handlers only raise events, and selection switches a
 * detector part that is looked up by name.
 */
#include "1_foundation/definitions/CharacterBehaviour.h"

#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Renderer.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/ui/ConfinedMode.h"

#include <algorithm>
#include <cctype>

namespace Velmora::CommandCenter {

namespace {

// One gate serves all characters. It is created at first use, so it can be set from other start-up
// code whatever the initialisation order.
CharacterBehaviour::GimmickGate& Gate() {
    static CharacterBehaviour::GimmickGate gate;
    return gate;
}

// Whether `_name` starts with `_prefix`, ASCII letters compared without case.
bool StartsWithNoCase(std::string_view _name, std::string_view _prefix) {
    // Keeps the loop below within the name. An empty prefix matches any name.
    if (_name.size() < _prefix.size()) return false;
    for (std::size_t i = 0; i < _prefix.size(); ++i) {
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // casts.
        if (std::tolower(static_cast<unsigned char>(_name[i])) !=
            std::tolower(static_cast<unsigned char>(_prefix[i])))
            return false;
    }
    return true;
}

// The list is taken by value because the routine outlives the call that starts it: a reference
// would dangle after the wait. Handles let a renderer destroyed in the meantime be skipped.
Engine::Routine EnableAtEndOfFrame(std::vector<Engine::ObjectHandle<Engine::Component>> _renderers) {
    co_await Engine::WaitForEndOfFrame();
    for (auto& handle : _renderers) {
        if (Engine::Component* renderer = handle.Get()) renderer->SetEnabled(true);
    }
}

}  // namespace

void CharacterBehaviour::SetGimmickGate(GimmickGate _gate) {
    Gate() = std::move(_gate);
}

void CharacterBehaviour::ResetGimmickGate() {
    // Both callbacks become empty again; their users test them before calling.
    Gate() = GimmickGate{};
}

// Copies the settings only. Skeleton handles, timer, listeners and the initialized flag belong to
// the original, whose completion callbacks capture its own address, so the copy has to go through
// Init itself.
CharacterBehaviour::CharacterBehaviour(const CharacterBehaviour& _other)
    : ComponentOf(_other),
      disallowGimmick(_other.disallowGimmick),
      disableRenderersForFirstFrame(_other.disableRenderersForFirstFrame),
      triggerAliases(_other.triggerAliases),
      mouseDetectorName(_other.mouseDetectorName),
      talkingAnchorName(_other.talkingAnchorName) {}

CharacterBehaviour::~CharacterBehaviour() = default;

void CharacterBehaviour::Read(Engine::FieldReader& _fields) {
    _fields.Read("disallowGimmick", disallowGimmick);
    _fields.Read("disableRenderersForFirstFrame", disableRenderersForFirstFrame);
    _fields.Read("mouseDetector", mouseDetectorName);
    _fields.Read("talkingAnchor", talkingAnchorName);
    if (const Engine::Json* aliases = _fields.Raw("triggerAliases")) {
        // A value that is not a list is reported and dropped whole, while a faulty entry inside a
        // list is skipped and the others are kept.
        if (!aliases->is_array()) {
            _fields.Report("triggerAliases should be a list of { eventName, animationName }");
            return;
        }
        for (const Engine::Json& alias : *aliases) {
            if (!alias.is_object() || !alias.contains("eventName") || !alias.contains("animationName") ||
                !alias["eventName"].is_string() || !alias["animationName"].is_string()) {
                _fields.Report("A trigger alias needs the strings eventName and animationName");
                continue;
            }
            triggerAliases.push_back(
                {alias["eventName"].get<std::string>(), alias["animationName"].get<std::string>()});
        }
    }
}

void CharacterBehaviour::Start() {
    currentBuildCanForbidGimmick = true;
    if (UI::ConfinedMode::IsOn()) {
        // In confined mode events can hold back gimmicks only if the gate reports that the view
        // exists; an unset callback counts as no. Outside that mode the flag stays true.
        const auto& exists = Gate().confinedSystemViewExists;
        currentBuildCanForbidGimmick = exists && exists();
    }
    // Inactive children are included so that a look shown later can already be animated;
    // TryPlayAnimation skips those that are inactive at the time.
    Init(true);
}

void CharacterBehaviour::Update() {
    UpdateGimmickTimer();
}

std::vector<Engine::GameObject*> CharacterBehaviour::DirectChildren(bool _includeInactive) const {
    std::vector<Engine::GameObject*> children;
    const Engine::GameObject& self = gameObject();
    children.reserve(self.ChildCount());
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        Engine::GameObject* child = self.GetChild(i);
        if (child != nullptr && (_includeInactive || child->ActiveSelf())) children.push_back(child);
    }
    return children;
}

void CharacterBehaviour::Init(bool _includeInactiveGameObjects) {
    // Runs once: children added after the first call are not collected by calling it again.
    if (initialized) return;
    // The order matters: the gimmick check scans the skeletons collected here, and playing "Idle"
    // below needs the skeletons, that check's result and the listeners.
    InitRigSkeletons(_includeInactiveGameObjects);
    hasGimmick = CheckGimmickPresence();
    ResetGimmickTimer();
    // Completion listeners made now, as many as an idling character keeps at once (those of
    // animations it left before their end wait for a later end of theirs), so that idling and
    // gimmicks allocate nothing once the character stands.
    constexpr std::size_t kListeners = 6;
    completionListeners.reserve(kListeners);
    while (completionListeners.size() < kListeners)
        completionListeners.push_back(std::make_unique<CompletionListener>());
    // A done record is a free one, which is what ListenForCompletion looks for.
    for (const auto& listener : completionListeners) listener->done = true;
    for (const auto& handle : rigSkeletons) {
        if (Engine::SkeletalAnimation* skeleton = handle.Get())
            skeleton->AnimationState().OnComplete().Reserve(2 * kListeners);
    }
    // The result is ignored, so a character without an idle animation still counts as initialized.
    TryPlayAnimation("Idle", true);
    initialized = true;
    if (disableRenderersForFirstFrame) DisableRenderersForFirstFrame();
}

void CharacterBehaviour::InitRigSkeletons(bool _includeInactive) {
    rigSkeletons.clear();
    const std::vector<Engine::GameObject*> children = DirectChildren(_includeInactive);
    // Canvas skeletons first, then world ones, each in child order.
    for (int pass = 0; pass < 2; ++pass) {
        for (Engine::GameObject* child : children) {
            const bool canvas = dynamic_cast<Engine::RectTransform*>(&child->transform()) != nullptr;
            // Pass 0 takes the canvas children and pass 1 the others: children world A, canvas B,
            // world C give the order B, A, C. The first entry matters, because GetAnimationName
            // picks variants from it.
            if (canvas != (pass == 0)) continue;
            if (auto* skeleton = child->GetComponent<Engine::SkeletalAnimation>())
                rigSkeletons.emplace_back(*skeleton);
        }
    }
    skeletonDataAssetComponents.clear();
    for (const auto& handle : rigSkeletons) {
        Engine::SkeletalAnimation* skeleton = handle.Get();
        // Unlike rigSkeletons, this list keeps only the skeletons active at this moment.
        if (skeleton != nullptr && skeleton->gameObject().ActiveSelf())
            skeletonDataAssetComponents.emplace_back(static_cast<Engine::Component&>(*skeleton));
    }
}

bool CharacterBehaviour::CheckGimmickPresence() const {
    for (const auto& handle : rigSkeletons) {
        Engine::SkeletalAnimation* skeleton = handle.Get();
        // Gimmicks of inactive looks do not count. Init stores the answer, so it reflects the
        // looks active at that time.
        if (skeleton == nullptr || !skeleton->gameObject().ActiveSelf()) continue;
        skeleton->Initialize();
        const Engine::SkeletalData* data = skeleton->SkeletonData();
        if (data == nullptr) continue;
        for (const auto& animation : data->Animations()) {
            if (StartsWithNoCase(animation.name, GIMMICK_ANIM_NAME)) return true;
        }
    }
    return false;
}

void CharacterBehaviour::ResetGimmickTimer() {
    gimmickTimer = Engine::UnseededRandom::Range(ANIMATION_GIMMICK_DELAY_MIN, ANIMATION_GIMMICK_DELAY_MAX);
}

bool CharacterBehaviour::IsGimmickAllowed() const {
    if (!hasGimmick || inGimmick || disallowGimmick) return false;
    if (currentBuildCanForbidGimmick) {
        const auto& eventInProgress = Gate().eventInProgress;
        // The callback is asked at each check, so a gimmick can start again as soon as the event
        // is over.
        if (eventInProgress && eventInProgress()) return false;
    }
    return true;
}

void CharacterBehaviour::UpdateGimmickTimer() {
    // The countdown pauses rather than restarts while gimmicks are not allowed: with 3 seconds
    // left when an event begins, 3 are left when it ends.
    if (!IsGimmickAllowed()) return;
    gimmickTimer -= Engine::Time::DeltaTime();
    if (gimmickTimer <= 0.0f) {
        PlayGimmick();
        ResetGimmickTimer();
    }
}

void CharacterBehaviour::PlayGimmick() {
    // Set before the event is raised, so its listeners see the gimmick as running. It blocks the
    // countdown until OnGimmickCompletedCb clears it.
    inGimmick = true;
    gimmickStartedEvent.Raise();
    TryPlayAnimation("Gimmick", true);
}

std::string CharacterBehaviour::GetAnimationName(const std::string& _animationName,
                                                 bool _useRandomAnimation) const {
    std::string alias = _animationName;
    // The first alias for the event wins; without one the name is used as it is.
    for (const TriggerAlias& entry : triggerAliases) {
        if (entry.eventName == _animationName) {
            alias = entry.animationName;
            break;
        }
    }
    // Variants are the animations of the first skeleton whose names start with the alias. Without
    // a skeleton, its data or a match, the alias itself is returned, and TryPlayAnimation then
    // finds out whether it exists.
    if (rigSkeletons.empty() || !_useRandomAnimation) return alias;
    Engine::SkeletalAnimation* first = rigSkeletons.front().Get();
    if (first == nullptr) return alias;
    first->Initialize();
    const Engine::SkeletalData* data = first->SkeletonData();
    if (data == nullptr) return alias;
    int count = 0;
    for (const auto& animation : data->Animations()) count += StartsWithNoCase(animation.name, alias) ? 1 : 0;
    if (count == 0) return alias;
    // The pick is a rank among the matches, from 0 to count - 1. With Idle_A, Walk, Idle_B and the
    // alias "Idle", count is 2; pick 1 passes Idle_A, ignores Walk and returns Idle_B.
    int pick = Engine::UnseededRandom::Range(0, count);
    for (const auto& animation : data->Animations()) {
        if (!StartsWithNoCase(animation.name, alias)) continue;
        if (pick-- == 0) return animation.name;
    }
    return alias;
}

bool CharacterBehaviour::TryPlayAnimation(const std::string& _animationName, bool _useRandomAnimation) {
    const std::string chosen = GetAnimationName(_animationName, _useRandomAnimation);
    if (chosen == "Gimmick" && !hasGimmick) return false;
    Engine::SkeletalAnimationState* firstFound = nullptr;
    for (const auto& handle : rigSkeletons) {
        Engine::SkeletalAnimation* skeleton = handle.Get();
        if (skeleton == nullptr || !skeleton->gameObject().ActiveSelf()) continue;
        if (!skeleton->IsValid()) skeleton->Initialize();
        const Engine::SkeletalData* data = skeleton->SkeletonData();
        if (data == nullptr) continue;
        for (const auto& animation : data->Animations()) {
            // The comparison is exact, case included, unlike the prefix search for variants. Each
            // active skeleton that has the animation plays it in a loop on track 0, so the parts
            // of a character move together.
            if (animation.name != chosen) continue;
            if (firstFound == nullptr) firstFound = &skeleton->AnimationState();
            skeleton->AnimationState().SetAnimation(0, chosen, true);
        }
    }
    if (firstFound == nullptr) return false;
    // Only the first skeleton found is listened to, so one play reports one completion however
    // many skeletons take part. The prefix test makes a variant such as "gimmick_2" end as a
    // gimmick too.
    ListenForCompletion(*firstFound, chosen, StartsWithNoCase(chosen, "Gimmick"));
    return true;
}

void CharacterBehaviour::ListenForCompletion(Engine::SkeletalAnimationState& _state,
                                             const std::string& _animationName, bool _gimmick) {
    // A record whose animation has completed is taken again (an idle variant restarts at every
    // loop), so that a character's steady idling allocates nothing. Its handler may be the one
    // running: it reads nothing of the record once it has called back.
    CompletionListener* raw = nullptr;
    for (const auto& listener : completionListeners) {
        if (listener->done) {
            raw = listener.get();
            break;
        }
    }
    // All records are waiting, so one more is added. Records are held by pointer because the
    // callback keeps the address in raw, which must survive a growth of the list.
    if (raw == nullptr) raw = completionListeners.emplace_back(std::make_unique<CompletionListener>()).get();
    raw->done = false;
    raw->animationName = _animationName;
    raw->gimmick = _gimmick;
    raw->subscription = _state.OnComplete().Subscribe([this, raw](Engine::SkeletalTrackEntry& _entry) {
        // The state reports the end of whatever it plays, so ends of other animations are ignored
        // and the record goes on waiting for its own.
        if (raw->done || _entry.AnimationName() != raw->animationName) return;
        // Freed before calling back, so that the next animation can reuse this record. Dropping
        // the subscription also keeps a looping animation from reporting at each later loop.
        raw->done = true;
        raw->subscription.Reset();
        // The record may be taken again by what the callback plays: what it names is copied first.
        const std::string name = raw->animationName;
        if (raw->gimmick)
            OnGimmickCompletedCb();
        else
            NotifyAttitudeCompleted(name);
    });
}

void CharacterBehaviour::NotifyAttitudeCompleted(const std::string& _attitude) {
    OnAttitudeCompleted.Raise(*this, _attitude);
    // A plain "Idle" simply goes on looping. A variant such as "Idle_2" has another name, so idle
    // is played again and may draw a different variant.
    if (_attitude != "Idle") PlayIdle();
}

void CharacterBehaviour::OnGimmickCompletedCb() {
    // Ignores the end of a gimmick animation that PlayGimmick did not start. The flag is cleared
    // before the event, so listeners see the gimmick as finished.
    if (!inGimmick) return;
    inGimmick = false;
    gimmickEndedEvent.Raise();
    PlayIdle();
}

bool CharacterBehaviour::TriggerEvent(const std::string& _eventName, bool _addTriggerPrefix) {
    (void)_addTriggerPrefix;
    // TryPlayAnimation resolves aliases again, so two can chain: with a to b and b to c, the event
    // a plays c. The result is false when no active skeleton has the animation.
    return TryPlayAnimation(GetAnimationName(_eventName, false), true);
}

// The part of that name below the character, an active one first: each look of a generated
// officer carries its own detector and anchor.
Engine::GameObject* CharacterBehaviour::FindPart(const std::string& _name) const {
    Engine::GameObject* inactive = nullptr;
    std::vector<Engine::GameObject*> pending{&gameObject()};
    while (!pending.empty()) {
        Engine::GameObject* object = pending.back();
        pending.pop_back();
        // Children are tested from last to first, so the last active match among siblings wins,
        // but pushing them in that order makes the first child's branch the next one searched. The
        // character's own name is never tested.
        for (std::size_t i = object->ChildCount(); i-- > 0;) {
            Engine::GameObject* child = object->GetChild(i);
            if (child->Name() == _name) {
                if (child->ActiveInHierarchy()) return child;
                // The first inactive match is remembered in case the whole search finds no active
                // one.
                if (inactive == nullptr) inactive = child;
            }
            pending.push_back(child);
        }
    }
    return inactive;
}

Engine::Component* CharacterBehaviour::MouseDetector() const {
    Engine::GameObject* detector = FindPart(mouseDetectorName);
    if (detector == nullptr) return nullptr;
    return detector->GetComponent<Engine::Component>();
}

void CharacterBehaviour::EnableSelection(bool _isClickable) {
    if (Engine::Component* detector = MouseDetector()) detector->SetEnabled(true);
    // Stored even when there is no detector, since OnPointerClick reads it. DisableSelection
    // leaves it unchanged.
    isClickable = _isClickable;
}

void CharacterBehaviour::DisableSelection() {
    if (Engine::Component* detector = MouseDetector()) detector->SetEnabled(false);
}

bool CharacterBehaviour::SelectionEnabled() const {
    Engine::Component* detector = MouseDetector();
    // A character without a detector counts as not selectable.
    return detector != nullptr && detector->Enabled();
}

bool CharacterBehaviour::IsCanvas() const {
    return dynamic_cast<const Engine::RectTransform*>(&transform()) != nullptr;
}

Engine::Transform* CharacterBehaviour::TalkingAnchor() const {
    Engine::GameObject* anchor = FindPart(talkingAnchorName);
    return anchor != nullptr ? &anchor->transform() : nullptr;
}

void CharacterBehaviour::OnPointerEnter(Engine::PointerEventData& _eventData) {
    (void)_eventData;
    OnCharacterPointerEntered.Raise(*this);
}

void CharacterBehaviour::OnPointerExit(Engine::PointerEventData& _eventData) {
    (void)_eventData;
    OnCharacterPointerExited.Raise(*this);
}

void CharacterBehaviour::OnPointerClick(Engine::PointerEventData& _eventData) {
    // Only a left click on a clickable character selects it; entering and leaving are reported
    // whether it is clickable or not.
    if (_eventData.button != Engine::PointerEventData::InputButton::Left || !isClickable) return;
    OnCharacterSelected.Raise(*this);
}

void CharacterBehaviour::DisableRenderersForFirstFrame() {
    std::vector<Engine::Renderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    std::vector<Engine::ObjectHandle<Engine::Component>> disabled;
    for (Engine::Renderer* renderer : renderers) {
        // Renderers that are already off are left out of the list, otherwise the routine would
        // switch them on at the end of the frame.
        if (!renderer->Enabled()) continue;
        renderer->SetEnabled(false);
        disabled.emplace_back(static_cast<Engine::Component&>(*renderer));
    }
    // The list moves into the routine, which turns the renderers back on; with nothing disabled no
    // routine is started.
    if (!disabled.empty()) StartRoutine(EnableAtEndOfFrame(std::move(disabled)));
}

}  // namespace Velmora::CommandCenter
