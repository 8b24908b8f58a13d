#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/SequenceHandle.h"
#include "1_foundation/engine/Subscription.h"
#include "7_shell/commandcenter/ILitCharacters.h"

#include <cstddef>
#include <functional>

namespace Velmora::Engine {
class Graphic;
}

namespace Velmora::Rendering {
class FightDirectionalLightSetup;
}

namespace Velmora::CommandCenter {

class AllCharactersController;

// Ties the bridge lights (Space::CommandCenterLightsController) to the command centre: it hands
// them the officers' figures as they stand on the bridge, and offers the glass tint, the broken
// bridge and the fight's camera their one call each. Layout type "BridgeLightsLink", beside the
// lights controller.
class BridgeLightsLink : public Engine::ComponentOf<BridgeLightsLink>, public Space::ILitCharacters {
public:
    BridgeLightsLink() = default;
    // A copy links afresh.
    BridgeLightsLink(const BridgeLightsLink& _other) : ComponentOf(_other) {}

    // Registers the link and the bridge lights it ties ("CommandCenterLightsController").
    static void Register();

    std::size_t LitCharacterCount() const override;
    Engine::GameObject* LitCharacterAt(std::size_t _index) const override;

    // Adds to the glass's sequence, from its start, the bridge lights' darkening going to
    // `_target` over `_duration`; `_onStep` hears each step's ratio. Without bridge lights the
    // ratio runs from 0 or 1 (the other end), for `_onStep` alone.
    static void AddDarkening(Engine::SequenceHandle& _sequence, float _target, float _duration,
                             std::function<void(float)> _onStep = {});
    // The alarm lights of a broken bridge, with the glass's image.
    static void BreakLights(Engine::Graphic* _glassImage);
    // The fight's directional light follows the camera, 0 in the system view, 1 in the fight; the
    // first call hands it to the star system.
    static void FollowFightCamera(float _towardsFight);
    // The bridge lights on or off (nothing without bridge lights).
    static void SetLightsOn(bool _on);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    AllCharactersController* Characters() const;

    Engine::ObjectHandle<AllCharactersController> characters;
    Engine::Subscription added;
    Engine::Subscription removed;
};

}  // namespace Velmora::CommandCenter
