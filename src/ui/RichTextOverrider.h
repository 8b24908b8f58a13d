#pragma once

#include "ui/AbstractOverrider.h"

#include "engine/UIText.h"
#include "tools/OverridableProperties.h"

namespace Velmora::UI {

// Per-platform font size (with an offset for the listed languages, by default on mobile and
// console only) and line spacing of a text label.
class RichTextOverrider : public Engine::ComponentOf<RichTextOverrider, AbstractOverrider<Engine::UIText>> {
public:
    bool controlFontSize = false;
    Tools::OverridableFloatProperty fontSize{24.0f};
    bool adjustForLangs = false;
    bool adjustForMobileAndConsoleOnly = true;
    std::vector<Tools::SupportedLanguages> fontSizeApplicableLanguages;
    float l10nFontSizeOffset = 0.0f;
    bool controlLineSpacing = false;
    Tools::OverridableFloatProperty lineSpacing{1.0f};

    void OnAfterDeserialize() { deserializedFontSizeLanguageKeys = DeserializeLanguageKeys(fontSizeApplicableLanguages); }

protected:
    void ApplySpecifics() override;

private:
    std::vector<std::string> deserializedFontSizeLanguageKeys;
};

}  // namespace Velmora::UI
