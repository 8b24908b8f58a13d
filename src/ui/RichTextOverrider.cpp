/*
 * Writes the chosen font size and line spacing into a text label, each only if its control flag is
 * set.
 */
#include "ui/RichTextOverrider.h"

#include "tools/PlatformOverride.h"

namespace Velmora::UI {

void RichTextOverrider::ApplySpecifics() {
    Engine::UIText* text = OverridedComponent();
    if (text == nullptr) return;
    if (controlFontSize) {
        float size = fontSize.Value();
        const bool platformAllows = !adjustForMobileAndConsoleOnly || Tools::PlatformOverride::IsMobile() ||
                                    Tools::PlatformOverride::IsConsole();
        // The offset needs all three conditions: size 24 with offset -2 gives 22 for a listed
        // language, else 24. The keys are those built by the last OnAfterDeserialize.
        if (adjustForLangs && platformAllows && ContainsCurrentLanguage(deserializedFontSizeLanguageKeys))
            size += l10nFontSizeOffset;
        text->EditSettings().size = size;
    }
    if (controlLineSpacing) text->EditSettings().lineSpacing = lineSpacing.Value();
}

}  // namespace Velmora::UI
