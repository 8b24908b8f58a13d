/*
 * Joins the roster of officers' figures to the bridge lights and passes the glass, alarm and fight
 * camera calls on to the lights they concern. Update polls until both the crew's roster and the
 * lights controller exist, then subscribes to the roster and gives the controller this object as
 * its source of figures; the controller can then ask for figures by index or hear of them through
 * the two forwarded events. The static calls need no link: they look up the controller or star
 * system afresh at each call. The fight light's listing lives in a function-local static, apart
 * from any link's own state.
 */
#include "7_shell/commandcenter/BridgeLightsLink.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"
#include "5_kit/rendering/FightDirectionalLightSetup.h"
#include "6_screens/space/FightLightsSetup.h"
#include "6_screens/space/StellarSystemController.h"
#include "7_shell/commandcenter/AllCharactersController.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterLightsController.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"

#include <memory>

namespace Velmora::CommandCenter {

namespace {

// The fight scene's directional light, and the star system it was handed to.
struct ListedFightLight {
    Engine::ObjectHandle<Rendering::FightDirectionalLightSetup> light;
    Engine::ObjectHandle<Space::StellarSystemController> system;
    Engine::Subscription destroyed;
};

// Built on the first call and shared from then on, because FollowFightCamera is static and has no
// object to remember the listing between calls.
ListedFightLight& FightLight() {
    static ListedFightLight listed;
    return listed;
}

}  // namespace

void BridgeLightsLink::Register() {
    Engine::ComponentRegistry::Register<BridgeLightsLink>("BridgeLightsLink");
    Engine::ComponentRegistry::Register<Space::CommandCenterLightsController>(
        "CommandCenterLightsController");
}

void BridgeLightsLink::SetLightsOn(bool _on) {
    if (Space::CommandCenterLightsController* lights = Space::CommandCenterLightsController::Instance())
        lights->SetLightsActive(_on);
}

AllCharactersController* BridgeLightsLink::Characters() const {
    return characters.Get();
}

// Gives 0 until Update has linked a roster.
std::size_t BridgeLightsLink::LitCharacterCount() const {
    const AllCharactersController* roster = Characters();
    return roster != nullptr ? roster->CharacterCount() : 0;
}

// May return null, either before the link is made or when the roster has no figure for the index,
// so a caller walking 0 to LitCharacterCount() must still test each result.
Engine::GameObject* BridgeLightsLink::LitCharacterAt(std::size_t _index) const {
    const AllCharactersController* roster = Characters();
    CommandCenterOfficerVizPrefab* figure = roster != nullptr ? roster->GetOfficerVizAt(_index) : nullptr;
    return figure != nullptr ? &figure->gameObject() : nullptr;
}

void BridgeLightsLink::Update() {
    // The crew stands once the bridge is built: link the first time it is there.
    if (characters) return;
    // Nothing is stored until both the roster and the lights are found; a frame that finds just
    // one changes nothing and the next frame tries again.
    BridgeCrew* crew = BridgeCrew::Instance();
    AllCharactersController* roster = crew != nullptr ? crew->Characters() : nullptr;
    Space::CommandCenterLightsController* lights = Space::CommandCenterLightsController::Instance();
    if (roster == nullptr || lights == nullptr) return;
    characters = Engine::ObjectHandle<AllCharactersController>(roster);
    added = roster->OnCharacterAdded.Subscribe([this](CommandCenterOfficerVizPrefab* _figure) {
        OnLitCharacterAdded.Raise(_figure != nullptr ? &_figure->gameObject() : nullptr);
    });
    removed = roster->OnCharacterRemoved.Subscribe([this](CommandCenterOfficerVizPrefab* _figure) {
        OnLitCharacterRemoved.Raise(_figure != nullptr ? &_figure->gameObject() : nullptr);
    });
    // Comes last: LitCharacterCount() reads `characters`, so a controller that asks for the
    // figures during this call already gets the full roster instead of 0.
    lights->SetCharacters(this);
}

void BridgeLightsLink::OnDestroy() {
    // Both handlers hold a raw `this`, so they must be dropped before the link goes.
    added.Reset();
    removed.Reset();
    if (Space::CommandCenterLightsController* lights = Space::CommandCenterLightsController::Instance()) {
        // Withdraws only its own registration; if another source has since been set, that one
        // stays.
        if (lights->allCharactersController == this) lights->SetCharacters(nullptr);
    }
}

void BridgeLightsLink::AddDarkening(Engine::SequenceHandle& _sequence, float _target, float _duration,
                                    std::function<void(float)> _onStep) {
    Space::CommandCenterLightsController* lights = Space::CommandCenterLightsController::Instance();
    if (lights == nullptr) {
        if (!_onStep) return;
        // The start is the opposite end: a target of 1 starts at 0, a target of 0.25 at 0.75. The
        // value is shared because the getter and setter are separate closures that the sequence
        // runs after this function has returned.
        auto ratio = std::make_shared<float>(1.0f - _target);
        _sequence.Insert(0.0f, Engine::Tweens::To([ratio] { return *ratio; },
                                                  [ratio, onStep = std::move(_onStep)](float _ratio) {
                                                      *ratio = _ratio;
                                                      onStep(_ratio);
                                                  },
                                                  _target, _duration));
        return;
    }
    const Engine::ObjectHandle<Space::CommandCenterLightsController> handle(lights);
    // Here the start is the controller's present ratio, so lights at 0.4 sent to 1 go on from 0.4
    // without a jump. The handle covers a controller that goes before the sequence ends: the steps
    // then write nothing, but `_onStep` still hears them.
    _sequence.Insert(0.0f, Engine::Tweens::To([handle] { return handle ? handle->darkeningRatio : 0.0f; },
                                              [handle, onStep = std::move(_onStep)](float _ratio) {
                                                  if (Space::CommandCenterLightsController* l = handle.Get())
                                                      l->darkeningRatio = _ratio;
                                                  if (onStep) onStep(_ratio);
                                              },
                                              _target, _duration));
}

// A call made while there is no lights controller is dropped, not kept for later.
void BridgeLightsLink::BreakLights(Engine::Graphic* _glassImage) {
    if (Space::CommandCenterLightsController* lights = Space::CommandCenterLightsController::Instance())
        lights->ApplyBrokenLight(_glassImage);
}

void BridgeLightsLink::FollowFightCamera(float _towardsFight) {
    ListedFightLight& listed = FightLight();
    Rendering::FightDirectionalLightSetup* light = listed.light.Get();
    // The scene is searched only while the listing holds no live light.
    if (light == nullptr)
        light = Engine::SceneManager::FindFirstActive<Rendering::FightDirectionalLightSetup>();
    if (light == nullptr) return;
    Space::StellarSystemController* system = Space::StellarSystemController::Instance();
    // Also true when the star system turns up after the light: the first call lists the light with
    // a null system, and a later call finds the two differ and hands it over. With both unchanged,
    // just the intensity below is set.
    if (listed.light.Get() != light || listed.system.Get() != system) {
        // The fight's diffuse lights stand on the same object as its directional light.
        auto unlist = [](Space::StellarSystemController& _from,
                         Rendering::FightDirectionalLightSetup& _light) {
            _from.RemoveStellarAmbianceConsumer(_light);
            if (auto* diffuse = _light.gameObject().GetComponent<Space::FightLightsSetup>())
                _from.RemoveStellarAmbianceConsumer(*diffuse);
        };
        // Must run before the handles are overwritten, since they are the only record of which
        // system still lists the old light.
        if (Space::StellarSystemController* previous = listed.system.Get()) {
            if (Rendering::FightDirectionalLightSetup* old = listed.light.Get()) unlist(*previous, *old);
        }
        listed.light = Engine::ObjectHandle<Rendering::FightDirectionalLightSetup>(light);
        listed.system = Engine::ObjectHandle<Space::StellarSystemController>(system);
        // The star system keeps the consumers it lists: the lights leave the list as they go.
        listed.destroyed = light->OnDestroyed.Subscribe([light, unlist] {
            // Reads the listing when the light goes instead of capturing the system, so the lights
            // leave whichever system holds them at that time.
            ListedFightLight& kept = FightLight();
            if (Space::StellarSystemController* s = kept.system.Get()) unlist(*s, *light);
            // Emptied handles make the next FollowFightCamera call search for a new light.
            kept.light.Reset();
            kept.system.Reset();
        });
        if (system != nullptr) {
            system->AddStellarAmbianceConsumer(*light);
            if (auto* diffuse = light->gameObject().GetComponent<Space::FightLightsSetup>())
                system->AddStellarAmbianceConsumer(*diffuse);
        }
    }
    light->SetIntensity(_towardsFight);
}

}  // namespace Velmora::CommandCenter
