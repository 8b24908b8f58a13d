#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "6_screens/events/view/AnchorPositionInScreen.h"

#include <array>
#include <vector>

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Dialogs {

class UIShape;

// Draws a line along the bottom of a dialog box with a pointer toward the speaker.
class DialogViewConnector : public Engine::ComponentOf<DialogViewConnector> {
public:
    enum class LinePosition { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class OrientationStrategy { Auto = 0, ForcedLeft = 1, ForcedRight = 2 };

    static constexpr float STROKE_WIDTH = 0.025f;
    static constexpr float MAX_CONNECTOR_WIDTH = 100.0f;
    static constexpr float CONNECTOR_POINTER_SIZE = 10.0f;
    static constexpr float DIALOGBOX_SIDE_MARGIN = 15.0f;
    static constexpr float DIALOGBOX_SPRITE_MARGIN = 5.0f;

    LinePosition linePosition = LinePosition::Bottom;
    OrientationStrategy orientationStrategy = OrientationStrategy::Auto;
    // The stroke's width in canvas units (screen-space canvases draw 1 unit wide).
    float customStrokeWidth = 1.0f;
    Engine::ObjectHandle<Engine::GameObject> dialogContainingBox;
    // The speaker's x relative to the box's bottom centre, in canvas units.
    float speakerOffsetX = 0.0f;
    AnchorPositionInScreen anchorPositionInScreen = AnchorPositionInScreen::Middle;

    void InitConnector(Engine::GameObject& _box, AnchorPositionInScreen _third, float _speakerOffsetX);
    void DisplayConnector();
    void HideConnectors();
    const std::vector<Engine::Vector2>& Points() const { return points; }

    // The five points of the bottom connector, from the box's bottom centre, for a box `_boxWidth`
    // wide; `_speakerOffsetX` is the speaker's x from that centre.
    static std::array<Engine::Vector2, 5> ComputeBottomConnector(float _boxWidth,
                                                                 OrientationStrategy _strategy,
                                                                 AnchorPositionInScreen _third,
                                                                 float _speakerOffsetX);

private:
    UIShape& Shape();

    std::vector<Engine::Vector2> points;
    Engine::ObjectHandle<UIShape> shape;
};

}  // namespace Velmora::Dialogs
