#pragma once

#include "navigation/view/NavigationGraphViz.h"

#include "engine/Component.h"
#include "engine/Subscription.h"

#include <string>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Navigation {

class NavigationControllerBehaviour;

// The star-map screen as a scene puts it together: on the object of the screen's state machine and
// its controller, it builds the map's parts in the game's vector style (star field, graph view,
// marker, captions with the turn counter, legend, hover panel, refuel panel) from the tuning the
// layout gives, hands them to the controller, and, with no command centre to host the map, lets the
// root flow host it: the game opens on the system view's stand-in object and comes back to the map
// when the root flow enters its Navigation state.
class StarMapScreen : public Engine::ComponentOf<StarMapScreen> {
public:
    StarMapScreen() = default;
    // A copy has the tuning, none of the built parts.
    StarMapScreen(const StarMapScreen& _other);

    NavigationGraphViz::Templates templates;
    float markerPrepareDuration = 0.35f;
    float markerMoveDuration = 0.8f;
    float markerRotationSpeed = 30.0f;
    float mapScale = 0.86f;
    float mapOffsetY = -0.35f;
    int starCount = 160;
    // The object shown in place of the system view (found by name in the scene), and whether the
    // screen opens on it.
    std::string systemViewStandIn;
    bool startOnSystemView = true;

    void Read(Engine::FieldReader& _fields) override;
    NavigationControllerBehaviour* Controller() const;
    static void Register();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Build();

    bool built = false;
    Engine::Subscription underlayClick;
    std::string lastRootState;
};

}  // namespace Velmora::Navigation
