/*
 * Recomputes a rectangle's width from the reference frame on enabling and again in each late
 * update, so the width follows a resized frame or a changed safe area. SetDirty reads the frame's
 * rectangle, FittedWidth does the arithmetic, and only the horizontal size is written.
 */
#include "1_foundation/ui/ConditionalFrameFitter.h"

#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <algorithm>

namespace Velmora::UI {

void ConditionalFrameFitter::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("adaptToSafeArea", adaptToSafeArea);
    fields.Read("maxApplicableAspect", maxApplicableAspect);
}

// A reference of 2400 by 1080 has the ratio 2.22, is held to 1.7777778 and gives about 1920; one
// of 1440 by 1080 is under the cap and keeps 1440.
float ConditionalFrameFitter::FittedWidth(float referenceWidth, float referenceHeight) const {
    float aspect = maxApplicableAspect;
    if ((Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole()) && adaptToSafeArea) {
        // At least 1, because the height is the divisor on the next line.
        const int height = std::max(1, Engine::Device::ScreenHeight());
        aspect = static_cast<float>(Engine::Device::SafeArea().width) / static_cast<float>(height);
    }
    if (referenceHeight <= 0.0f) return 0.0f;
    return std::min(referenceWidth / referenceHeight, aspect) * referenceHeight;
}

void ConditionalFrameFitter::SetDirty() {
    Engine::GameObject* reference = referenceFrame.Get();
    if (reference == nullptr || !IsActiveAndEnabled()) return;
    auto* own = dynamic_cast<Engine::RectTransform*>(&transform());
    auto* frame = dynamic_cast<Engine::RectTransform*>(&reference->transform());
    if (own == nullptr || frame == nullptr) return;
    const Engine::Rect r = frame->GetRect();
    own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, FittedWidth(r.width, r.height));
}

}  // namespace Velmora::UI
