/*
 * Writes the enabled parts of the label's settings, each behind its own control flag, so a part
 * whose flag is off keeps the label's own value. Values are read afresh at each call, and the
 * language offset is added to a local copy, so it does not pile up over repeated calls.
 */
#include "1_foundation/ui/RichTextOverrider.h"

#include "1_foundation/tools/PlatformOverride.h"

namespace Velmora::UI {

void RichTextOverrider::ApplySpecifics() {
    Engine::UIText* text = OverridedComponent();
    if (text == nullptr) return;
    if (controlFontSize) {
        float size = fontSize.Value();
        const bool platformAllows = !adjustForMobileAndConsoleOnly || Tools::PlatformOverride::IsMobile() ||
                                    Tools::PlatformOverride::IsConsole();
        // A size of 24 with an offset of -4 gives 20 for a listed language on mobile, and stays 24
        // on desktop unless adjustForMobileAndConsoleOnly is off.
        if (adjustForLangs && platformAllows && ContainsCurrentLanguage(deserializedFontSizeLanguageKeys))
            size += l10nFontSizeOffset;
        text->EditSettings().size = size;
    }
    if (controlAutoFontSize) {
        Engine::TextSettings& settings = text->EditSettings();
        settings.autoSize = enableAutoFontSize.Value();
        // The range is the label's own while it does not size itself.
        if (settings.autoSize) {
            settings.autoSizeMin = minAutoFontSize.Value();
            settings.autoSizeMax = maxAutoFontSize.Value();
        }
    }
    if (controlLineSpacing) text->EditSettings().lineSpacing = lineSpacing.Value();
    if (controlSpriteAsset) text->EditSettings().iconFolder = spriteAsset.Value();
}

}  // namespace Velmora::UI
