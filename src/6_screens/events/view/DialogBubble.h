#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "6_screens/events/view/AnchorPositionInScreen.h"

namespace Velmora::Engine {
class GameObject;
}

namespace Velmora::Dialogs {

class UIShape;

// The speech bubble of a dialog view: its bottom edge is a left segment, the pointer toward the
// speaker and a right segment, sized so the pointer stands on the speaker's side.
class DialogBubble : public Engine::ComponentOf<DialogBubble> {
public:
    static constexpr float SIZE_TO_REMOVE = 90.0f;
    static constexpr float MINIMAL_EDGE_OFFSET = 10.0f;
    static constexpr float SEGMENT_HEIGHT = 16.0f;

    Engine::ObjectHandle<UIShape> arrow;
    Engine::ObjectHandle<Engine::GameObject> leftLine;
    Engine::ObjectHandle<Engine::GameObject> rightLine;
    AnchorPositionInScreen orientation = AnchorPositionInScreen::Middle;
    // When set, the stored orientation is kept whatever is asked.
    bool forceOrientation = false;

    // Points the arrow to that third; `_forceInvertArrowXOrientation` mirrors it.
    void SetArrow(AnchorPositionInScreen _orientation, bool _forceInvertArrowXOrientation);
    // The arrow's mirroring after the last SetArrow: 1 or -1.
    float ArrowScale() const { return arrowScale; }
    // Without a pointer (no one to point at) the bottom edge is one plain line.
    void SetPointerShown(bool _shown);
    bool PointerShown() const { return pointerShown; }

private:
    float arrowScale = 1.0f;
    bool pointerShown = true;
    bool inverted = false;
};

}  // namespace Velmora::Dialogs
