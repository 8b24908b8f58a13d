// The scripted camera sequences of the space scene: the hyperspace jump, the folder opening and
// dive, the command centre's wall and the fight hand-off.
#include "6_screens/space/StellarSystemController.h"

#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UnseededRandom.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/PostProcessingController.h"
#include "4_game/fight/flow/FightController.h"
#include "5_kit/rendering/CameraHelpers.h"
#include "6_screens/space/SpaceEases.h"

#include <memory>

namespace Velmora::Space {

namespace {

using Tools::Audio::WwiseEventLinkNames;
void PlayLink(WwiseEventLinkNames _link) {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(_link);
}

// A tween of x from 0 to 1 over `_duration` that hands the eased value to `_step`.
Engine::TweenHandle Progress(float _duration, std::function<float(float)> _ease,
                             std::function<void(float)> _step) {
    // The getter and the setter are separate closures that must see the same value, and that value
    // has to outlive this function, hence the shared pointer.
    auto x = std::make_shared<float>(0.0f);
    Engine::TweenHandle tween =
        Engine::Tweens::To([x] { return *x; },
                           [x, ease = std::move(_ease), step = std::move(_step)](float _x) {
                               *x = _x;
                               // A null ease hands the step the plain linear progress.
                               step(ease ? ease(_x) : _x);
                           },
                           1.0f, _duration);
    // The curve is already applied in the setter, so the tween itself has to stay linear or the
    // value would be eased twice.
    tween.SetEase(Engine::Ease::Linear);
    return tween;
}

// Shakes a transform's local position around where it stood when the shake began, fading out.
Engine::TweenHandle Shake(Engine::GameObject* _object, float _duration, float _strength) {
    // A missing object still yields a tween of the same length, so a sequence keeps its timing and
    // needs no special case.
    if (_object == nullptr) return Progress(_duration, nullptr, [](float) {});
    Engine::ObjectHandle<Engine::GameObject> handle(*_object);
    auto origin = std::make_shared<std::optional<Engine::Vector3>>();
    return Progress(_duration, nullptr, [handle, origin, _strength](float _x) {
        Engine::GameObject* object = handle.Get();
        if (object == nullptr) return;
        Engine::Transform& transform = object->transform();
        // The resting place is read on the first step and not when the tween is built, because a
        // sequence may start the shake seconds later, when the object has moved.
        if (!origin->has_value()) *origin = transform.LocalPosition();
        // The reach shrinks linearly: a strength of 0.2 allows 0.2 each way at the start and 0.1
        // halfway.
        const float amount = _strength * (1.0f - _x);
        const Engine::Vector3 offset{Engine::UnseededRandom::Range(-1.0f, 1.0f) * amount,
                                     Engine::UnseededRandom::Range(-1.0f, 1.0f) * amount, 0.0f};
        // The last step sets the exact starting place, so no random offset remains.
        transform.SetLocalPosition(_x >= 1.0f ? **origin : **origin + offset);
    });
}

Engine::GameObject* ObjectOf(Rendering::PerspectiveCameraFieldMaintainer* _field) {
    return _field != nullptr ? &_field->gameObject() : nullptr;
}

}  // namespace

// --- Helpers

void StellarSystemController::SetSwirl(const SwirlState& _state) {
    // The state is stored even when no effect is connected; JoinSceneEffects sends it on later.
    // Tweens start from this stored copy.
    swirl = _state;
    if (onSwirlChanged) onSwirlChanged(swirl);
}

// The angle the camera was set up with, not the one a running sequence has given it, so sequences
// can return to it. Without a camera it is 60 degrees.
float StellarSystemController::SpaceTargetFieldOfView() const {
    Rendering::PerspectiveCameraFieldMaintainer* field = systemCamera.Get();
    return field != nullptr ? field->OriginalTargetFOV() : 60.0f;
}

void StellarSystemController::SetSpaceFieldOfView(float _degrees) {
    if (Rendering::PerspectiveCameraFieldMaintainer* field = systemCamera.Get())
        field->SetFieldOfView(_degrees);
}

// A value left out keeps its current setting. Giving at least one also turns controlBloom on, and
// nothing here turns it off again.
void StellarSystemController::SetBloom(bool _enabled, std::optional<float> _intensity,
                                       std::optional<float> _threshold, std::optional<float> _radius) {
    UI::PostProcessingController* post = spaceCameraPostProcessingController.Get();
    if (post == nullptr) return;
    post->enableBloom = _enabled;
    if (_intensity || _threshold || _radius) post->controlBloom = true;
    if (_intensity) post->bloom.intensity = *_intensity;
    if (_threshold) post->bloom.threshold = *_threshold;
    if (_radius) post->bloom.radius = *_radius;
}

// A null camera becomes an empty handle, so passing null takes that camera out of the later shakes
// and wall moves.
void StellarSystemController::SetWallCameras(Rendering::PerspectiveCameraFieldMaintainer* _wall,
                                             Rendering::PerspectiveCameraFieldMaintainer* _characters,
                                             Rendering::PerspectiveCameraFieldMaintainer* _pod) {
    const auto handle = [](Rendering::PerspectiveCameraFieldMaintainer* _field) {
        return _field != nullptr ? Engine::ObjectHandle<Rendering::PerspectiveCameraFieldMaintainer>(*_field)
                                 : Engine::ObjectHandle<Rendering::PerspectiveCameraFieldMaintainer>{};
    };
    wallCamera = handle(_wall);
    charaCamera = handle(_characters);
    podCamera = handle(_pod);
}

// --- The jump

void StellarSystemController::MoveIntoInterstice(Callback _callback, float _travelDuration) {
    // Plays the departure on one timeline: reticle and warm-up at 0 s, swirl opening at 1 s,
    // camera push at 1.15 s, widening view at 1.55 s, end at 2.3 s. The flag is what allows
    // MoveFromInterstice to run afterwards.
    inInterstice = true;
    // An earlier jump sequence would go on driving the same swirl and field of view, so it is
    // stopped first.
    intersticeAnimation.Kill();
    if (Engine::GameObject* particles = particleInterstice.Get()) particles->SetActive(false);
    // Starts from a fresh state, not from the stored one, so radii and colour left by an earlier
    // jump do not carry over.
    SwirlState start;
    start.enabled = true;
    start.fadingRadiusOut = 0.5f;
    SetSwirl(start);
    SetBloom(true);
    const SystemAmbianceDefinition* system = AmbianceDefinition();
    // Kept in a member because the arrival blends from this colour, and by then the ambiance may
    // be that of another system.
    currentColor = system != nullptr ? system->SkyboxTint() : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Camera* camera = SystemCamera();
    Engine::Transform* cameraTransform = camera != nullptr ? &camera->gameObject().transform() : nullptr;
    const Engine::Vector3 pushFrom =
        cameraTransform != nullptr ? cameraTransform->LocalPosition() : Engine::Vector3{};
    // Position and rotation are both local, so the push runs along the camera's view in its
    // parent's space, the space SetLocalPosition works in.
    const Engine::Vector3 pushTo =
        cameraTransform != nullptr
            ? pushFrom + cameraTransform->LocalRotation() * Engine::Vector3::Forward() * leaveDistance
            : Engine::Vector3{};
    // The steps run over several seconds, so they hold handles and skip their work if the object
    // is gone.
    Engine::ObjectHandle<Engine::Camera> cameraHandle = camera != nullptr
                                                            ? Engine::ObjectHandle<Engine::Camera>(*camera)
                                                            : Engine::ObjectHandle<Engine::Camera>{};
    Engine::ObjectHandle<Engine::GameObject> reticle = intersticeReticle;
    Engine::ObjectHandle<Engine::GameObject> particles = particleInterstice;

    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // The fade further down leaves the reticle active at alpha 0, so each jump has to restore
    // alpha 1 before showing it.
    sequence.InsertCallback(0.0f, [reticle] {
        if (Engine::GameObject* object = reticle.Get()) {
            if (auto* group = object->GetComponent<Engine::CanvasGroup>()) group->alpha = 1.0f;
            object->SetActive(true);
        }
        PlayLink(WwiseEventLinkNames::Interstice_Warmup);
    });
    // The swirl opens after a 1 s wait.
    sequence.Insert(1.0f, Progress(0.15f, nullptr, [this](float _x) {
                        // Each swirl tween copies the stored state, changes its own fields and
                        // sends the whole back. Tweens that overlap on different fields therefore
                        // do not undo each other.
                        SwirlState state = swirl;
                        state.swirlRadius = Eases::Lerp(0.0f, 0.4f, _x);
                        state.fadingRadiusOut = Eases::Lerp(0.5f, 0.25f, _x);
                        SetSwirl(state);
                    }));
    // Both shakes last from 1 s to 1.75 s, the characters at half the wall's strength, and so
    // overlap the start of the camera push.
    sequence.Insert(1.0f, Shake(ObjectOf(wallCamera.Get()), 0.75f, 0.2f));
    sequence.Insert(1.0f, Shake(ObjectOf(charaCamera.Get()), 0.75f, 0.1f));
    sequence.InsertCallback(1.0f, [] { PlayLink(WwiseEventLinkNames::Interstice_In); });
    // The 1 s wait plus the 0.15 s opening of the swirl. The later steps are counted from here, so
    // changing it shifts them together, but not the steps placed at 1 s.
    const float length = 1.15f;
    sequence.Insert(length, Progress(0.75f, nullptr, [cameraHandle, pushFrom, pushTo](float _x) {
                        if (Engine::Camera* target = cameraHandle.Get())
                            target->gameObject().transform().SetLocalPosition(
                                Engine::Vector3::Lerp(pushFrom, pushTo, _x));
                    }));
    sequence.InsertCallback(length, [] { PlayLink(WwiseEventLinkNames::Interstice_Speed); });
    // The two quarter seconds cancel out: the reticle fades and grows from 1.15 s to 1.4 s, along
    // with the first part of the push.
    sequence.Insert(
        length + 0.25f - 0.25f, Progress(0.25f, nullptr, [reticle](float _x) {
            Engine::GameObject* object = reticle.Get();
            if (object == nullptr) return;
            if (auto* group = object->GetComponent<Engine::CanvasGroup>()) group->alpha = 1.0f - _x;
            object->transform().SetLocalScale(Engine::Vector3::One() * Eases::Lerp(1.0f, 1.5f, _x));
        }));
    // Runs at 1.25 s. The camera is already moving by then, about 13 percent of the way (0.1 s of
    // 0.75 s), so its position is read inside the callback and the particles land straight ahead
    // of it.
    sequence.InsertCallback(length + 0.25f - 0.15f, [cameraHandle, particles] {
        Engine::GameObject* object = particles.Get();
        Engine::Camera* target = cameraHandle.Get();
        if (object == nullptr || target == nullptr) return;
        const Engine::Transform& transform = target->gameObject().transform();
        object->transform().SetLocalPosition(
            transform.LocalPosition() + transform.LocalRotation() * Engine::Vector3::Forward() * 15000.0f);
        object->SetActive(true);
    });
    // Read once while the sequence is built; the widening to 100 degrees then runs from 1.55 s to
    // 1.8 s.
    const float target = SpaceTargetFieldOfView();
    sequence.Insert(length + 0.25f + 0.15f, Progress(0.25f, nullptr, [this, target](float _x) {
                        SetSpaceFieldOfView(Eases::Lerp(target, 100.0f, _x));
                    }));
    // Picks up the radius of 0.4 where the opening tween left it, so there is no jump, and reaches
    // 2.0 at 2.3 s. The colour goes from white to the departure tint over the same curve: at an
    // eased value of 0.5 the radius is 1.2.
    sequence.Insert(length + 0.25f + 0.15f, Progress(0.75f, Eases::OutCirc, [this](float _x) {
                        SwirlState state = swirl;
                        state.swirlRadius = Eases::Lerp(0.4f, 2.0f, _x);
                        state.swirlColor = Engine::Color::Lerp({1.0f, 1.0f, 1.0f, 1.0f}, currentColor, _x);
                        SetSwirl(state);
                    }));
    // The end of the animation (2.3 s), then the travel.
    const float end = length + 0.25f + 0.15f + 0.75f;
    // The fade left the reticle at 1.5 times its size. It is invisible now, so the scale can be
    // reset unseen for the next jump.
    sequence.InsertCallback(end, [this, reticle] {
        if (Engine::GameObject* object = reticle.Get())
            object->transform().SetLocalScale(Engine::Vector3::One());
        HideFrontObject();
    });
    // The travel time is added after the animation: a travel of 1.5 s calls back at 3.8 s. The
    // swirl stays at its final state meanwhile.
    if (_callback) sequence.InsertCallback(end + _travelDuration, std::move(_callback));
    intersticeAnimation = sequence;
}

// Needs a MoveIntoInterstice before it. Otherwise it returns at once, and _callback is not called.
void StellarSystemController::MoveFromInterstice(Callback _callback) {
    if (!inInterstice) return;
    intersticeAnimation.Kill();
    // Keeps the colour the departure reached but sets the radii outright, so the arrival starts
    // from a full swirl even if the departure was cut short.
    SwirlState start = swirl;
    start.enabled = true;
    start.fadingRadiusIn = 0.0f;
    start.swirlRadius = 2.0f;
    start.fadingRadiusOut = 1.0f;
    SetSwirl(start);
    const SystemAmbianceDefinition* system = AmbianceDefinition();
    const Engine::Color tint =
        system != nullptr ? system->SkyboxTint() : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    // Copied now, so the blend has a fixed start whatever happens to the member while the tween
    // runs.
    const Engine::Color from = currentColor;
    Engine::ObjectHandle<Engine::GameObject> particles = particleInterstice;
    Engine::Camera* camera = SystemCamera();
    Engine::ObjectHandle<Engine::Camera> cameraHandle = camera != nullptr
                                                            ? Engine::ObjectHandle<Engine::Camera>(*camera)
                                                            : Engine::ObjectHandle<Engine::Camera>{};

    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // The particles are placed again because the camera may have moved during the travel; this
    // time they stand 25000 units ahead, against 15000 on departure.
    sequence.InsertCallback(0.0f, [particles, cameraHandle] {
        Engine::GameObject* object = particles.Get();
        Engine::Camera* target = cameraHandle.Get();
        if (object != nullptr && target != nullptr) {
            const Engine::Transform& transform = target->gameObject().transform();
            object->SetActive(true);
            object->transform().SetLocalPosition(transform.LocalPosition() + transform.LocalRotation() *
                                                                                 Engine::Vector3::Forward() *
                                                                                 25000.0f);
        }
        PlayLink(WwiseEventLinkNames::Interstice_Out);
    });
    // The colour takes two half-second steps, departure tint to arrival tint and then to white.
    // They follow one another because both write swirlColor.
    sequence.Insert(0.0f, Progress(0.5f, nullptr, [this, from, tint](float _x) {
                        SwirlState state = swirl;
                        state.swirlColor = Engine::Color::Lerp(from, tint, _x);
                        SetSwirl(state);
                    }));
    sequence.Insert(0.5f, Progress(0.5f, nullptr, [this, tint](float _x) {
                        SwirlState state = swirl;
                        state.swirlColor = Engine::Color::Lerp(tint, {1.0f, 1.0f, 1.0f, 1.0f}, _x);
                        SetSwirl(state);
                    }));
    // Opens the swirl from the inside over the full second, quickly at first: halfway through,
    // OutCubic already gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
    sequence.Insert(0.0f, Progress(1.0f, Eases::OutCubic, [this](float _x) {
                        SwirlState state = swirl;
                        state.fadingRadiusIn = _x;
                        SetSwirl(state);
                    }));
    const float target = SpaceTargetFieldOfView();
    // Starts at the 100 degrees where the departure ended and is back at the camera's own angle
    // after a quarter second.
    sequence.Insert(0.0f, Progress(0.25f, nullptr, [this, target](float _x) {
                        SetSpaceFieldOfView(Eases::Lerp(100.0f, target, _x));
                    }));
    // At 1 s the three swirl tweens have reached their ends, so switching the effect off here does
    // not cut a fade short. The exit listener is told after swirl and bloom are off.
    sequence.InsertCallback(1.0f, [this] {
        SwirlState state = swirl;
        state.enabled = false;
        state.swirlRadius = 0.0f;
        SetSwirl(state);
        // Without values, this changes just the on/off switch and leaves the bloom numbers as they
        // are.
        SetBloom(false);
        if (onIntersticeExited) onIntersticeExited();
    });
    if (_callback) sequence.InsertCallback(1.0f, std::move(_callback));
    // The flag falls at completion, not at the start, so a second call during the arrival passes
    // the check above and begins the arrival again.
    sequence.OnComplete([this] { inInterstice = false; });
    intersticeAnimation = sequence;
}

// --- Folders

void StellarSystemController::MoveToOpeningFolderAnchor() {
    // An active sun replacement holder means the folder is at the sun; a missing or inactive one
    // means a planet. MoveIntoFolder decides the same way.
    Engine::GameObject* replacement = sunReplacementPrefabHolder.Get();
    if (replacement != nullptr && replacement->ActiveSelf()) {
        MoveToOpeningSunFolderAnchor();
    } else {
        MoveToOpeningPlanetFolderAnchor();
    }
}

// Without the opening node it returns before stopping anything, so a transition already under way
// goes on.
void StellarSystemController::MoveToOpeningSunFolderAnchor() {
    Engine::GameObject* node = spaceCameraSunFolderOpeningPosition.Get();
    if (node == nullptr) return;
    transitionAnimation.Kill();
    Engine::Camera* camera = SystemCamera();
    if (camera == nullptr) return;
    Engine::ObjectHandle<Engine::Camera> cameraHandle(*camera);
    Engine::ObjectHandle<Engine::GameObject> opening(*node);
    const Engine::Vector3 from = camera->gameObject().transform().Position();
    // The position starts from where the camera is, but the rotation starts from the current
    // anchor's orientation turned into world space, not from the camera's present one.
    const Engine::Quaternion start = gameObject().transform().Rotation() * AnchorOrientation();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.Insert(
        0.0f, Progress(transitionDuration, Eases::OutCubic, [cameraHandle, opening, from, start](float _x) {
            Engine::Camera* target = cameraHandle.Get();
            Engine::GameObject* openingNode = opening.Get();
            if (target == nullptr || openingNode == nullptr) return;
            Engine::Transform& transform = target->gameObject().transform();
            // The node's pose is read on each step, so the camera still arrives exactly on it if
            // the node moves during the transition.
            transform.SetPosition(Engine::Vector3::Lerp(from, openingNode->transform().Position(), _x));
            transform.SetRotation(Engine::Quaternion::Slerp(start, openingNode->transform().Rotation(), _x));
        }));
    transitionAnimation = sequence;
}

void StellarSystemController::MoveToOpeningPlanetFolderAnchor() {
    Engine::GameObject* node = spaceCameraPlanetFolderOpeningPosition.Get();
    if (node == nullptr) return;
    // The same move towards the planet's opening node.
    std::swap(spaceCameraSunFolderOpeningPosition, spaceCameraPlanetFolderOpeningPosition);
    // The swap works because this call takes its own handle to the node before it returns; the
    // tween no longer looks at the member afterwards.
    MoveToOpeningSunFolderAnchor();
    // The members have to be put back at once: PlaceFolder and the dive read them too and would
    // otherwise mix up sun and planet.
    std::swap(spaceCameraSunFolderOpeningPosition, spaceCameraPlanetFolderOpeningPosition);
}

// The running sequence is returned so that the caller can hang its own callbacks on it, as
// FolderEnter does.
Engine::SequenceHandle StellarSystemController::MoveIntoFolder() {
    Engine::GameObject* replacement = sunReplacementPrefabHolder.Get();
    return replacement != nullptr && replacement->ActiveSelf() ? MoveIntoSunFolder() : MoveIntoPlanetFolder();
}

Engine::SequenceHandle StellarSystemController::MoveIntoSunFolder() {
    return MoveIntoFolder(spaceCameraSunFolderOpeningPosition.Get(), spaceCameraIntoSunFolderPosition.Get());
}

Engine::SequenceHandle StellarSystemController::MoveIntoPlanetFolder() {
    return MoveIntoFolder(spaceCameraPlanetFolderOpeningPosition.Get(),
                          spaceCameraIntoPlanetFolderPosition.Get());
}

// Turns the camera towards the folder (0 to 1 s), shakes it (1 to 2 s), dives with a roll (from 2
// s) and tears the view open (2.4 to 2.55 s), while the bloom grows.
Engine::SequenceHandle StellarSystemController::MoveIntoFolder(Engine::GameObject* _before,
                                                               Engine::GameObject* _into) {
    transitionAnimation.Kill();
    SetBloom(true, SYSTEM_BLOOM_INTENSITY, SYSTEM_BLOOM_THRESHOLD, SYSTEM_BLOOM_RADIUS);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    Engine::Camera* camera = SystemCamera();
    if (_before == nullptr || _into == nullptr || camera == nullptr) {
        // With a node or the camera missing, an empty interval of the full length stands in, so
        // callbacks timed from the duration still come at the usual moment.
        sequence.AppendInterval(3.25f);
        transitionAnimation = sequence;
        return sequence;
    }
    // Moved to the goal now and switched on at 0.9 s, just before the shake.
    if (Engine::GameObject* particles = particleFolder.Get())
        particles->transform().SetPosition(_into->transform().Position());
    Engine::ObjectHandle<Engine::Camera> cameraHandle(*camera);
    // The turn starts from the opening node's rotation, not the camera's. The camera is expected
    // to have arrived there through MoveToOpeningFolderAnchor; from elsewhere it would snap round
    // on the first step.
    const Engine::Quaternion beforeRotation = _before->transform().Rotation();
    const Engine::Quaternion intoRotation = _into->transform().Rotation();
    const Engine::Vector3 intoPosition = _into->transform().Position();
    // Builds a step function for a given pair of rotations; the turn towards the folder and the
    // later roll both use it.
    const auto rotate = [cameraHandle](Engine::Quaternion _from, Engine::Quaternion _to) {
        return [cameraHandle, _from, _to](float _x) {
            if (Engine::Camera* target = cameraHandle.Get())
                target->gameObject().transform().SetRotation(Engine::Quaternion::Slerp(_from, _to, _x));
        };
    };
    sequence.Insert(0.0f, Progress(1.0f, Eases::OutCubic, rotate(beforeRotation, intoRotation)));
    Engine::ObjectHandle<Engine::GameObject> particles = particleFolder;
    sequence.InsertCallback(0.9f, [particles] {
        if (Engine::GameObject* object = particles.Get()) object->SetActive(true);
        PlayLink(WwiseEventLinkNames::Interstice_In);
    });
    // Up to 100 units each way, fading to nothing by 2 s. The final step restores the camera's
    // local position, right when the dive begins.
    sequence.Insert(1.0f, Shake(&camera->gameObject(), 1.0f, 100.0f));
    const float target = SpaceTargetFieldOfView();
    // Brings whatever angle the camera was set up with to 60 degrees, the value from which the
    // last widening starts.
    sequence.Insert(1.0f, Progress(1.0f, nullptr, [this, target](float _x) {
                        SetSpaceFieldOfView(Eases::Lerp(target, 60.0f, _x));
                    }));
    // Overlaps the dive and outlasts it, ending at 2.8 s. Halfway, at 2.3 s, the intensity is 7.5,
    // the threshold 0.5 and the radius 5.82. These values stay until ResetFolderEffects sets them
    // back.
    sequence.Insert(1.8f, Progress(1.0f, nullptr, [this](float _x) {
                        SetBloom(true, Eases::Lerp(5.0f, 10.0f, _x), Eases::Lerp(1.0f, 0.0f, _x),
                                 Eases::Lerp(4.64f, 7.0f, _x));
                    }));
    sequence.InsertCallback(1.9f, [] { PlayLink(WwiseEventLinkNames::Interstice_Speed); });
    // Filled on the dive's first step, because the sequence is built two seconds earlier and the
    // camera may still be on its way to the opening node then.
    auto moveFrom = std::make_shared<std::optional<Engine::Vector3>>();
    sequence.Insert(2.0f, Progress(0.4f, Eases::Flash, [cameraHandle, moveFrom, intoPosition](float _x) {
                        Engine::Camera* diving = cameraHandle.Get();
                        if (diving == nullptr) return;
                        Engine::Transform& transform = diving->gameObject().transform();
                        if (!moveFrom->has_value()) *moveFrom = transform.Position();
                        transform.SetPosition(Engine::Vector3::Lerp(**moveFrom, intoPosition, _x));
                    }));
    // A quarter turn about the view axis. The Euler rotation stands on the right of the product,
    // so it acts in the camera's own axes. It begins at the rotation where the first turn stopped.
    sequence.Insert(
        2.0f, Progress(0.5f, nullptr,
                       rotate(intoRotation, intoRotation * Engine::Quaternion::Euler(0.0f, 0.0f, 90.0f))));
    // Starts as the move ends. A perspective view has to stay below 180 degrees, so 179 stretches
    // the picture about as far as it can go.
    sequence.Insert(2.4f, Progress(0.15f, nullptr, [this](float _x) {
                        SetSpaceFieldOfView(Eases::Lerp(60.0f, 179.0f, _x));
                    }));
    // Does nothing itself, but marks 3.25 s as the end, past the last tween at 2.8 s. FolderEnter
    // counts back from that length, so removing it would make its callback come earlier.
    sequence.InsertCallback(3.25f, [] {});
    transitionAnimation = sequence;
    return sequence;
}

// Undoes what the dive left behind: active particles, strong bloom and a field of view of 179
// degrees. Bloom comes back on except on mobile, where it is switched off but still gets the
// system values.
void StellarSystemController::ResetFolderEffects() {
    if (Engine::GameObject* particles = particleFolder.Get()) particles->SetActive(false);
    SetBloom(!Tools::PlatformOverride::IsMobile(), SYSTEM_BLOOM_INTENSITY, SYSTEM_BLOOM_THRESHOLD,
             SYSTEM_BLOOM_RADIUS);
    SetSpaceFieldOfView(SpaceTargetFieldOfView());
    // The dive ends at the folder with the camera rolled by 90 degrees, so the camera is sent back
    // to the anchor it belongs to.
    MoveToAnchor(anchorCurrentIndex, true);
}

// --- The wall, on unscaled time

void StellarSystemController::ApplyWallFieldOfView(float _x, bool _hiding) {
    // Progress 1 means the hidden angle when hiding and the camera's own angle when showing. The
    // angle is computed from these two ends, never from the current one, so repeated calls do not
    // drift. Cameras that were not set are skipped.
    const auto apply = [_x, _hiding](Rendering::PerspectiveCameraFieldMaintainer* _field, float _hidden) {
        if (_field == nullptr) return;
        const float target = _field->OriginalTargetFOV();
        _field->SetFieldOfView(_hiding ? Eases::Lerp(target, _hidden, _x) : Eases::Lerp(_hidden, target, _x));
    };
    apply(wallCamera.Get(), HIDDEN_WALL_FOV);
    apply(charaCamera.Get(), HIDDEN_CHARACTERS_FOV);
    apply(podCamera.Get(), HIDDEN_POD_FOV);
}

void StellarSystemController::HideCCWall(Callback _callback) {
    // Hiding and showing drive the same cameras, so whichever was running is stopped before the
    // other starts.
    ccWallAnimation.Kill();
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    // Unscaled time lets the wall move while game time is slowed or stopped.
    sequence.SetUpdate(true);
    sequence.Insert(0.0f, Progress(1.0f, nullptr, [this](float _x) { ApplyWallFieldOfView(_x, true); }));
    if (_callback) sequence.OnComplete(std::move(_callback));
    ccWallAnimation = sequence;
}

// Starts from the hidden angle whatever the cameras show at the time, and takes half as long as
// hiding.
void StellarSystemController::ShowCCWall(bool _instant) {
    ccWallAnimation.Kill();
    if (_instant) {
        // Applies the end of the showing move directly: progress 1 without hiding is each camera's
        // original angle.
        ApplyWallFieldOfView(1.0f, false);
        return;
    }
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.SetUpdate(true);
    sequence.Insert(0.0f, Progress(0.5f, nullptr, [this](float _x) { ApplyWallFieldOfView(_x, false); }));
    ccWallAnimation = sequence;
}

// --- The fight hand-off

Engine::Quaternion StellarSystemController::GetCameraRotation_systemMode() const {
    // In system mode the content holder's pose stands for the camera's. Without a holder the pair
    // of getters gives the identity rotation and the origin.
    const Engine::Transform* content = POIContentHolderTransform();
    return content != nullptr ? content->Rotation() : Engine::Quaternion::Identity();
}

Engine::Vector3 StellarSystemController::GetCameraPosition_systemMode() const {
    const Engine::Transform* content = POIContentHolderTransform();
    return content != nullptr ? content->Position() : Engine::Vector3{};
}

Engine::Quaternion StellarSystemController::GetCameraRotationRelativeToBsHolder() const {
    const Engine::GameObject* holder = poiBattleshipHolder.Get();
    const Engine::Quaternion holderRotation =
        holder != nullptr ? holder->transform().Rotation() : Engine::Quaternion::Identity();
    // Multiplying the holder's rotation by this result gives the camera's rotation again. With the
    // holder turned 30 degrees about an axis and the camera 90 about the same one, the result is
    // 60.
    return holderRotation.Inverse() * GetCameraRotation_systemMode();
}

Engine::Vector3 StellarSystemController::GetCameraPositionRelativeToBsHolder() const {
    const Engine::GameObject* holder = poiBattleshipHolder.Get();
    // The inverse transform takes out the holder's position, rotation and scale. For an unturned,
    // unscaled holder at x = 10 and a camera at x = 10, z = -50, the result is x = 0, z = -50.
    // Without a holder the world position is returned.
    return holder != nullptr ? holder->transform().InverseTransformPoint(GetCameraPosition_systemMode())
                             : GetCameraPosition_systemMode();
}

// Works out where the fight's root belongs and stores it in fightRootPose; no object is moved
// here. If either holder is missing, the stored pose stays as it was.
void StellarSystemController::MoveFightToSystemView() {
    const Engine::GameObject* holder = poiBattleshipHolder.Get();
    const Engine::Transform* content = POIContentHolderTransform();
    if (holder == nullptr || content == nullptr) return;
    Fight::FightController* fight = Fight::FightController::Instance();
    POIAnchor pose;
    // The half turn stands on the left, so it is applied after the holder's rotation and about the
    // content's up axis in world space. A holder turned 90 degrees about that axis gives 270.
    pose.orientation = Engine::Quaternion::AngleAxis(180.0f, content->Up()) * holder->transform().Rotation();
    // The enemy anchor's offset is added in world axes. Without a running fight the root stands
    // exactly at the battleship holder.
    pose.position = holder->transform().Position() +
                    (fight != nullptr ? fight->EnemyAnchorRelativePosition() : Engine::Vector3{});
    fightRootPose = pose;
}

// Phase 0 gives the system's intensity, 1 the fight's and 0.5 the mean of the two. Threshold,
// radius and the bloom switch are left alone.
void StellarSystemController::LerpPostProcessingFromSystemToFight(float _phase) {
    if (UI::PostProcessingController* post = spaceCameraPostProcessingController.Get()) {
        post->controlBloom = true;
        post->bloom.intensity = Eases::Lerp(SYSTEM_BLOOM_INTENSITY, FIGHT_BLOOM_INTENSITY, _phase);
    }
}

}  // namespace Velmora::Space
