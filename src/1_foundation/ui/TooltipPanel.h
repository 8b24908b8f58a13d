#pragma once

#include "1_foundation/ui/PositionningExtensions.h"
#include "1_foundation/ui/UIGroupManager.h"

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/UIText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::UI {

// The one shared tooltip: a short text shown near the pointer (or a given screen point) after a
// delay of real time, opening towards the screen centre unless a placement is asked for, and
// moved back inside the canvas. Any hide, and any new show, cancels a show still waiting. Its
// object must stay active while hidden (a child content holder, or ForceStayActive).
class TooltipPanel : public Engine::ComponentOf<TooltipPanel, UIGroupManager> {
public:
    TooltipPanel() = default;
    TooltipPanel(const TooltipPanel& other);
    ~TooltipPanel() override;

    // The box holding the text (an object with a rect transform).
    Engine::ObjectHandle<Engine::GameObject> content;
    Engine::ObjectHandle<Engine::UIText> infoText;
    float screenMargin = 10.0f;
    // The configured timings: the show delay and the fade-in.
    float tooltipDelay = 0.5f;
    float tooltipFadeInDuration = 0.15f;
    // With a width above 0, each text sizes the box to itself: one line as wide as it runs, up
    // to that width, then wrapped onto more lines, with the padding around it. At 0 the box
    // keeps the size it was given.
    float fitMaxWidth = 0.0f;
    Engine::Vector2 fitPadding{8.0f, 6.0f};

    // The live panel; when none is registered, the first active one in the loaded scenes.
    static TooltipPanel* Instance();

    // A delay below 0 uses the configured delay.
    void Show(std::string_view translationKey, Positionning placement = Positionning::Default,
              float _delay = -1.0f, std::optional<Engine::Vector2> screenPosition = std::nullopt,
              const std::vector<std::string>& additionalKeys = {});
    void ShowTranslated(std::string_view text, Positionning placement = Positionning::Default,
                        float _delay = -1.0f, std::optional<Engine::Vector2> screenPosition = std::nullopt);
    // The key's translation, then each further key's on a line of its own.
    void SetTranslationKeys(std::string_view key, const std::vector<std::string>& additionalKeys);
    void SetTranslatedText(std::string_view text);
    const std::string& Text() const { return text; }

    void Hide(float _delay) override;
    void Hide(float _delay, float duration) override;
    void InstantHide(bool stayActive, bool stayInteractable) override;
    using UIGroupManager::Show;

    bool ShowPending() const { return showRoutine.IsRunning(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartShow(Positionning placement, float _delay, std::optional<Engine::Vector2> screenPosition);
    Engine::Routine ShowAfter(float seconds, Positionning placement,
                              std::optional<Engine::Vector2> screenPosition);
    void Place(Positionning placement, std::optional<Engine::Vector2> screenPosition);
    void StopPendingShow();
    void FitContentToText();

    std::string text;
    Engine::RoutineHandle showRoutine;
};

}  // namespace Velmora::UI
