/*
 * Connects one widget to the shared TooltipPanel. Pointer events or direct calls lead to
 * ShowToolTip, which hands the panel either the forced text or the translation keys. The setters
 * replace that content and push it to the panel while `tooltipDisplayed` is set, which ShowToolTip
 * does and HideToolTip undoes.
 */
#include "1_foundation/ui/Tooltip.h"

#include "1_foundation/ui/TooltipPanel.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PlatformOverride.h"

#include <utility>

namespace Velmora::UI {

namespace {
bool TouchOrPad() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}
}  // namespace

void Tooltip::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    // The enum is read through an int; when the field is absent the current placement stays.
    int placement = static_cast<int>(preferredPositionning);
    if (fields.Read("preferredPositionning", placement))
        preferredPositionning = static_cast<Positionning>(placement);
    fields.Read("tooltipTranslationKey", tooltipTranslationKey);
    fields.Read("TooltipShowDelayOverridedValue", TooltipShowDelayOverridedValue);
    fields.Read("tooltipForcedText", tooltipForcedText);
}

void Tooltip::OnPointerEnter(Engine::PointerEventData&) {
    if (!TouchOrPad()) ShowToolTip();
}

void Tooltip::OnPointerExit(Engine::PointerEventData&) {
    if (!TouchOrPad()) HideToolTip();
}

void Tooltip::ShowToolTip(std::optional<Engine::Vector2> screenPosition) {
    if (TooltipPanel* panel = TooltipPanel::Instance()) {
        if (tooltipForcedText.empty()) {
            panel->Show(tooltipTranslationKey, preferredPositionning, TooltipShowDelayOverridedValue,
                        screenPosition, additionalTranslationKeys);
        } else {
            panel->ShowTranslated(tooltipForcedText, preferredPositionning, TooltipShowDelayOverridedValue,
                                  screenPosition);
        }
    } else {
        Engine::PlatformLog::Assert("A tooltip is being displayed without a tooltip panel in the scene");
    }
    // Says that a show was asked for, not that the panel is visible: it may still be waiting out
    // its delay.
    tooltipDisplayed = true;
}

void Tooltip::HideToolTip() {
    // Hide also stops a show that is still waiting, so leaving the widget early means the tooltip
    // does not appear.
    if (TooltipPanel* panel = TooltipPanel::Instance()) panel->Hide(0.0f);
    tooltipDisplayed = false;
}

void Tooltip::SetTranslationKeys(std::string key, std::vector<std::string> additionalKeys) {
    tooltipTranslationKey = std::move(key);
    additionalTranslationKeys = std::move(additionalKeys);
    // A forced text wins over the keys in ShowToolTip, so one left from before would keep the new
    // keys from showing.
    tooltipForcedText.clear();
    UpdateTooltipIfNeeded();
}

void Tooltip::SetTranslatedText(std::string text) {
    tooltipForcedText = std::move(text);
    tooltipTranslationKey.clear();
    additionalTranslationKeys.clear();
    UpdateTooltipIfNeeded();
}

void Tooltip::UpdateTooltipIfNeeded() {
    if (!tooltipDisplayed) return;
    TooltipPanel* panel = TooltipPanel::Instance();
    if (panel == nullptr) return;
    // The same preference as in ShowToolTip, so an update shows what a new show would.
    if (!tooltipForcedText.empty())
        panel->SetTranslatedText(tooltipForcedText);
    else
        panel->SetTranslationKeys(tooltipTranslationKey, additionalTranslationKeys);
}

void Tooltip::OnDisable() {
    HideToolTip();
}

void Tooltip::OnDestroy() {
    HideToolTip();
}

}  // namespace Velmora::UI
