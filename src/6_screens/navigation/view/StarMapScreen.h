#pragma once

#include "6_screens/navigation/view/NavigationGraphViz.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/Subscription.h"

#include <functional>
#include <string>

namespace Velmora::Engine {
class GameObject;
class Transform;
}  // namespace Velmora::Engine

namespace Velmora::Widgets {
class ButtonHints;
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
    // The edges of the screen the map leaves to what stands around it, in pixels at 1280 x 720:
    // the ship's status panel on the left, the headings, the turn counter and the resources above,
    // the legend and the refuel panel below.
    float mapMarginLeft = 378.0f;
    float mapMarginTop = 110.0f;
    float mapMarginRight = 16.0f;
    float mapMarginBottom = 44.0f;
    // The room a system's card takes about its system, in the same pixels: half the width of its
    // widest line on each side, how far it reaches below the system, and the star's rings above.
    float cardHalfWidth = 68.0f;
    float cardDepth = 74.0f;
    float starRoom = 28.0f;
    int starCount = 160;

    void Read(Engine::FieldReader& _fields) override;
    NavigationControllerBehaviour* Controller() const;
    static void Register();

    // The part of the screen the map's systems and their cards keep to, in world units.
    Engine::Rect MapArea() const;
    // Where the systems themselves may stand: the map area less the room of their cards.
    Engine::Rect SystemsArea() const;
    // The scale the whole sector is drawn at: its zone fitted into the systems' area.
    float LaidOutScale() const;
    // The scale that fits `_zone` into `_area` (1 for an empty zone).
    static float ScaleToFit(const Engine::Rect& _zone, const Engine::Rect& _area);
    // The row of button hints hides while this holds (a lesson over the map, which veils it and
    // takes the buttons); none clears it.
    static void HideHintsWhile(std::function<bool()> _query);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Build();
    // Frames the map to the systems it shows: the whole sector as laid out in the systems' area,
    // or, while the opening of the story hides most of it, the few systems there are, drawn
    // larger about the area's centre.
    void FrameVisibleSystems();
    // Shows the hint row while the map takes the player's input, the wait named while it can.
    void RefreshHints();

    bool built = false;
    Engine::ObjectHandle<Widgets::ButtonHints> hintRow;
    bool hintsBuilt = false;
    bool refuelHinted = false;
    Engine::Transform* mapFrame = nullptr;
    NavigationGraphViz* builtGraphViz = nullptr;
    Engine::Subscription underlayClick;
};

}  // namespace Velmora::Navigation
