/*
 * Finds the third of the screen a speaker stands in and lays out a bubble's bottom edge to match.
 * For computes the third and the borders of the usable area; SetArrow turns a third into two
 * segment widths and the arrow's mirroring and place. SetPointerShown runs SetArrow again with the
 * stored orientation and mirroring.
 */
#include "6_screens/events/view/DialogBubble.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Vector3.h"

#include <algorithm>
#include "6_screens/events/view/UIShape.h"

namespace Velmora::Dialogs {

AnchoredPositionInfo AnchoredPositionInfo::For(Engine::Vector2 _viewport, Engine::Vector2 _canvas,
                                               DialogViewVerticalAnchorReferencial _vertical) {
    AnchoredPositionInfo info;
    const float offset = _vertical == DialogViewVerticalAnchorReferencial::Middle ? 0.5f
                         : _vertical == DialogViewVerticalAnchorReferencial::Top  ? 1.0f
                                                                                  : 0.0f;
    // The height becomes relative to the chosen anchor: 0.7 against Middle gives 0.2.
    info.anchorViewpointPosition = {_viewport.x, _viewport.y - offset};
    info.canvasSize = _canvas;
    // A 2400 by 1080 canvas has about 1920 usable units and a left border at 240. A speaker at
    // viewport x 0.3 is at 720, so 480 inside the area, below 640, and counts as Left. A canvas
    // narrower than 16:9 is used in full, with the border at 0.
    const float usable = std::min(_canvas.y * 1.7777778f, _canvas.x);
    const float left = (_canvas.x - usable) / 2.0f;
    const float x = _viewport.x * _canvas.x - left;
    info.anchorPositionInScreen = x < usable / 3.0f            ? AnchorPositionInScreen::Left
                                  : x > usable - usable / 3.0f ? AnchorPositionInScreen::Right
                                                               : AnchorPositionInScreen::Middle;
    info.correctedLeftBorderX = left;
    info.correctedRightBorderX = left + usable;
    return info;
}

void DialogBubble::SetArrow(AnchorPositionInScreen _orientation, bool _forceInvertArrowXOrientation) {
    // Forcing keeps the orientation only; the mirroring is still taken from the argument.
    if (!forceOrientation) orientation = _orientation;
    inverted = _forceInvertArrowXOrientation;
    const auto* own = dynamic_cast<const Engine::RectTransform*>(&transform());
    const float w = own != nullptr ? own->SizeDelta().x : 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    // The left segment takes the whole width and the right one none; the arrow's scale stays as it
    // was.
    if (!pointerShown) {
        if (Engine::GameObject* line = leftLine.Get())
            static_cast<Engine::RectTransform&>(line->transform()).SetSizeDelta({w, SEGMENT_HEIGHT});
        if (Engine::GameObject* line = rightLine.Get())
            static_cast<Engine::RectTransform&>(line->transform()).SetSizeDelta({0.0f, SEGMENT_HEIGHT});
        return;
    }
    // With a width of 400 the segments are 310 and 10 for Right, with the pointer at 350; Middle
    // gives 155 each and the pointer at 200.
    switch (orientation) {
        case AnchorPositionInScreen::Left:
            arrowScale = _forceInvertArrowXOrientation ? -1.0f : 1.0f;
            left = MINIMAL_EDGE_OFFSET;
            right = w - SIZE_TO_REMOVE;
            break;
        case AnchorPositionInScreen::Middle:
            arrowScale = _forceInvertArrowXOrientation ? -1.0f : 1.0f;
            left = (w - SIZE_TO_REMOVE) / 2.0f;
            right = left;
            break;
        case AnchorPositionInScreen::Right:
            arrowScale = _forceInvertArrowXOrientation ? 1.0f : -1.0f;
            left = w - SIZE_TO_REMOVE;
            right = MINIMAL_EDGE_OFFSET;
            break;
    }
    if (Engine::GameObject* line = leftLine.Get())
        static_cast<Engine::RectTransform&>(line->transform()).SetSizeDelta({left, SEGMENT_HEIGHT});
    if (Engine::GameObject* line = rightLine.Get())
        static_cast<Engine::RectTransform&>(line->transform()).SetSizeDelta({right, SEGMENT_HEIGHT});
    if (UIShape* shape = arrow.Get()) {
        auto& rect = static_cast<Engine::RectTransform&>(shape->transform());
        // The centred pivot lets a negative scale mirror the arrow in place.
        rect.SetPivot({0.5f, 0.5f});
        rect.SetLocalScale({arrowScale, 1.0f, 1.0f});
        // The pointer stands between the two segments.
        rect.SetAnchoredPosition({left + (w - left - right) / 2.0f, rect.AnchoredPosition().y});
    }
}

void DialogBubble::SetPointerShown(bool _shown) {
    pointerShown = _shown;
    if (UIShape* shape = arrow.Get()) shape->gameObject().SetActive(_shown);
    SetArrow(orientation, inverted);
}

}  // namespace Velmora::Dialogs
