#pragma once

#include "1_foundation/ui/AbstractOverrider.h"

#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/OverridableProperties.h"

namespace Velmora::UI {

// Per-platform font size (with an offset for the listed languages, by default on mobile and
// console only), auto sizing and its range, line spacing and inline-sprite asset of a text label.
class RichTextOverrider : public Engine::ComponentOf<RichTextOverrider, AbstractOverrider<Engine::UIText>> {
public:
    bool controlFontSize = false;
    Tools::OverridableFloatProperty fontSize{24.0f};
    bool adjustForLangs = false;
    bool adjustForMobileAndConsoleOnly = true;
    std::vector<Tools::SupportedLanguages> fontSizeApplicableLanguages;
    float l10nFontSizeOffset = 0.0f;
    bool controlAutoFontSize = false;
    Tools::OverridableBoolProperty enableAutoFontSize{false};
    Tools::OverridableFloatProperty minAutoFontSize{18.0f};
    Tools::OverridableFloatProperty maxAutoFontSize{72.0f};
    bool controlLineSpacing = false;
    Tools::OverridableFloatProperty lineSpacing{1.0f};
    bool controlSpriteAsset = false;
    Tools::OverridableTextSpriteAssetProperty spriteAsset{std::string("sprites/icons")};

    void OnAfterDeserialize() {
        deserializedFontSizeLanguageKeys = DeserializeLanguageKeys(fontSizeApplicableLanguages);
    }

protected:
    void ApplySpecifics() override;

private:
    std::vector<std::string> deserializedFontSizeLanguageKeys;
};

}  // namespace Velmora::UI
