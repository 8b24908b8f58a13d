#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "5_kit/rendering/AbstractStellarAmbianceConsumer.h"
#include "5_kit/rendering/FakeLight.h"
#include "5_kit/rendering/RimGenerator.h"
#include "5_kit/rendering/RimLights.h"

#include <array>
#include <vector>

namespace Velmora::Engine {
class Camera;
class CanvasGroup;
class GameObject;
class Graphic;
class Renderer;
}  // namespace Velmora::Engine

namespace Velmora::Space {

class ILitCharacters;
class StellarAmbianceManager;
class StellarSystemController;

// The bridge's fake lights: the sun lights take the sun's colours when the system changes (over
// 2 s, or at once), stand where the sun shows through the glass, and shine on the officers'
// figures as the glass darkens; the interior lights dim as the sun fills more of the screen; the
// alarm turns the central pod light red and pulses it, on unscaled time, once the bridge is broken.
// Every figure's skeleton gets the bridge's diffuse lights and the sun's rim light listed, and its
// rim goes to the rim generator, which draws its silhouette.
//
// The characters are drawn on the bridge's overlay canvas unless `charactersReferenceCamera` is
// set: the sun lights then stand at the sun's viewport point in screen pixels, and the lights'
// holder (the child "Lights") is scaled from the 720-pixel reference height to the screen's, so
// their ranges follow the screen. The alarm display is the child "SystemFailure" (a canvas group).
class CommandCenterLightsController
    : public Engine::ComponentOf<CommandCenterLightsController, Rendering::AbstractStellarAmbianceConsumer> {
public:
    static constexpr float TRANSITION_DURATION = 2.0f;
    static constexpr float REFERENCE_HEIGHT = 720.0f;

    Engine::ObjectHandle<StellarAmbianceManager> ambianceManager;
    float sunCoveredSurfaceForMaxIntensity = 0.5f;
    Engine::ObjectHandle<Rendering::FakeLight> sunRimLight;
    Engine::ObjectHandle<Rendering::FakeLight> sunDiffuseLight;
    float minRimIntensityMultiplier = 0.3f;
    Engine::ObjectHandle<Engine::Camera> spaceReferenceCamera;
    Engine::ObjectHandle<Rendering::FakeLight> interiorLight;
    Engine::ObjectHandle<Rendering::FakeLight> interiorLightForWall;
    Engine::ObjectHandle<Rendering::FakeLight> rightPodScreenLight;
    Engine::ObjectHandle<Rendering::FakeLight> wallInDiffuseLight;
    Engine::ObjectHandle<Engine::Camera> charactersReferenceCamera;
    ILitCharacters* allCharactersController = nullptr;
    // Draws the figures' rim silhouettes (the scene's rim generator when not set).
    Engine::ObjectHandle<Rendering::RimGenerator> charactersRimGenerator;
    Engine::ObjectHandle<Rendering::FakeLight> centralPodLight;
    std::vector<Engine::ObjectHandle<Rendering::FakeLight>> otherPodLights;
    Engine::ObjectHandle<Engine::Graphic> uiImage;
    std::vector<Engine::ObjectHandle<Engine::Renderer>> glassBottomBorders;
    Engine::ObjectHandle<Engine::CanvasGroup> systemFailure;
    // Glass darkening, 0..1: tweened by the command centre's glass tint, 1 once broken.
    float darkeningRatio = 0.0f;

    CommandCenterLightsController() = default;
    // A copy takes the tuning, none of the links.
    CommandCenterLightsController(const CommandCenterLightsController& _other);
    ~CommandCenterLightsController() override;

    static CommandCenterLightsController* Instance();
    void Read(Engine::FieldReader& _fields) override;

    void ApplyStellarLightAmbiance(const SystemAmbianceDefinition* _system, const SunAmbianceDefinition* _sun,
                                   bool _immediate) override;
    void ApplyPoiStyle(const StellarObjectAmbianceDefinition*, bool) override {}
    // The alarm: red lights, the failure display, a looping pulse on unscaled time.
    void ApplyBrokenLight(Engine::Graphic* _glassImage);
    bool Broken() const { return broken; }
    bool WarningRunning() const { return warningSequence.IsActive(); }

    // Hands over the roster of figures (the command centre does, once its crew stands).
    void SetCharacters(ILitCharacters* _characters);
    // The rims of the figures set up so far (those the rim silhouettes are drawn for).
    const std::vector<Engine::ObjectHandle<Rendering::RimLights>>& CharactersRims() const {
        return charactersRims;
    }

    // The share of the screen the sun's rectangle covers through `spaceReferenceCamera`.
    float SunCoverage() const;
    // The per-frame step (Update runs it).
    void RefreshLights();
    // Turns the lights held under this object's "Lights" on or off (nothing without that holder).
    void SetLightsActive(bool _on);
    bool LightsActive() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override { RefreshLights(); }
    void OnDestroy() override;

private:
    void FindParts();
    void JoinStellarSystem();
    void ListenToCharacters();
    void BlendAmbiance(float _p);
    void FinishAmbiance();
    void SetUpCharacter(Engine::GameObject* _character);
    void RemoveCharacter(Engine::GameObject* _character);
    Engine::Vector3 CharactersWorldPoint(Engine::Vector3 _viewport) const;

    struct AmbianceBlend {
        Engine::Color sunRimFrom, sunRimTo;
        Engine::Color sunDiffuseFrom, wallFrom, haloTo;
    };
    AmbianceBlend blend;
    bool eventListenersAdded = false;
    Engine::Subscription characterAdded;
    Engine::Subscription characterRemoved;
    std::vector<Engine::ObjectHandle<Rendering::RimLights>> charactersRims;
    Engine::SequenceHandle warningSequence;
    bool broken = false;
    bool partsFound = false;
    bool ambianceApplied = false;
    Engine::ObjectHandle<StellarSystemController> joinedSystem;
    Engine::ObjectHandle<Engine::GameObject> lightsHolder;
};

}  // namespace Velmora::Space
