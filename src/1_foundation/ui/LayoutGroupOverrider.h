/*
 * Sets a layout group's spacing from an overridable value, plus an overridable offset when the
 * current language is listed.
 */
#pragma once

#include "1_foundation/ui/AbstractOverrider.h"

#include "1_foundation/engine/HorizontalOrVerticalLayoutGroup.h"
#include "1_foundation/tools/OverridableProperties.h"

namespace Velmora::UI {

// Per-platform spacing of a row or column layout, with an offset for the listed languages.
class LayoutGroupOverrider
    : public Engine::ComponentOf<LayoutGroupOverrider,
                                 AbstractOverrider<Engine::HorizontalOrVerticalLayoutGroup>> {
public:
    bool controlSpacing = false;
    Tools::OverridableFloatProperty spacing;
    std::vector<Tools::SupportedLanguages> spacingApplicableLanguages;
    Tools::OverridableFloatProperty l10nSpacingOffset;

    // Only the keys built here are consulted later, so a change to spacingApplicableLanguages has
    // no effect until this runs again.
    void OnAfterDeserialize() {
        deserializedSpacingLanguageKeys = DeserializeLanguageKeys(spacingApplicableLanguages);
    }

protected:
    void ApplySpecifics() override {
        auto* layout = OverridedComponent();
        if (layout == nullptr || !controlSpacing) return;
        float value = spacing.Value();
        if (ContainsCurrentLanguage(deserializedSpacingLanguageKeys)) value += l10nSpacingOffset.Value();
        // Built from the base value each time, so repeated calls do not pile up offsets: spacing
        // 10 with offset -4 stays at 6.
        layout->spacing = value;
    }

private:
    std::vector<std::string> deserializedSpacingLanguageKeys;
};

}  // namespace Velmora::UI
