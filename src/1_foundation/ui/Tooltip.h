#pragma once

#include "1_foundation/ui/PositionningExtensions.h"

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/Vector2.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::UI {

// Gives a widget the shared tooltip: shown while the pointer is over it (desktop only; touch and
// pad screens call ShowToolTip themselves) with a translation key and further keys, or a text
// already translated, which wins. Disabled or destroyed, it takes the shared panel down.
class Tooltip : public Engine::ComponentOf<Tooltip>,
                public Engine::IPointerEnterHandler,
                public Engine::IPointerExitHandler {
public:
    Positionning preferredPositionning = Positionning::Default;
    std::string tooltipTranslationKey;
    std::vector<std::string> additionalTranslationKeys;
    float TooltipShowDelayOverridedValue = -1.0f;  // below 0: the configured delay
    std::string tooltipForcedText;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    void ShowToolTip(std::optional<Engine::Vector2> screenPosition = std::nullopt);
    void HideToolTip();
    void SetTranslationKeys(std::string key, std::vector<std::string> additionalKeys = {});
    void SetTranslatedText(std::string text);
    // Pushes the current text to the panel while this tooltip is the one displayed, leaving its
    // placement and timing as they are.
    void UpdateTooltipIfNeeded();
    bool TooltipDisplayed() const { return tooltipDisplayed; }

    void Read(Engine::FieldReader& fields) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool tooltipDisplayed = false;
};

}  // namespace Velmora::UI
