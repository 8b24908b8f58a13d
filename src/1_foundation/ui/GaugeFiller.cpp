/*
 * Turns a value range into the look of a gauge image and a percentage text. SetPercent stores its
 * value and hands it to RefreshPercent, which maps both ends into the image's usable part and then
 * drives the image by rotation and fill, by fill alone, or by resizing its rectangle.
 */
#include "1_foundation/ui/GaugeFiller.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Quaternion.h"
#include "1_foundation/engine/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Velmora::UI {

void GaugeFiller::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("startingImagePercent", startingImagePercent);
    fields.Read("endingImagePercent", endingImagePercent);
    fields.Read("isRadial", isRadial);
    fields.Read("isFillPercent", isFillPercent);
    fields.Read("withPercentCharacter", withPercentCharacter);
}

void GaugeFiller::SetPercent(float p) {
    percentStart = 0.0f;
    percentEnd = p;
    RefreshPercent(0.0f, p);
}

void GaugeFiller::RefreshPercent(float minimum, float maximum) {
    if (minimum > maximum) {
        std::ostringstream message;
        message << "min(" << minimum << ") must be inferior to max(" << maximum << ")";
        Engine::PlatformLog::Assert(message.str());
    }
    // With startingImagePercent 0.1 and endingImagePercent 0.9, a value of 0.5 lands at 0.5 and a
    // value of 1 at 0.9; values outside 0..1 are clamped first.
    auto map = [this](float v) {
        return startingImagePercent + (endingImagePercent - startingImagePercent) * std::clamp(v, 0.0f, 1.0f);
    };
    const float a = map(minimum);
    const float b = map(maximum);
    if (Engine::UIImage* image = gaugeImage.Get()) {
        if (isRadial) {
            // The image is turned so that its fill begins at a: a of 0.25 gives 90 degrees,
            // negated for a clockwise fill.
            const float angle = image->fillClockwise ? -(a * 360.0f) : a * 360.0f;
            image->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
            image->fillAmount = b - a;
        } else if (isFillPercent) {
            // Only the upper end counts here; the minimum is ignored.
            image->fillAmount = b;
        } else if (auto* rect = dynamic_cast<Engine::RectTransform*>(&image->transform())) {
            const auto* parent = image->gameObject().Parent();
            const auto* parentRect = parent != nullptr
                                         ? dynamic_cast<const Engine::RectTransform*>(&parent->transform())
                                         : nullptr;
            const float w = parentRect != nullptr ? parentRect->GetRect().width : 0.0f;
            // With pivot and both anchors on the parent's left edge, position and size are plain
            // distances: a parent 200 wide with a 0.25 and b 0.75 gives x 50 and width 100.
            rect->SetPivot({0.0f, rect->Pivot().y});
            rect->SetAnchorMin({0.0f, rect->AnchorMin().y});
            rect->SetAnchorMax({0.0f, rect->AnchorMax().y});
            rect->SetAnchoredPosition({w * a, rect->AnchoredPosition().y});
            rect->SetSizeDelta({w * (b - a), rect->SizeDelta().y});
        }
    }
    if (Engine::UIText* text = percentText.Get()) {
        // Rounded up from the unmapped, unclamped maximum, so 0.001 reads 1 and 1.5 reads 150.
        const int n = static_cast<int>(std::ceil(maximum * 100.0f));
        if (n != previousValue) {
            previousValue = n;
            text->SetText(std::to_string(n) + (withPercentCharacter ? "%" : ""));
        }
    }
}

}  // namespace Velmora::UI
