#pragma once

#include "1_foundation/engine/AnimatorStateBehaviour.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/TweenHandle.h"
#include "1_foundation/engine/Vector3.h"
#include "1_foundation/tools/WwiseEventLinkNames.h"
#include "5_kit/rendering/IOmniForgeModel.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmora::Exploration {
class OmniForge;
}
namespace Velmora::Fight {
class BattleshipTopViz;
}
namespace Velmora::Engine {
class Animator;
class Camera;
class GameObject;
class Renderer;
class TrailRenderer;
}  // namespace Velmora::Engine

namespace Velmora::Space {

// Makes the space scene's props known to layouts, their animation events and state behaviours.
void RegisterSpaceSceneProps();

// The top view of a foreground ship: the one it holds, or the one its rig builds (a foreground
// battleship's template holds a rig, drawn by its space prop, so a dialog can break it and blow
// it up); none for a ship without either.
Fight::BattleshipTopViz* ForegroundTopViz(Engine::GameObject& _object);

// The expedition shuttle flying from the battleship down to the planet. Its animator's triggers
// "SendShuttle" and "ReturnShuttle" play the flights; the flight's animation calls
// TriggerLandingEffect when it reaches the ground. Children found when it wakes: "Body" (the hull
// drawn) and "LandingEffect" (shown at the landing); the trail is the first trail among them.
class Shuttle : public Engine::ComponentOf<Shuttle> {
public:
    static constexpr std::string_view SEND_TRIGGER = "SendShuttle";
    static constexpr std::string_view RETURN_TRIGGER = "ReturnShuttle";
    static constexpr std::string_view LANDING_EVENT_METHOD = "TriggerLandingEffect";
    // Game seconds between the touch-down and the shuttle going away, at speed-up factor 1.
    static constexpr float LANDING_PAUSE = 0.5f;

    // Raised once per landing, after the pause.
    Engine::Event<> OnShuttleLanded;

    Shuttle() = default;
    Shuttle(const Shuttle& _other) : ComponentOf<Shuttle>(_other) {}
    ~Shuttle() override;

    void SendShuttle();
    void ReturnShuttle();
    // Starts the landing once per flight; a second call while landing changes nothing.
    void TriggerLandingEffect();
    bool Landing() const { return landing; }

    Engine::Animator* Animator() const { return animator; }
    Engine::GameObject* LandingEffect() const { return landingEffect.Get(); }
    Engine::GameObject* ShuttleVisual() const { return shuttleVisual.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void FindParts();
    float SpeedUp() const;

    Engine::Animator* animator = nullptr;
    Engine::ObjectHandle<Engine::GameObject> landingEffect;
    Engine::ObjectHandle<Engine::GameObject> shuttleVisual;
    Engine::TrailRenderer* trail = nullptr;
    Engine::Vector3 previousPosition{};
    bool landing = false;
    Engine::TweenHandle landingPause;
};

// The forge model seen at a forge's point: one registered at a time (a second one asserts and
// replaces the first). When it starts at a forge already opened that still has stock it shows
// open at once ("OnDirectOpen"), without replaying the opening.
class OmniForgeViz : public Engine::ComponentOf<OmniForgeViz>, public Rendering::IOmniForgeModel {
public:
    static constexpr std::string_view OPEN_TRIGGER = "OnOpen";
    static constexpr std::string_view DIRECT_OPEN_TRIGGER = "OnDirectOpen";
    static constexpr std::string_view UPGRADE_TRIGGER = "OnUpgrade";
    static constexpr std::string_view EMPTY_TRIGGER = "OnEmpty";

    static OmniForgeViz* Instance();

    OmniForgeViz() = default;
    OmniForgeViz(const OmniForgeViz& _other) : ComponentOf<OmniForgeViz>(_other) {}
    ~OmniForgeViz() override;

    // Shows the state `_forge` is in as the model starts (the current point's forge): open at once
    // when it was opened before and still has stock, closed otherwise.
    void ShowAs(const Exploration::OmniForge* _forge);
    void OpenForge() override;
    void PerformUpgradeAnimation() override;
    void MakeEmpty() override;
    const std::vector<Engine::Animator*>& Animators() const { return animators; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void TriggerAll(std::string_view _trigger);

    std::vector<Engine::Animator*> animators;
};

// A behaviour of the forge model's animator states: entering its state plays `soundToTrigger` on
// the forge model above the animator. Graph field "soundToTrigger": the link's name.
class OmniForgeVizSMB : public Engine::AnimatorStateBehaviour {
public:
    static constexpr std::string_view TYPE_NAME = "OmniForgeVizSMB";

    std::optional<Tools::Audio::WwiseEventLinkNames> soundToTrigger;

    void Read(Engine::FieldReader& _fields) override;
    void OnStateEnter(Engine::Animator& _animator, const Engine::AnimatorStateInfo& _state,
                      int _layer) override;
};

// The folder whose power-up opens a folder sequence: slow the first time a profile sees it, fast
// ever after. Its animation calls NotifyAnimationComplete at its end.
class FolderViz : public Engine::ComponentOf<FolderViz> {
public:
    static constexpr std::string_view slowFolderAnimTrigger = "PowerUpSlow";
    static constexpr std::string_view fastFolderAnimTrigger = "PowerUpFast";
    static constexpr std::string_view COMPLETE_EVENT_METHOD = "NotifyAnimationComplete";

    Engine::Event<> OnAnimationComplete;

    FolderViz() = default;
    FolderViz(const FolderViz& _other) : ComponentOf<FolderViz>(_other) {}

    void StartAnimation();
    void NotifyAnimationComplete() { OnAnimationComplete.Raise(); }
    Engine::Animator* Animator() const { return animator; }

protected:
    void Awake() override;

private:
    Engine::Animator* animator = nullptr;
};

// Hides the sun's lens flare (the first renderer on its object) while something stands in front of
// the sun: the flare shows exactly when the depth sampled under its screen point is past
// `threshold`. Without a camera or a depth pass the sample is 1, so the flare stays on.
class LensFlareObfuscator : public Engine::ComponentOf<LensFlareObfuscator> {
public:
    using DepthSampler = std::function<float(float, float)>;

    Engine::ObjectHandle<Engine::Camera> referenceCamera;
    float threshold = 0.9f;
    // Where the depth comes from; the space camera's image pass when empty.
    DepthSampler depthSampler;

    LensFlareObfuscator() = default;
    LensFlareObfuscator(const LensFlareObfuscator& _other)
        : ComponentOf<LensFlareObfuscator>(_other), threshold(_other.threshold) {}

    void Read(Engine::FieldReader& _fields) override;
    // The per-frame step, public for tests.
    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }

private:
    float SampleDepth(float _x, float _y) const;
};

}  // namespace Velmora::Space
