/*
 * Adds anchored position and size to what the base class applies to the rectangle. The language
 * lists are turned into keys in OnAfterDeserialize, and ApplySpecifics tests the current language
 * against those keys, so a list changed later has no effect until OnAfterDeserialize runs again.
 */
#include "1_foundation/ui/RectTransformOverrider.h"

namespace Velmora::UI {

namespace {
Engine::Vector2 Plus(Engine::Vector2 a, Engine::Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
}  // namespace

void RectTransformOverrider::OnAfterDeserialize() {
    AbstractTransformOverrider::OnAfterDeserialize();
    deserializedAnchoredPositionLanguageKeys = DeserializeLanguageKeys(anchoredPositionApplicableLanguages);
    deserializedSizeDeltaLanguageKeys = DeserializeLanguageKeys(sizeDeltaApplicableLanguages);
}

void RectTransformOverrider::ApplySpecifics() {
    AbstractTransformOverrider::ApplySpecifics();
    Engine::RectTransform* rect = OverridedComponent();
    if (rect == nullptr) return;
    if (controlAnchoredPosition) {
        Engine::Vector2 p = anchoredPosition.Value();
        // An anchored position of (10, 20) with an offset of (0, -5) is set as (10, 15).
        if (ContainsCurrentLanguage(deserializedAnchoredPositionLanguageKeys))
            p = Plus(p, l10nAnchoredPositionOffset.Value());
        rect->SetAnchoredPosition(p);
    }
    if (controlSizeDelta) {
        Engine::Vector2 size = sizeDelta.Value();
        if (ContainsCurrentLanguage(deserializedSizeDeltaLanguageKeys))
            size = Plus(size, l10nSizeDeltaOffset.Value());
        rect->SetSizeDelta(size);
    }
}

}  // namespace Velmora::UI
