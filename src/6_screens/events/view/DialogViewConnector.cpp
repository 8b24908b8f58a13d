/*
 * Works out a five-point line for the foot of a dialog box, with a small notch pointing at the
 * speaker, and draws it into a UIShape on the same object. InitConnector has to come first, since
 * DisplayConnector needs the box's RectTransform and gives up with a warning without it.
 * DisplayConnector keeps the computed points in the box's own coordinates and draws a shifted
 * copy. HideConnectors wipes the shape and leaves a far-off point in their place.
 */
#include "6_screens/events/view/DialogViewConnector.h"

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/UIShape.h"

#include <algorithm>

namespace Velmora::Dialogs {

using Widgets::Palette;

std::array<Engine::Vector2, 5> DialogViewConnector::ComputeBottomConnector(float _boxWidth,
                                                                           OrientationStrategy _strategy,
                                                                           AnchorPositionInScreen _third,
                                                                           float _speakerOffsetX) {
    // Half the box less 30, held between 30 and 100: a box 200 wide gives 70, one of 300 gives
    // 100, and one of 80 gives 30.
    const float width = std::min(MAX_CONNECTOR_WIDTH, std::max(30.0f, _boxWidth / 2.0f - 30.0f));
    float a = 0.0f;
    float c = 0.0f;
    float t = 0.0f;
    if (_strategy == OrientationStrategy::ForcedLeft || _third == AnchorPositionInScreen::Left) {
        // Here a is the line's centre, c moves the notch along it and t slants its tip. With width
        // 100 on the left, a is 65 and c is -25, so the line runs from x 15 to 115 and the notch
        // from 35 to 45, its tip at 35.
        a = width / 2.0f + DIALOGBOX_SIDE_MARGIN;
        c = -width / 4.0f;
        t = -5.0f;
    } else if (_strategy == OrientationStrategy::ForcedRight || _third == AnchorPositionInScreen::Right) {
        a = -(width / 2.0f + DIALOGBOX_SIDE_MARGIN);
        c = width / 4.0f;
        t = 5.0f;
    } else {
        // In the middle third a and c stay 0, so the notch is centred and just its tip leans, to
        // the right once the speaker is more than 1.5 units right of the centre.
        t = _speakerOffsetX > 1.5f ? 5.0f : -5.0f;
    }
    return {Engine::Vector2{a - width / 2.0f, 5.0f}, Engine::Vector2{a + c - 5.0f, 5.0f},
            Engine::Vector2{a + c + t, -5.0f}, Engine::Vector2{a + c + 5.0f, 5.0f},
            Engine::Vector2{a + width / 2.0f, 5.0f}};
}

void DialogViewConnector::InitConnector(Engine::GameObject& _box, AnchorPositionInScreen _third,
                                        float _speakerOffsetX) {
    dialogContainingBox = Engine::ObjectHandle<Engine::GameObject>(_box);
    anchorPositionInScreen = _third;
    speakerOffsetX = _speakerOffsetX;
}

UIShape& DialogViewConnector::Shape() {
    // The shape is looked up once and kept by handle; if the object has none, one is added, so
    // callers can count on a reference.
    if (UIShape* existing = shape.Get()) return *existing;
    UIShape* found = gameObject().GetComponent<UIShape>();
    if (found == nullptr) found = &gameObject().AddComponent<UIShape>();
    shape = Engine::ObjectHandle<UIShape>(*found);
    return *found;
}

void DialogViewConnector::DisplayConnector() {
    const Engine::GameObject* boxObject = dialogContainingBox.Get();
    const auto* box =
        boxObject != nullptr ? dynamic_cast<const Engine::RectTransform*>(&boxObject->transform()) : nullptr;
    if (box == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "Requested connector drawing without anchor to talking character");
        return;
    }
    if (linePosition != LinePosition::Bottom) {
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Not Implemented so far");
    } else {
        const auto computed = ComputeBottomConnector(box->SizeDelta().x, orientationStrategy,
                                                     anchorPositionInScreen, speakerOffsetX);
        points.assign(computed.begin(), computed.end());
    }
    // The connector's rect sits with its origin on the box's bottom centre.
    UIShape& s = Shape();
    s.Clear();
    std::vector<Engine::Vector2> placed = points;
    // Raises the drawing by 5, so the tip goes from y -5 to 0 and the line from 5 to 10; Points()
    // still returns the unshifted values.
    for (Engine::Vector2& p : placed) p = {p.x, p.y + 5.0f};
    if (!placed.empty()) s.AddPolygon({placed[1], placed[2], placed[3]}, Palette::PANEL);
    s.AddPolyline(placed, customStrokeWidth, Palette::ACCENT);
}

void DialogViewConnector::HideConnectors() {
    // Empty points mean nothing has been displayed yet, so hiding then does not create a shape
    // needlessly.
    if (points.empty()) return;
    points.assign(1, Engine::Vector2{-99999.0f, -99999.0f});
    Shape().Clear();
}

}  // namespace Velmora::Dialogs
