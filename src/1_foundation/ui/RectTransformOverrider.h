#pragma once

#include "1_foundation/ui/AbstractTransformOverrider.h"

#include "1_foundation/engine/RectTransform.h"

namespace Velmora::UI {

// Per-platform scale, position, anchored position and size of a UI rectangle, the last two with
// their own language offsets.
class RectTransformOverrider
    : public Engine::ComponentOf<RectTransformOverrider, AbstractTransformOverrider<Engine::RectTransform>> {
public:
    bool controlAnchoredPosition = false;
    Tools::OverridableVector2Property anchoredPosition;
    std::vector<Tools::SupportedLanguages> anchoredPositionApplicableLanguages;
    Tools::OverridableVector2Property l10nAnchoredPositionOffset;
    bool controlSizeDelta = false;
    Tools::OverridableVector2Property sizeDelta;
    std::vector<Tools::SupportedLanguages> sizeDeltaApplicableLanguages;
    Tools::OverridableVector2Property l10nSizeDeltaOffset;

    void OnAfterDeserialize() override;

protected:
    void ApplySpecifics() override;

private:
    std::vector<std::string> deserializedAnchoredPositionLanguageKeys;
    std::vector<std::string> deserializedSizeDeltaLanguageKeys;
};

}  // namespace Velmora::UI
