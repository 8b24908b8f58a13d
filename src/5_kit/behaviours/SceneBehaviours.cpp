/*
 * Gives scene objects small behaviours: timed removal, turning and swaying, parallax, counters,
 * sounds and dialog clicks. Read fills a component from its layout, Awake, Start or OnEnable
 * prepares it, and Update moves it on from the frame time or from a camera or pointer position.
 * Most work alone, but SelfPositioner freezes and restarts a MouseRotator above it. AutoDestroy
 * and SquadronDestructionColor both end by returning their object to a pool when prefabDef is set
 * and by destroying it otherwise. Register ties the types, and the animator state hooks, to the
 * names they are known by.
 */
#include "5_kit/behaviours/SceneBehaviours.h"

#include "5_kit/behaviours/DevelopmentSketches.h"

#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorStateBehaviour.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/ExecuteEvents.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/ParticleEmitter.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/RenderFields.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/events/DialogController.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Velmora::InfoPanels {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// The descendant of `_root` (the root itself included) with that name, or none.
Engine::GameObject* Descendant(Engine::GameObject& _root, const std::string& _name) {
    // An empty name means the root itself, which lets a layout leave the field out to point at its
    // own object. The search goes depth first, so of two objects with the same name the one in the
    // earlier child's branch wins, even if the other lies nearer the root.
    if (_name.empty() || _root.Name() == _name) return &_root;
    for (std::size_t i = 0; i < _root.ChildCount(); ++i) {
        if (Engine::GameObject* found = Descendant(*_root.GetChild(i), _name)) return found;
    }
    return nullptr;
}

void ReadNames(Engine::FieldReader& _fields, std::string_view _name, std::vector<std::string>& _names) {
    const Engine::Json* list = _fields.Raw(_name);
    // An absent field or one of the wrong type leaves the names as they were; an empty list clears
    // them. Entries that are not strings are dropped without a report.
    if (list == nullptr) return;
    if (!list->is_array()) {
        _fields.Report(std::string(_name) + " should be a list of names");
        return;
    }
    _names.clear();
    for (const auto& item : *list)
        if (item.is_string()) _names.push_back(item.get<std::string>());
}

void ReadCurve(Engine::FieldReader& _fields, std::string_view _name, Engine::AnimationCurve& _curve) {
    const Engine::Json* raw = _fields.Raw(_name);
    if (raw == nullptr) return;
    std::string error;
    // The curve is replaced only after the whole value has parsed, so a faulty one is reported and
    // the previous curve stays in use.
    if (auto curve = Engine::AnimationCurve::FromJson(*raw, &error)) {
        _curve = std::move(*curve);
    } else {
        _fields.Report(std::string(_name) + ": " + error);
    }
}

// A named sound link, played; an unknown name is reported.
void PlayLink(const std::string& _name, Engine::GameObject* _source) {
    // An empty name means no sound is wanted and is not reported, so the enter and exit sounds can
    // be left out separately.
    if (_name.empty()) return;
    using namespace Tools::Audio;
    for (const WwiseEventLinkNames link : AllWwiseEventLinkNames()) {
        if (WwiseEventLinkNameText(link) == _name) {
            WwiseEventLinks::TriggerNamedLink(link, _source);
            return;
        }
    }
    Engine::PlatformLog::Assert("No sound link named \"" + _name + "\"");
}

// Moves an object by `_delta` along its own axes.
void MoveAlongOwnAxes(Engine::Transform& _transform, Engine::Vector3 _delta) {
    // The rotation turns the delta into world space first. For an object turned 90 degrees about
    // z, a delta of (1, 0, 0) moves it along the world's y axis.
    _transform.SetPosition(_transform.Position() + _transform.Rotation() * _delta);
}

// Runs from 0 up to the length and back again, for times from 0 on. With a length of 0.15, a time
// of 0.1 gives 0.1, and a time of 0.2 gives 0.15 - |0.2 - 0.15| = 0.1 on the way down.
float PingPong(float _t, float _length) {
    // fmod by zero would give NaN, which would then spread into the caller's scale.
    if (_length <= 0.0f) return 0.0f;
    const float cycle = std::fmod(_t, 2.0f * _length);
    return _length - std::abs(cycle - _length);
}

// --- Animator state hooks.

// Removes the animator's object when its state is left (an impact's last frame).
class ProjectileImpactAutodestruct : public Engine::AnimatorStateBehaviour {
public:
    void OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo&, int) override {
        // Takes the whole object the animator sits on, not just the animator, so the hook belongs
        // on effects that have nothing left to do after this state.
        Engine::EngineObject::Destroy(_animator.gameObject());
    }
};

// Starts its state at a random point (or a given one) the first time it is entered.
class RandomFrameStarter : public Engine::AnimatorStateBehaviour {
public:
    bool useSpecifiedPercent = false;
    float startingPercent = 0.0f;
    bool randomized = false;

    void Read(Engine::FieldReader& _fields) override {
        _fields.Read("useSpecifiedPercent", useSpecifiedPercent);
        _fields.Read("startingPercent", startingPercent);
    }
    void OnStateEnter(Engine::Animator& _animator, const Engine::AnimatorStateInfo& _state,
                      int _layer) override {
        if (randomized) return;
        // Set before Play, because Play targets this same state: should that enter it again, the
        // second entry returns above instead of picking another starting point.
        randomized = true;
        if (!useSpecifiedPercent) startingPercent = Engine::UnseededRandom::Value();
        // The starting point is a fraction of the state's length, so 0.25 begins a quarter of the
        // way in.
        _animator.Play(_state.name, _layer, startingPercent);
    }
};

// Plays a sound link when its state is entered and another when it is left.
class SoundTriggerBehaviour : public Engine::AnimatorStateBehaviour {
public:
    std::string soundIdEnter;
    std::string soundIdExit;

    void Read(Engine::FieldReader& _fields) override {
        _fields.Read("soundIdEnter", soundIdEnter);
        _fields.Read("soundIdExit", soundIdExit);
    }
    void OnStateEnter(Engine::Animator& _animator, const Engine::AnimatorStateInfo&, int) override {
        // The animator's object is passed as the source of the sound.
        PlayLink(soundIdEnter, &_animator.gameObject());
    }
    void OnStateExit(Engine::Animator& _animator, const Engine::AnimatorStateInfo&, int) override {
        PlayLink(soundIdExit, &_animator.gameObject());
    }
};

}  // namespace

// --- AutoDestroy

void AutoDestroy::Read(Engine::FieldReader& _fields) {
    // Starts from the present method. The number from the layout is cast without a range check,
    // and OnEnable treats a value matching neither of its two tests as a plain delay.
    int kind = static_cast<int>(method);
    if (_fields.Read("method", kind)) method = static_cast<DestructionMethod>(kind);
    // Layouts written before the field's rename still give it as "destroyAfter".
    _fields.Read("destroyAfter", destructionDelay);
    // Read after the old name, so in a layout that holds both this one wins.
    _fields.Read("destructionDelay", destructionDelay);
    _fields.Read("referenceParticleSystem", referenceParticleSystem);
}

// Each enabling starts the countdown from the beginning, which lets a pooled object be used again.
// A delay of exactly zero ends it here, before this call returns; other delays go through a
// routine.
void AutoDestroy::OnEnable() {
    // A countdown left from an earlier enabling would otherwise end the object too soon, alongside
    // the new one.
    if (deathCoroutine.IsRunning()) deathCoroutine.Stop();
    deathCoroutine = {};
    if (method == DestructionMethod::AfterDelay && destructionDelay == 0.0f) {
        DestroyNow();
        return;
    }
    float delay = destructionDelay;
    if (method == DestructionMethod::BasedOnParticleSystemDuration) {
        // The name is looked up from this object downwards; without a name the search for an
        // emitter starts at this object.
        const Engine::GameObject* holder = referenceParticleSystem.empty()
                                               ? &gameObject()
                                               : Descendant(gameObject(), referenceParticleSystem);
        const auto* particles =
            holder != nullptr ? holder->GetComponentInChildren<Engine::ParticleEmitter>(true) : nullptr;
        if (particles == nullptr) {
            Engine::PlatformLog::Assert("Reference particle system should not be null for object " +
                                        gameObject().Name());
            // With no emitter to measure, the object still goes, through a wait of zero seconds,
            // rather than staying for good.
            delay = 0.0f;
        } else {
            // Our emitters have no emission length of their own: a burst lasts one particle's life.
            delay = particles->lifetime;
        }
    }
    // A negative delay counts as zero.
    deathCoroutine = StartRoutine(CountDown(std::max(delay, 0.0f)));
}

Engine::Routine AutoDestroy::CountDown(float _seconds) {
    co_await Engine::WaitForSeconds(_seconds);
    DestroyNow();
}

void AutoDestroy::DestroyNow() {
    // With a definition set, the instance goes back to its pool. Without one, the object is
    // destroyed.
    if (const PrefabDefinition* pool = prefabDef) {
        pool->FreePrefabInstance(&gameObject(), false);
        SetEnabled(false);
        // Cleared once the instance is released, so that OnDestroy does not report it as still
        // held. Whoever takes the object from the pool has to set the field again, or the next
        // countdown destroys the object.
        prefabDef = nullptr;
        return;
    }
    Engine::EngineObject::Destroy(gameObject());
}

void AutoDestroy::OnDestroy() {
    // A definition still set here means the object was destroyed before DestroyNow could give it
    // back to the pool.
    if (prefabDef == nullptr) return;
    Engine::PlatformLog::Assert(
        "Autodestroy on \"" + gameObject().Name() +
        "\" was called but prefabDef is still defined and instance could not be released: \"" +
        prefabDef->Id() + "\"");
}

// --- Turning and swaying

void AutoRotate::Read(Engine::FieldReader& _fields) {
    _fields.Read("local", local);
    _fields.Read("rotationFactor", rotationFactor);
    _fields.Read("xAngleFactor", xAngleFactor);
    _fields.Read("yAngleFactor", yAngleFactor);
    _fields.Read("zAngleFactor", zAngleFactor);
}

void AutoRotate::Update() {
    // The factor is applied while time is summed, so changing it later alters the speed from then
    // on without a jump in the angle.
    time += Engine::Time::DeltaTime() * rotationFactor;
    // The rotation is computed whole from the summed time, replacing whatever was set in between.
    // With a rotationFactor of 2 and an xAngleFactor of 45, one second gives an x angle of 90.
    const Engine::Quaternion rotation =
        Engine::Quaternion::Euler(xAngleFactor * time, yAngleFactor * time, zAngleFactor * time);
    if (local) {
        transform().SetLocalRotation(rotation);
    } else {
        transform().SetRotation(rotation);
    }
}

void BattleShipIdleState::Read(Engine::FieldReader& _fields) {
    _fields.Read("rotationFactor", rotationFactor);
    _fields.Read("angleQuantity", angleQuantity);
}

void BattleShipIdleState::Update() {
    angle += Engine::Time::DeltaTime() * rotationFactor;
    // Each axis swings between minus and plus its angleQuantity, and a full sway takes 2 pi /
    // rotationFactor seconds. The x axis runs a quarter cycle apart from y and z, so the object
    // rocks in a loop instead of back and forth along one line.
    transform().SetLocalRotation(Engine::Quaternion::Euler(-std::sin(angle) * angleQuantity.x,
                                                           std::cos(angle) * angleQuantity.y,
                                                           std::cos(angle) * angleQuantity.z));
}

void MouseRotator::Read(Engine::FieldReader& _fields) {
    _fields.Read("angleQuantity", angleQuantity);
    _fields.Read("rotationFactor", rotationFactor);
    _fields.Read("deceleration", deceleration);
}

void MouseRotator::Update() {
    angle += Engine::Time::DeltaTime() * rotationFactor;
    // The slowing is applied per frame, not per second: at 0.99, 100 frames leave about 37 percent
    // of the speed. The clamp also holds with a deceleration of 1, so a factor above 1 drops to 1
    // after the first update. Negative factors skip this line and keep their speed.
    if (rotationFactor > 0.0f) rotationFactor = std::clamp(rotationFactor * deceleration, 0.0f, 1.0f);
    Engine::GameObject* parent = gameObject().Parent();
    if (parent == nullptr) return;
    // It is the parent that turns, not this object. The swing is off centre: with an x quantity of
    // 10 the x angle runs from 5 - 10 = -5 to 5 + 10 = 15, and y has the same spread.
    parent->transform().SetRotation(
        Engine::Quaternion::Euler(0.5f * angleQuantity.x - std::sin(angle) * angleQuantity.x,
                                  std::cos(angle) * angleQuantity.y + 0.5f * angleQuantity.y, 0.0f));
}

void MouseRotator::Freeze(Engine::Vector3 /*_poiPosition*/) {
    // Saved for Restart, which has to come before the next Freeze, since a second Freeze would
    // save the slowed speed instead.
    tempRotationFactor = rotationFactor;
    deceleration = 0.99f;
}

void MouseRotator::Restart() {
    // Without this the restored speed would start to fade again on the next update.
    deceleration = 1.0f;
    rotationFactor = tempRotationFactor;
}

void ModifyShip::Read(Engine::FieldReader& _fields) {
    _fields.Read("ship", ship);
}

void ModifyShip::ChangeRotation(float _value) {
    // The value is expected from 0 to 1, with 0.5 as level: 0 gives -90 degrees, 0.75 gives 45 and
    // 1 gives 90. An empty ship name turns this object itself.
    if (Engine::GameObject* turned = Descendant(gameObject(), ship))
        turned->transform().SetRotation(Engine::Quaternion::Euler((_value - 0.5f) * 180.0f, 0.0f, 0.0f));
}

void SwingScale::Update() {
    // The scale goes from 1 to 1.15 and back. Time is slowed to a quarter, so the peak comes after
    // 0.6 seconds and a full pulse takes 1.2.
    const float scale = 1.0f + PingPong(static_cast<float>(Engine::Time::TimeSinceStart()) * 0.25f, 0.15f);
    transform().SetLocalScale({scale, scale, scale});
}

// --- Cameras and pointer

void BehaviourDeactivator::Read(Engine::FieldReader& _fields) {
    ReadNames(_fields, "behaviourToDeactivate", behaviourToDeactivate);
}

void BehaviourDeactivator::SetAll(bool _enabled) {
    // The registry knows types by name only: a component of each named type, made once, tells
    // which components of the object they are.
    std::vector<std::type_index> types;
    for (const std::string& name : behaviourToDeactivate) {
        // A name the registry makes nothing for is skipped. The probe is freed at the end of its
        // turn, as its type is all that is kept.
        if (const std::unique_ptr<Engine::Component> probe = Engine::ComponentRegistry::Create(name))
            types.emplace_back(typeid(*probe));
    }
    Engine::GameObject& object = gameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Engine::Component* component = object.GetComponentAt(i);
        // This component passes over itself, so listing its own type cannot switch it off.
        if (component == nullptr || component == this) continue;
        // Types have to match exactly: a component derived from a named type is left alone.
        if (std::find(types.begin(), types.end(), std::type_index(typeid(*component))) != types.end())
            component->SetEnabled(_enabled);
    }
}

void CameraFacingBilboard::Read(Engine::FieldReader& _fields) {
    _fields.Read("amActive", amActive);
    _fields.Read("autoInit", autoInit);
}

void CameraFacingBilboard::Awake() {
    if (!autoInit) return;
    // With no main camera at this moment the handle is not set here, and Update does nothing while
    // it is empty, although amActive becomes true below.
    if (Engine::Camera* main = Engine::Camera::Main()) m_Camera = Engine::ObjectHandle<Engine::Camera>(*main);
    amActive = true;
}

void CameraFacingBilboard::Update() {
    const Engine::Camera* camera = m_Camera.Get();
    if (!amActive || camera == nullptr) return;
    const Engine::Transform& eye = camera->transform();
    // Looks along the camera's own direction rather than at its position, so objects at the edge
    // of the view lie parallel to the screen too, and several of them stay parallel to each other.
    transform().LookAt(transform().Position() + eye.Forward(), eye.Up());
}

void MouseParallax::Read(Engine::FieldReader& _fields) {
    _fields.Read("direction", direction);
    _fields.Read("amount", amount);
}

void MouseParallax::Update() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    // The depth is the camera's distance to the plane z = 0, for a camera looking along z: at z =
    // -10 the point is taken 10 units ahead.
    const Engine::Vector3 world =
        camera->ScreenToWorldPoint({pointer.x, pointer.y, -camera->transform().Position().z});
    // Widens the vertical movement by the screen's proportions, about 1.78 at 1920 by 1080. A
    // height of zero would divide by zero, so it counts as square.
    const float aspect = Engine::Screen::Height() > 0 ? static_cast<float>(Engine::Screen::Width()) /
                                                            static_cast<float>(Engine::Screen::Height())
                                                      : 1.0f;
    transform().SetLocalPosition(
        {world.x * amount * direction, world.y * amount * aspect * direction, transform().Position().z});
}

void Parallax::Read(Engine::FieldReader& _fields) {
    ReadNames(_fields, "l_scenesForeground", l_scenesForeground);
    ReadNames(_fields, "l_scenesDeep", l_scenesDeep);
    _fields.Read("f_foregroundDistance", f_foregroundDistance);
    _fields.Read("f_deepDistance", f_deepDistance);
}

void Parallax::Start() {
    v3_cameraLastPosition = transform().Position();
    Engine::GameObject* parent = gameObject().Parent();
    // The layers are searched for from the parent down, so siblings of this object are found;
    // without a parent the search is limited to its own branch.
    Engine::GameObject& root = parent != nullptr ? *parent : gameObject();
    const auto find = [&root](const std::vector<std::string>& _names,
                              std::vector<Engine::ObjectHandle<Engine::GameObject>>& _out) {
        // Names are turned into handles once, here, so names changed afterwards have no effect. A
        // name that finds nothing is left out without a report.
        _out.clear();
        for (const std::string& name : _names)
            if (Engine::GameObject* object = Descendant(root, name)) _out.emplace_back(*object);
    };
    find(l_scenesForeground, foreground);
    find(l_scenesDeep, deep);
}

void Parallax::Update() {
    const Engine::Vector3 position = transform().Position();
    // Movement since the previous update. The stored position is replaced straight after, or the
    // same movement would be counted again next frame.
    const Engine::Vector3 delta = position - v3_cameraLastPosition;
    v3_cameraLastPosition = position;
    const auto move = [&delta](std::vector<Engine::ObjectHandle<Engine::GameObject>>& _objects,
                               float _distance) {
        for (auto& handle : _objects)
            if (Engine::GameObject* object = handle.Get())
                MoveAlongOwnAxes(object->transform(), delta * _distance);
    };
    move(foreground, f_foregroundDistance);
    move(deep, f_deepDistance);
}

void Parallax_Object::Read(Engine::FieldReader& _fields) {
    _fields.Read("f_distance", f_distance);
}

void Parallax_Object::Start() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) return;
    c_camera = Engine::ObjectHandle<Engine::Camera>(*camera);
    v3_cameraLastPosition = camera->transform().Position();
    // The camera's depth at the start stays the divisor for good, even if the camera later moves
    // nearer or farther.
    f_camera_distance = v3_cameraLastPosition.z;
}

void Parallax_Object::Update() {
    const Engine::Camera* camera = c_camera.Get();
    // A camera at z = 0 on start would divide by zero below, so the object stays still.
    if (camera == nullptr || f_camera_distance == 0.0f) return;
    const Engine::Vector3 position = camera->transform().Position();
    const Engine::Vector3 delta = position - v3_cameraLastPosition;
    v3_cameraLastPosition = position;
    // The object follows in proportion to its distance: with an f_distance of 5 and a camera
    // starting at z = -10 the ratio is -0.5, so a camera step of 2 moves it by -1.
    MoveAlongOwnAxes(transform(), delta * (f_distance / f_camera_distance));
}

void SelfPositioner::Read(Engine::FieldReader& _fields) {
    _fields.Read("isFixed", isFixed);
    _fields.Read("zRange", zRange);
}

void SelfPositioner::Start() {
    if (isFixed) return;
    const Engine::Vector3 at = transform().Position();
    // Only the depth is drawn at random, between the two ends of zRange, and from the unseeded
    // source, so it differs from run to run whatever the run's seed.
    transform().SetPosition({at.x, at.y, Engine::UnseededRandom::Range(zRange.x, zRange.y)});
}

void SelfPositioner::OnPointerEnter(Engine::PointerEventData&) {
    if (Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>())
        animator->SetBool("hover", true);
    // The rotator above slows while the pointer rests here, and OnPointerExit restores its speed.
    // The two calls have to stay paired, since Restart relies on what Freeze saved.
    if (MouseRotator* rotator = gameObject().GetComponentInParent<MouseRotator>())
        rotator->Freeze(transform().LocalPosition());
    Engine::PlatformLog::Write(Engine::LogType::Log, "in");
}

void SelfPositioner::OnPointerExit(Engine::PointerEventData&) {
    if (Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>())
        animator->SetBool("hover", false);
    if (MouseRotator* rotator = gameObject().GetComponentInParent<MouseRotator>()) rotator->Restart();
    Engine::PlatformLog::Write(Engine::LogType::Log, "out");
}

// --- Counters, sounds, dialogs

void ShipPresenceIndicator::Read(Engine::FieldReader& _fields) {
    _fields.Read("shipCountText", shipCountText);
    _fields.Read("shipCount", shipCount);
}

void ShipPresenceIndicator::Init(int _shipCount) {
    shipCount = _shipCount;
    if (Engine::GameObject* holder = Descendant(gameObject(), shipCountText)) {
        // The number is written before the object may be hidden below. An empty shipCountText
        // means the text on this object.
        if (auto* text = holder->GetComponent<Engine::UIText>()) text->SetText(std::to_string(shipCount));
    }
    // A count of zero or less hides the whole indicator, and a later call with a positive count
    // shows it again.
    gameObject().SetActive(shipCount > 0);
}

void SoundTrigger::Read(Engine::FieldReader& _fields) {
    _fields.Read("soundId", soundId);
    _fields.Read("playAtAwake", playAtAwake);
}

void SoundTrigger::Awake() {
    if (playAtAwake) Play();
}

void SoundTrigger::Play() {
    PlayLink(soundId, &gameObject());
}

void SquadronDestructionColor::Read(Engine::FieldReader& _fields) {
    Engine::RenderFields::ReadColor(_fields, "targetColor", targetColor);
    _fields.Read("animationDuration", animationDuration);
    ReadCurve(_fields, "colorEvolution", colorEvolution);
    ReadCurve(_fields, "alphaEvolution", alphaEvolution);
}

// Starts the fade: until this has run, Update does nothing. The colour and duration given here
// replace those read from the layout, while the two curves stay as read.
void SquadronDestructionColor::InitAnimation(Engine::Color _targetColor, float _animationDuration,
                                             float _animationScale) {
    if (Engine::Animator* found = gameObject().GetComponent<Engine::Animator>())
        animator = Engine::ObjectHandle<Engine::Animator>(*found);
    if (Engine::SpriteRenderer* found = gameObject().GetComponent<Engine::SpriteRenderer>())
        spriteRenderer = Engine::ObjectHandle<Engine::SpriteRenderer>(*found);
    transform().SetLocalScale({_animationScale, _animationScale, _animationScale});
    initialColor = {1.0f, 1.0f, 1.0f, 1.0f};
    targetColor = _targetColor;
    animationDuration = _animationDuration;
    isInitialized = true;
}

void SquadronDestructionColor::Update() {
    if (!isInitialized || done) return;
    // Adds this frame's share of the duration: 0.5 seconds of a 2 second fade adds 0.25. A
    // duration of zero adds 1 per frame, so completion is 1 after the first frame and passes 1 on
    // the second.
    animationCompletion += animationDuration > 0.0f ? Engine::Time::DeltaTime() / animationDuration : 1.0f;
    // The animation is set to this position each frame, so its length follows animationDuration
    // and not the clip's own speed.
    if (Engine::Animator* playing = animator.Get()) playing->Play("Destruction", 0, animationCompletion);
    if (Engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
        // Unclamped, so a curve going above 1 may push the colour past the target.
        Engine::Color color = Engine::Color::LerpUnclamped(initialColor, targetColor,
                                                           colorEvolution.Evaluate(animationCompletion));
        // Replaces the blended alpha: a curve value of 0 is opaque and 1 is fully transparent,
        // whatever the alpha of the target colour.
        color.a = 1.0f - alphaEvolution.Evaluate(animationCompletion);
        sprite->color = color;
    }
    if (animationCompletion <= 1.0f) return;
    // Keeps a later update from releasing or destroying the object a second time.
    done = true;
    if (const PrefabDefinition* pool = prefabDef) {
        // Cleared before the release; the local pointer keeps the definition at hand for the call
        // below.
        prefabDef = nullptr;
        pool->FreePrefabInstance(&gameObject(), false);
        return;
    }
    Engine::EngineObject::Destroy(gameObject());
}

void TextSkipper::Start() {
    // A controller already set is kept; the search is for areas that were given none.
    if (dialogController) return;
    if (auto* found = Engine::SceneManager::FindFirstActive<Dialogs::DialogController>())
        dialogController = Engine::ObjectHandle<Dialogs::DialogController>(*found);
}

void TextSkipper::OnPointerClick(Engine::PointerEventData& _eventData) {
    // The click goes on to the click handler above the area (the dialog's listener, which keeps
    // the pace of reading on); only an area with none above reads on itself.
    Engine::GameObject* above = gameObject().Parent();
    // The search begins at the parent, because beginning at this object would find this very
    // handler again. A result other than null means some handler took the click, whichever button
    // it was.
    if (Engine::ExecuteEvents::ExecuteHierarchy<Engine::IPointerClickHandler>(
            above, _eventData, [](Engine::IPointerClickHandler& _handler, Engine::PointerEventData& _data) {
                _handler.OnPointerClick(_data);
            }) != nullptr)
        return;
    if (_eventData.button != Engine::PointerEventData::InputButton::Left) return;
    // The handle is asked again at each click, as the controller found at the start may be gone by
    // now.
    if (Dialogs::DialogController* dialog = dialogController.Get();
        dialog != nullptr && dialog->DialogIsActive())
        dialog->Continue(false);
}

// --- Registration

void SceneBehaviours::Register() {
    using Engine::ComponentRegistry;
    // BehaviourDeactivator's lists are resolved through these same names, so changing one here
    // makes it skip that type without a report.
    ComponentRegistry::Register<AutoDestroy>("AutoDestroy");
    ComponentRegistry::Register<AutoRotate>("AutoRotate");
    ComponentRegistry::Register<BattleShipIdleState>("BattleShipIdleState");
    ComponentRegistry::Register<BehaviourDeactivator>("BehaviourDeactivator");
    ComponentRegistry::Register<CameraFacingBilboard>("CameraFacingBilboard");
    ComponentRegistry::Register<MouseParallax>("MouseParallax");
    ComponentRegistry::Register<MouseRotator>("MouseRotator");
    ComponentRegistry::Register<ModifyShip>("ModifyShip");
    ComponentRegistry::Register<Parallax>("Parallax");
    ComponentRegistry::Register<Parallax_Object>("Parallax_Object");
    ComponentRegistry::Register<SelfPositioner>("SelfPositioner");
    ComponentRegistry::Register<ShipPresenceIndicator>("ShipPresenceIndicator");
    ComponentRegistry::Register<SoundTrigger>("SoundTrigger");
    ComponentRegistry::Register<SquadronDestructionColor>("SquadronDestructionColor");
    ComponentRegistry::Register<SwingScale>("SwingScale");
    ComponentRegistry::Register<TextSkipper>("TextSkipper");
    ComponentRegistry::Register<IncrementRenderQueue>("IncrementRenderQueue");
    ComponentRegistry::Register<TrackMouseMovement>("TrackMouseMovement");
    RegisterDevelopmentSketches();
    using Engine::AnimatorStateBehaviourRegistry;
    // The state hooks go into a registry of their own. Their classes are local to this file, so
    // these lines are what makes them reachable from elsewhere.
    AnimatorStateBehaviourRegistry::Register<ProjectileImpactAutodestruct>("ProjectileImpactAutodestruct");
    AnimatorStateBehaviourRegistry::Register<RandomFrameStarter>("RandomFrameStarter");
    AnimatorStateBehaviourRegistry::Register<SoundTriggerBehaviour>("SoundTriggerBehaviour");
}

}  // namespace Velmora::InfoPanels
