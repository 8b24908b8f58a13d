#pragma once

#include "1_foundation/engine/AnimationCurve.h"
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

#include <string>
#include <vector>

namespace Velmora::Engine {
class Animator;
class Camera;
class GameObject;
class SpriteRenderer;
class UIText;
}  // namespace Velmora::Engine

namespace Velmora::Dialogs {
class DialogController;
}

namespace Velmora {
class PrefabDefinition;
}

namespace Velmora::InfoPanels {

// One-job components that layouts and templates put on objects: timed removal, turning, swinging,
// facing the camera, parallax, sounds, a ship counter and a dialog's skip area. Scene layouts name
// them by their type names; references to other objects are given by the names of descendants of
// the object (or of its parent, for the parallax lists) and found when the component starts.

enum class DestructionMethod { AfterDelay = 0, BasedOnParticleSystemDuration = 1 };

// Removes its object a while after each enabling: after `destructionDelay` seconds of game time,
// or after the reference particle effect's lifetime. A pooled instance goes back to its
// definition's pool instead of being destroyed.
class AutoDestroy : public Engine::ComponentOf<AutoDestroy> {
public:
    DestructionMethod method = DestructionMethod::AfterDelay;
    float destructionDelay = 0.0f;
    std::string referenceParticleSystem;  // the name of a descendant with a particle emitter

    // The pool the instance came from; the fight views call it right after taking an instance.
    void AttachPrefabDef(const PrefabDefinition* _definition) { prefabDef = _definition; }
    const PrefabDefinition* PrefabDef() const { return prefabDef; }
    bool CountingDown() const { return deathCoroutine.IsRunning(); }

    void Read(Engine::FieldReader& _fields) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Engine::Routine CountDown(float _seconds);
    void DestroyNow();

    const PrefabDefinition* prefabDef = nullptr;
    Engine::RoutineHandle deathCoroutine;
};

// Turns its object steadily: `zAngleFactor` degrees a second about z by default.
class AutoRotate : public Engine::ComponentOf<AutoRotate> {
public:
    bool local = true;
    float xAngleFactor = 0.0f;
    float yAngleFactor = 0.0f;
    float zAngleFactor = 45.0f;
    float time = 0.0f;

    // The shield view fades its turn with the shield's alpha.
    float RotationFactor() const { return rotationFactor; }
    void SetRotationFactor(float _factor) { rotationFactor = _factor; }

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Update() override;

private:
    float rotationFactor = 1.0f;
};

// The idle sway of a battleship model, about its place in its parent: `rotationFactor` radians of
// the sway's cycle a second, at most `angleQuantity` degrees about each axis.
class BattleShipIdleState : public Engine::ComponentOf<BattleShipIdleState> {
public:
    float angle = 0.0f;
    float rotationFactor = 1.0f;
    Engine::Vector3 angleQuantity{20.0f, 20.0f, 20.0f};

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Update() override;
};

// Switches the named components of its object on with it and off with it.
class BehaviourDeactivator : public Engine::ComponentOf<BehaviourDeactivator> {
public:
    std::vector<std::string> behaviourToDeactivate;  // component type names on the object

    void Read(Engine::FieldReader& _fields) override;

protected:
    void OnEnable() override { SetAll(true); }
    void OnDisable() override { SetAll(false); }

private:
    void SetAll(bool _enabled);
};

// Faces the way its camera faces.
class CameraFacingBilboard : public Engine::ComponentOf<CameraFacingBilboard> {
public:
    Engine::ObjectHandle<Engine::Camera> m_Camera;
    bool amActive = false;
    bool autoInit = false;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
    void Update() override;
};

// Follows the pointer across the main camera's view.
class MouseParallax : public Engine::ComponentOf<MouseParallax> {
public:
    float direction = 1.0f;
    float amount = 1.0f;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Update() override;
};

// Sways its parent, slowing to a stop while frozen.
class MouseRotator : public Engine::ComponentOf<MouseRotator> {
public:
    Engine::Vector2 angleQuantity{20.0f, 20.0f};
    float angle = 0.0f;
    float rotationFactor = 1.0f;
    float tempRotationFactor = 0.0f;
    float deceleration = 1.0f;

    void Freeze(Engine::Vector3 _poiPosition);
    void Restart();

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Update() override;
};

// A scene's sliders turn a ship with it.
class ModifyShip : public Engine::ComponentOf<ModifyShip> {
public:
    std::string ship;  // the name of the turned descendant (the object itself when empty)

    // A slider from 0 to 1 turns the ship from -90 to 90 degrees about x.
    void ChangeRotation(float _value);
    void ChangeZAmout(float /*_value*/) {}
    void ChangeOffset(float /*_value*/) {}

    void Read(Engine::FieldReader& _fields) override;
};

// Moves foreground and deep objects against its own moves.
class Parallax : public Engine::ComponentOf<Parallax> {
public:
    std::vector<std::string> l_scenesForeground;  // names of objects under the same parent
    std::vector<std::string> l_scenesDeep;
    float f_foregroundDistance = 0.01f;
    float f_deepDistance = -0.005f;
    Engine::Vector3 v3_cameraLastPosition;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Engine::ObjectHandle<Engine::GameObject>> foreground;
    std::vector<Engine::ObjectHandle<Engine::GameObject>> deep;
};

// Moves with the main camera, the more the nearer it stands.
class Parallax_Object : public Engine::ComponentOf<Parallax_Object> {
public:
    float f_distance = 5.0f;
    float f_camera_distance = 10.0f;
    Engine::ObjectHandle<Engine::Camera> c_camera;
    Engine::Vector3 v3_cameraLastPosition;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;
    void Update() override;
};

// Takes a random depth at start, and freezes its parent's sway while the pointer is over it.
class SelfPositioner : public Engine::ComponentOf<SelfPositioner>,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler {
public:
    bool isFixed = false;
    Engine::Vector2 zRange{-1.0f, 1.0f};

    void OnPointerEnter(Engine::PointerEventData& _eventData) override;
    void OnPointerExit(Engine::PointerEventData& _eventData) override;

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Start() override;
};

// A count of ships shown as text, hidden at none.
class ShipPresenceIndicator : public Engine::ComponentOf<ShipPresenceIndicator> {
public:
    std::string shipCountText;  // the name of a descendant with the text (the object itself when empty)
    int shipCount = 0;

    void Init(int _shipCount);

    void Read(Engine::FieldReader& _fields) override;
};

// Plays a named sound link on request, or as soon as it wakes.
class SoundTrigger : public Engine::ComponentOf<SoundTrigger> {
public:
    std::string soundId;
    bool playAtAwake = false;

    void Play();

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Awake() override;
};

// A squadron's wreck fading to a colour as its destruction animation plays, then removed.
class SquadronDestructionColor : public Engine::ComponentOf<SquadronDestructionColor> {
public:
    Engine::Color initialColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color targetColor{1.0f, 1.0f, 1.0f, 1.0f};
    float animationCompletion = 0.0f;
    float animationDuration = 1.0f;
    bool isInitialized = false;
    Engine::AnimationCurve colorEvolution;
    Engine::AnimationCurve alphaEvolution;

    void AttachPrefabDef(const PrefabDefinition* _definition) { prefabDef = _definition; }
    void InitAnimation(Engine::Color _targetColor, float _animationDuration, float _animationScale);

    void Read(Engine::FieldReader& _fields) override;

protected:
    void Update() override;

private:
    Engine::ObjectHandle<Engine::Animator> animator;
    Engine::ObjectHandle<Engine::SpriteRenderer> spriteRenderer;
    const PrefabDefinition* prefabDef = nullptr;
    bool done = false;
};

// Swells from 1 to 1.15 and back every 1.2 s of game time.
class SwingScale : public Engine::ComponentOf<SwingScale> {
protected:
    void Update() override;
};

// A click on it reads the dialog on (skipping the text being typed) through the click handler above
// it, the dialog's own listener and its pace.
class TextSkipper : public Engine::ComponentOf<TextSkipper>, public Engine::IPointerClickHandler {
public:
    Engine::ObjectHandle<Dialogs::DialogController> dialogController;

    void OnPointerClick(Engine::PointerEventData& _eventData) override;

protected:
    void Start() override;
};

// Kept for layouts that carry them; they do nothing.
class IncrementRenderQueue : public Engine::ComponentOf<IncrementRenderQueue> {};
class TrackMouseMovement : public Engine::ComponentOf<TrackMouseMovement> {};

// The behaviours by their layout names, and the animator state hooks.
struct SceneBehaviours {
    static void Register();
};

}  // namespace Velmora::InfoPanels
