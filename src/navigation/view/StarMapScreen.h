#pragma once

#include "navigation/view/NavigationGraphViz.h"

#include "engine/Component.h"
#include "engine/Subscription.h"

#include <string>

namespace Velmora::Engine {
class GameObject;
class Transform;
}

namespace Velmora::Navigation {

class NavigationControllerBehaviour;

// The star-map screen as a scene puts it together: on the object of the screen's state machine and
// its controller, it builds the map's parts in the game's vector style (star field, graph view,
// marker, captions with the turn counter, legend, hover panel, refuel panel) from the tuning the
// layout gives, and hands them to the controller. The command centre shows and hides the map.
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

    void Read(Engine::FieldReader& _fields) override;
    NavigationControllerBehaviour* Controller() const;
    static void Register();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Build();
    // Frames the map to the systems it shows: the whole sector as laid out, or, while the opening
    // of the story hides most of it, the few systems there are, drawn larger about the centre.
    void FrameVisibleSystems();

    bool built = false;
    Engine::Transform* mapFrame = nullptr;
    NavigationGraphViz* builtGraphViz = nullptr;
    Engine::Subscription underlayClick;
};

}  // namespace Velmora::Navigation
